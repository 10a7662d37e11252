#pragma once

#include "engine/ui/Text.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

/// A currency's counter: its balance and, while one applies, its income multiplier.
class ResourceUIContainer final : public ObjectView {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    ResourceSO& Resource() const { return *resource; }

private:
    void UpdateText();
    void UpdateMultiplier();

    ResourceSO* resource = nullptr;
    Ref<Text> text;
    Ref<Text> multiplierText;
    Ref<Object> multiplierFeedBack;
    Event<> onUpdateTextEvent;
};

}  // namespace brindle
