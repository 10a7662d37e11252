/*
 * Runs a purchase button in one of two ways: once per click when isUpAction is set, or repeatedly
 * while held. The owner supplies price and limit through SetStatus, and each purchase is only an
 * event raised to listeners.
 */
#include "game/foundation/controls/ButtonClickEffect.hpp"

#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

constexpr float kRepeatSeconds = 0.1F;
constexpr float kPressedCostY = -10;

}  // namespace

void ButtonClickEffect::Describe(Fields& fields) {
    fields.Optional("costParent", costParent);
    fields.Optional("clickEvent", clickEvent);
    fields.Optional("hasAds", hasAds);
    fields.Required("moneyResource", moneyResource);
    fields.Required("button", button);
    fields.Optional("isUpAction", isUpAction);
}

void ButtonClickEffect::OnCreate() {
    button->OnPress.Add(this, &ButtonClickEffect::StartUpgrade);
    button->OnRelease.Add(*this, [this] { SinkCost(false); });
    // A press that turns into scrolling is released too, but is no click and must buy nothing.
    (isUpAction ? button->OnClick : button->OnRelease).Add(this, &ButtonClickEffect::StopUpgrade);
}

void ButtonClickEffect::OnDisable() {
    _repeat.Stop();
    // If this stayed set, StartUpgrade would never start another routine.
    _isRepeating = false;
}

void ButtonClickEffect::SetStatus(const BigAmount& cost, bool isMax) {
    _cost = cost;
    _isMax = isMax;
    button->SetInteractable(CanAfford() && !isMax);
    if (!CanAfford()) SinkCost(false);
}

void ButtonClickEffect::StartUpgrade() {
    if (!CanAfford()) return;
    SinkCost(true);
    if (!isUpAction && !std::exchange(_isRepeating, true)) _repeat = StartRoutine(Repeat());
}

void ButtonClickEffect::StopUpgrade() {
    SinkCost(false);
    if (isUpAction) {
        if (!CanAfford()) return;
        clickEvent.Raise();
    } else {
        // Repeat may already have ended by itself; the later release then stops here and does not
        // raise OnShowAds again.
        if (!std::exchange(_isRepeating, false)) return;
        _repeat.Stop();
    }
    // After the purchase that leaves the player short of the next price.
    if (hasAds) OnShowAds.Raise(!CanAfford() && !_isMax);
}

Routine ButtonClickEffect::Repeat() {
    // Checked anew before each purchase, since a listener may have changed the price. A hold of
    // 0.35 seconds buys at about 0, 0.1, 0.2 and 0.3, four times.
    while (_isRepeating && CanAfford() && !_isMax) {
        clickEvent.Raise();
        co_await Seconds(kRepeatSeconds);
    }
    StopUpgrade();
}

void ButtonClickEffect::SinkCost(bool isDown) const {
    if (costParent) costParent->SetAnchoredY(isDown ? kPressedCostY : 0);
}

}  // namespace brindle
