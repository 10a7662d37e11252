#pragma once

#include "engine/ui/Text.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

/// A currency's counter: its balance and, while one applies, its income multiplier. What is paid shows at
/// once; what is collected with a flight of icons shows as they land, counting up from the first to the last.
class ResourceUIContainer final : public ObjectView {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void AfterFrame() override;

    ResourceSO& Resource() const { return *resource; }

private:
    void UpdateText();
    void UpdateMultiplier();
    void OnCollect(ResourceType type, Vec2 from, int icons);
    void ShowFigure();

    ResourceSO* resource = nullptr;
    Ref<Text> text;
    Ref<Text> multiplierText;
    Ref<Object> multiplierFeedBack;
    Event<> onUpdateTextEvent;

    /// The balance as last told, and the figure on the counter.
    BigAmount _balance;
    BigAmount _shown;
    /// The last rise, and when it came.
    BigAmount _lastRise;
    double _changedAt = -1;
    /// While icons fly: what they bring, and when the first and the last of them land.
    bool _isCounting = false;
    BigAmount _onItsWay;
    double _landsAt = 0;
    double _landedAt = 0;
};

}  // namespace brindle
