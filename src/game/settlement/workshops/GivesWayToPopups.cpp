/*
 * Compares its own screen box with those of the shown popups every frame and moves its alpha
 * towards the matching target at a steady rate.
 */
#include "game/settlement/workshops/GivesWayToPopups.hpp"

#include "engine/core/Clock.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Placement.hpp"
#include "game/settlement/workshops/WorkshopUpgradeFeedback.hpp"

namespace brindle {

void GivesWayToPopups::Describe(Fields& fields) {
    fields.Optional("faded", faded);
    fields.Expect(faded >= 0 && faded <= 1, "faded", "a number from 0 to 1");
    fields.Optional("seconds", seconds);
    // Update divides by it.
    fields.Expect(seconds > 0, "seconds", "more than 0");
}

void GivesWayToPopups::Start() {
    _group = &Self().Get<CanvasGroup>();
}

void GivesWayToPopups::Update() {
    const Box2 own = GetRect().ScreenBox();
    bool isBehind = false;
    WorkshopUpgradeFeedback::Shown().ForEach(
        [&](const WorkshopUpgradeFeedback& popup) { isBehind |= !IsEmpty(Overlap(own, popup.ScreenBox())); });
    const float target = isBehind ? faded : 1;
    // With faded at 0.3, seconds at 0.2 and a frame of 0.02 seconds, the step is 0.07, so the full
    // 0.7 takes ten frames. Unscaled time keeps the fade going while the game is paused.
    const float step = (1 - faded) * Clock::UnscaledDelta() / seconds;
    const float alpha = _group->Alpha();
    // Clamped to the target from either side, so a long frame does not overshoot.
    _group->SetAlpha(alpha < target ? std::min(alpha + step, target) : std::max(alpha - step, target));
}

void GivesWayToPopups::OnDisable() {
    // No Update runs while disabled, so a half-done fade would stay. The group is still null if
    // Start has not run.
    if (_group) _group->SetAlpha(1);
}

}  // namespace brindle
