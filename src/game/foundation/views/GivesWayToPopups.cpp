/*
 * Fades a canvas group while a popup needs its room. Each update asks `IsInTheWay`, which looks at
 * the listed popups and then at the shared roster of rising ones, and moves the alpha a step
 * toward the answer. Disabling restores full alpha, as no update would do so afterwards.
 */
#include "game/foundation/views/GivesWayToPopups.hpp"

#include <algorithm>

#include "engine/core/Clock.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Placement.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

Roster<RisingPopup>& RisingPopup::Shown() {
    // Built on first use, so it is ready whenever the first caller asks for it.
    static Roster<RisingPopup> shown;
    return shown;
}

void GivesWayToPopups::Describe(Fields& fields) {
    fields.Optional("popups", popups);
    fields.Optional("faded", faded);
    fields.Expect(faded >= 0 && faded <= 1, "faded", "a number from 0 to 1");
    fields.Optional("seconds", seconds);
    fields.Expect(seconds >= 0, "seconds", "0 or more");
}

void GivesWayToPopups::Start() {
    _group = &Self().Get<CanvasGroup>();
}

bool GivesWayToPopups::IsInTheWay() const {
    // A listed popup counts as soon as it is shown, wherever it is on the screen.
    if (std::any_of(popups.begin(), popups.end(),
                    [](const Ref<GroupView>& popup) { return popup->IsShown(); }))
        return true;
    const Box2 own = GetRect().ScreenBox();
    bool isBehind = false;
    // The walk visits the whole roster, so `|=` keeps an earlier hit from being overwritten by a
    // later miss.
    RisingPopup::Shown().ForEach(
        [&](const RisingPopup& popup) { isBehind |= !IsEmpty(Overlap(own, popup.ScreenBox())); });
    return isBehind;
}

void GivesWayToPopups::Update() {
    const float target = IsInTheWay() ? faded : 1;
    const float alpha = _group->Alpha();
    if (seconds <= 0) return _group->SetAlpha(target);
    const float step = (1 - faded) * Clock::UnscaledDelta() / seconds;
    // The clamp to the target stops a long frame from overshooting.
    _group->SetAlpha(alpha < target ? std::min(alpha + step, target) : std::max(alpha - step, target));
}

void GivesWayToPopups::OnDisable() {
    if (_group) _group->SetAlpha(1);
}

}  // namespace brindle
