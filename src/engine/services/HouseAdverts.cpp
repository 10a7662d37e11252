/*
 * Plays an advert network's part with timed waits, flags for each format and one shared card. A
 * load waits, then marks its format as loaded or reports a failure; Show uses that mark up and
 * opens the card, and closing the card ends the showing. `_showing` ties the card's callbacks to
 * the format on screen. Strips load the same way, but are images switched on and off.
 */
#include "engine/services/HouseAdverts.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

bool GivesReward(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

}  // namespace

void HouseAdverts::Describe(Fields& fields) {
    fields.Required("key", key);
    fields.Optional("loadSeconds", loadSeconds);
    fields.Optional("failsToLoad", failsToLoad);
    fields.Optional("failsToDisplay", failsToDisplay);
    fields.Required("card", card);
    fields.Required("banner", banner);
    fields.Required("mediumRectangle", mediumRectangle);
}

void HouseAdverts::OnCreate() {
    card->OnClosed.Add(this, &HouseAdverts::OnCardClosed);
    card->OnClicked.Add(*this, [this] {
        if (_showing) EventsOf(*_showing).OnClicked.Raise();
    });
}

void HouseAdverts::Initialize(const AdOptions& options) {
    _isVerbose = options.isVerbose;
    StartTask(FinishInitializing());
}

Routine HouseAdverts::FinishInitializing() {
    co_await UnscaledSeconds(loadSeconds);
    _isInitialized = true;
    OnInitialized.Raise();
}

void HouseAdverts::Load(AdFormat format, std::string_view unitId) {
    // A format has one load at a time: asking again while it runs starts nothing, and its one
    // result answers both.
    if (_loading[format].IsRunning()) return;
    if (_isVerbose)
        Log::Info("Loading {} advert {} (a card of our own; there is no advert network)", EnumName(format),
                  unitId);
    _loading[format] = StartTask(FinishLoading(format));
}

Routine HouseAdverts::FinishLoading(AdFormat format) {
    co_await UnscaledSeconds(loadSeconds);
    // Whoever hears of a failure may ask again at once.
    _loading[format] = {};
    // Tested after the wait, so a load asked for before initializing has finished can still
    // succeed if it has finished by now.
    if (!_isInitialized || failsToLoad) {
        EventsOf(format).OnLoadFailed.Raise(_isInitialized ? AdError::NoFill : AdError::NotInitialized);
        co_return;
    }
    _isLoaded[format] = true;
    EventsOf(format).OnLoaded.Raise();
}

void HouseAdverts::Show(AdFormat format) {
    const AdEvents& events = EventsOf(format);
    if (_showing) return events.OnDisplayFailed.Raise(AdError::AlreadyShowing);
    // This uses the advert up even if displaying then fails, while the refusal above leaves it
    // loaded.
    if (!std::exchange(_isLoaded[format], false)) return events.OnDisplayFailed.Raise(AdError::NotReady);
    if (failsToDisplay) return events.OnDisplayFailed.Raise(AdError::DisplayFailed);
    _showing = format;
    card->Open(GivesReward(format));
    events.OnDisplayed.Raise();
    events.OnRevenuePaid.Raise();
}

void HouseAdverts::OnCardClosed(bool wasWatched) {
    // Cleared before the events are raised, so a listener to OnHidden can show another advert at
    // once.
    const std::optional<AdFormat> format = std::exchange(_showing, std::nullopt);
    if (!format) return;
    if (wasWatched && GivesReward(*format)) EventsOf(*format).OnRewardReceived.Raise();
    EventsOf(*format).OnHidden.Raise();
}

void HouseAdverts::CreateStrip(AdFormat format, std::string_view unitId, Color background) {
    StripOf(format).SetColor(background);
    Load(format, unitId);
}

void HouseAdverts::SetStripVisible(AdFormat format, bool visible) {
    // A strip asked for before it has loaded stays hidden, and the end of loading does not reveal
    // it: call again after OnLoaded.
    StripOf(format).SetActive(visible && _isLoaded[format]);
}

}  // namespace brindle
