/*
 * Moves a canvas group's alpha toward `faded` or 1 on each update, as the subclass's `IsCovered`
 * answers, and puts it back to 1 when disabled.
 */
#include "game/foundation/views/GivesWay.hpp"

#include <algorithm>

#include "engine/core/Clock.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void GivesWay::Describe(Fields& fields) {
    fields.Optional("faded", faded);
    fields.Expect(faded >= 0 && faded <= 1, "faded", "a number from 0 to 1");
    fields.Optional("seconds", seconds);
    fields.Expect(seconds >= 0, "seconds", "0 or more");
}

void GivesWay::Start() {
    _group = &Self().Get<CanvasGroup>();
}

void GivesWay::Update() {
    const float target = IsCovered() ? faded : 1;
    const float alpha = _group->Alpha();
    // A zero duration must leave here, before the division.
    if (seconds == 0) return _group->SetAlpha(target);
    // With `faded` 0.3 and `seconds` 0.2, a frame of 0.02 s moves 0.7 * 0.02 / 0.2 = 0.07, so the
    // full fade takes ten frames.
    const float step = (1 - faded) * Clock::UnscaledDelta() / seconds;
    _group->SetAlpha(alpha < target ? std::min(alpha + step, target) : std::max(alpha - step, target));
}

void GivesWay::OnDisable() {
    if (_group) _group->SetAlpha(1);
}

}  // namespace brindle
