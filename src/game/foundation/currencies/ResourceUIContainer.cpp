/*
 * Shows a balance, held back while collected icons are in the air. Value changes record the
 * balance and its rises, a collect event sets the landing times, and `AfterFrame` redraws until
 * the last landing. `ShowFigure` works out the figure for all of them by subtracting what has not
 * landed. A rise is tied to a flight by having the same clock time, or by coming while one is
 * under way.
 */
#include "game/foundation/currencies/ResourceUIContainer.hpp"

#include <algorithm>

#include "engine/core/Clock.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/effects/ImageAnimator.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"

namespace brindle {

void ResourceUIContainer::Describe(Fields& fields) {
    ObjectView::Describe(fields);
    fields.Required("resource", resource);
    fields.Required("text", text);
    fields.Optional("multiplierText", multiplierText);
    // `UpdateMultiplier` uses this object whenever there is a multiplier text, so the one requires
    // the other.
    if (fields.Has("multiplierText")) fields.Required("multiplierFeedBack", multiplierFeedBack);
    fields.Optional("onUpdateTextEvent", onUpdateTextEvent);
}

void ResourceUIContainer::OnEnable() {
    ListenWhileEnabled(resource->OnMultiplierChanged, &ResourceUIContainer::UpdateMultiplier);
    ListenWhileEnabled(resource->OnValueChanged, &ResourceUIContainer::UpdateText);
    ListenWhileEnabled(GameEvents::OnCollectEffect, &ResourceUIContainer::OnCollect);
    // Changes made while disabled were not heard, so the balance is read afresh and an old flight
    // is dropped.
    _balance = resource->Current();
    _isCounting = false;
    ShowFigure();
    UpdateMultiplier();
}

void ResourceUIContainer::UpdateText() {
    // A fall counts as a rise of 0, so spending puts nothing on its way.
    const BigAmount rise = std::max(resource->Current() - _balance, BigAmount(0));
    _balance = resource->Current();
    const double now = Clock::UnscaledNow();
    // Rises at the same clock time add up: 100 and then 50 make 150, which one flight then brings.
    _lastRise = _changedAt == now ? _lastRise + rise : rise;
    _changedAt = now;
    // A rise while icons fly lands with them; a price shows at once all the same.
    if (_isCounting) _onItsWay += rise;
    ShowFigure();
}

void ResourceUIContainer::OnCollect(ResourceType type, Vec2 /*from*/, int icons) {
    if (type != resource->GetResourceType() || icons <= 0) return;
    const double now = Clock::UnscaledNow();
    // A further flight keeps the sum already on its way; the times below are then set anew for all
    // of it.
    if (!_isCounting) {
        // Icons sent just after the amount that they bring bring that amount.
        _onItsWay = _changedAt == now ? _lastRise : BigAmount(0);
        _isCounting = true;
    }
    _landsAt = now + ImageAnimator::SecondsToFirstLanding();
    _landedAt = _landsAt + ImageAnimator::SecondsOfLandings(icons);
    ShowFigure();
}

void ResourceUIContainer::AfterFrame() {
    if (!_isCounting) return;
    // Counting stops before the last redraw, which therefore shows the full balance.
    if (Clock::UnscaledNow() >= _landedAt) _isCounting = false;
    ShowFigure();
}

void ResourceUIContainer::ShowFigure() {
    BigAmount figure = _balance;
    if (_isCounting) {
        // The share of what is on its way that has not landed yet, from the first icon to the last.
        const double now = Clock::UnscaledNow();
        const double span = _landedAt - _landsAt;
        // With a balance of 1100, 100 on its way and landings from 2 to 3 seconds, at 2.25 a
        // quarter has landed, 75 is held back and 1025 shows. A span of zero counts as landed at
        // once and avoids a division by zero.
        const double landed = now < _landsAt ? 0 : span > 0 ? std::min((now - _landsAt) / span, 1.0) : 1;
        // Rounding up what is held back keeps the counter from running ahead: 7.5 holds back 8.
        figure -= (_onItsWay * (1 - landed)).Ceiling();
    }
    // An empty text is filled even if the figure equals `_shown`, as a first figure of zero may.
    if (figure == _shown && !text->GetText().empty()) return;
    _shown = figure;
    text->SetText(FormatNumber::Format(figure));
    onUpdateTextEvent.Raise();
}

void ResourceUIContainer::UpdateMultiplier() {
    if (!multiplierText) return;
    const int multiplier = resource->GetIncomeMultiplier();
    multiplierFeedBack->SetActive(multiplier > 1);
    multiplierText->SetText(multiplier > 1 ? fmt::format("x{}", multiplier) : "");
}

}  // namespace brindle
