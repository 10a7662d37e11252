#pragma once

#include "engine/ui/Button.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"

namespace brindle {

/// Makes a button buy an upgrade while the money lasts: once on a tap, or again and again while it is held.
class ButtonClickEffect : public Component {
public:
    /// The purchase. Whoever handles it spends the money and calls `SetStatus`.
    Event<> clickEvent;
    /// After a tap's purchase or when a hold ends: whether an advert should be offered for the money that is
    /// missing.
    Event<bool> OnShowAds;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

    Button& GetButton() const { return *button; }
    void SetStatus(const BigAmount& cost, bool isMax);

    void StartUpgrade();
    void StopUpgrade();

private:
    Routine Repeat();
    bool CanAfford() const { return moneyResource->CanAfford(_cost); }
    void SinkCost(bool isDown) const;

    Ref<Rect> costParent;
    bool hasAds = false;
    ResourceSO* moneyResource = nullptr;
    Ref<Button> button;
    bool isUpAction = false;

    BigAmount _cost;
    bool _isMax = false;
    bool _isRepeating = false;
    RoutineHandle _repeat;
};

class ButtonStatusEffectUpClick final : public ButtonClickEffect {};

}  // namespace brindle
