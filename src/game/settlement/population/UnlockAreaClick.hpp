#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/camera/ISelectable.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"

namespace brindle {

/// A sign in the town that a tap takes away once the player has as much money as it shows. It takes none.
class UnlockAreaClick final : public Component, public ISelectable {
public:
    void Describe(Fields& fields) override;
    void Construct(ResourceSoHandler& resourceSoHandler) { _money = resourceSoHandler.moneyResourceSo; }
    void OnEnable() override;

    bool CanToggle() const override { return false; }
    void OnSelect() override;
    void OnDeselect() override {}

private:
    void SetColorIndicator();

    int cost = 0;
    Ref<Text> costText;
    Ref<Image> indicator;
    Color enoughColor;
    Color notEnoughColor;

    ResourceSO* _money = nullptr;
};

}  // namespace brindle
