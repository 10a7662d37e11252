/*
 * Decides when adverts may be shown and pays out the reward for the watched ones, on top of a
 * provider that loads and displays them. Start sets the provider up; once it reports back,
 * interstitials and rewarded adverts are kept loaded and the banner is created. Update runs the
 * two timers that hold interstitials back. A reward action waits in OnRewarded from the showing of
 * an advert until the provider's reward event. State for each format, such as its retry count, is
 * kept in _units.
 */
#include "game/foundation/adverts/AdsManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"

namespace brindle {
namespace {

/// A failed load is retried after 2, 4, 8... seconds, and never later than two to this power.
constexpr int kMostRetryDoublings = 6;

/// The game knows nothing that tells one device from another.
constexpr const char* kAnonymousUser = "player";

// The names stand in the order of AdFormat, whose value is the index. If the enum grew without a
// new name here, this would still compile and the last format would log an empty name.
std::string_view LogNameOf(AdFormat format) {
    constexpr std::array<std::string_view, kAdFormatCount> kNames{
        "Interstitial", "Rewarded ad", "Rewarded interstitial ad", "Banner ad", "MRec ad"};
    return kNames[static_cast<std::size_t>(format)];
}

}  // namespace

void AdsManager::AdsValue::Describe(Fields& fields) {
    fields.Required("adsBeforeTimer", adsBeforeTimer);
    fields.Required("interstitialAdsTimer", interstitialAdsTimer);
    fields.Optional("isShowInterstitial", isShowInterstitial);
}

void AdsManager::Describe(Fields& fields) {
    fields.Required("provider", provider);
    fields.Required("ticket", ticket);
    fields.Required("adsValue", adsValue);
    fields.Required("interstitialAdUnitId", _units[AdFormat::Interstitial].id);
    fields.Required("rewardedAdUnitId", _units[AdFormat::Rewarded].id);
    fields.Required("bannerAdUnitId", _units[AdFormat::Banner].id);
    // Optional, since OnSdkInitialized prepares only interstitials, rewarded adverts and the
    // banner.
    fields.Optional("rewardedInterstitialAdUnitId", _units[AdFormat::RewardedInterstitial].id);
    fields.Optional("mRecAdUnitId", _units[AdFormat::MRec].id);
    fields.Optional("testDevices", testDevices);
}

void AdsManager::Expose(Operations& operations) {
    operations.Add("IsInterstitial", this, &AdsManager::IsInterstitial);
    operations.Add("ToggleBannerVisibility", this, &AdsManager::ToggleBannerVisibility);
    operations.Add("HideBanner", this, &AdsManager::HideBanner);
}

void AdsManager::Start() {
    // Subscribed before Initialize, so the event is caught even if it is raised during that call.
    provider->OnInitialized.Add(this, &AdsManager::OnSdkInitialized);
    provider->Initialize({.testDevices = testDevices, .userId = kAnonymousUser, .isVerbose = true});
}

// The timers run one after the other: the second starts only when the first has passed its limit,
// and stops growing once it is ready. With adsBeforeTimer at 10 and interstitialAdsTimer at 30,
// the first interstitial is possible after about 40 seconds.
void AdsManager::Update() {
    if (_elapsedAdsBefore <= static_cast<float>(adsValue.adsBeforeTimer)) {
        _elapsedAdsBefore += Clock::Delta();
    } else if (!InterstitialAdsTimerReady()) {
        _elapsedInterstitialAdsTimer += Clock::Delta();
    }
}

// A ticket pays at once, with no advert, and is spent only if the caller allows it. Otherwise the
// action waits for the reward event, and it is dropped if no rewarded advert can be shown.
void AdsManager::TryShowRewarded(const Owner& owner, std::function<void()> rewardAction,
                                 bool spendTicketIfAvailable) {
    if (spendTicketIfAvailable && ticket->Spend(1)) return rewardAction();
    if (IsFindReward()) {
        ResetTime();
        ShowRewardedAd();
        // Has to follow ShowRewardedAd, which clears OnRewarded and would throw this action away.
        OnRewarded.Add(owner, std::move(rewardAction));
    }
    Log::Warning("Attempting to show Rewarded");
}

void AdsManager::ShowRewardedAd() {
    if (!IsFindReward()) return;
    // Removes an action left over from an advert that ended without a reward; it would otherwise
    // be paid along with the next one.
    OnRewarded.Clear();
    provider->Show(AdFormat::Rewarded);
}

// Readiness is tested before the timer, so a call with no advert loaded goes to ResetTime even
// when the wait is not over yet.
void AdsManager::ShowInterstitial() {
    if (adsValue.isShowInterstitial) return;
    if (!provider->IsReady(AdFormat::Interstitial)) return ResetTime();
    if (!InterstitialAdsTimerReady()) return;
    ResetTime();
    provider->Show(AdFormat::Interstitial);
}

void AdsManager::IsInterstitial() {
    // ShowInterstitial tests the timer again; testing it here keeps the log to attempts made when
    // the wait is over.
    if (!InterstitialAdsTimerReady()) return;
    Log::Warning("Attempt to show Interstitial");
    ShowInterstitial();
}

bool AdsManager::InterstitialAdsTimerReady() const {
    return _elapsedInterstitialAdsTimer >= static_cast<float>(adsValue.interstitialAdsTimer);
}

void AdsManager::OnSdkInitialized() {
    Log::Info("Advert SDK initialised (our own stand-in: cards of the game, no advert network)");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeStrip(AdFormat::Banner);
}

void AdsManager::InitializeInterstitialAds() {
    AdEvents& events = provider->EventsOf(AdFormat::Interstitial);
    // These handlers come on top of those that KeepLoaded adds to the same events: a failed
    // display or a closed advert both resets the time and loads the next advert.
    events.OnDisplayFailed.Add(*this, [this](AdError) { ResetTime(); });
    events.OnHidden.Add(this, &AdsManager::ResetTime);
    KeepLoaded(AdFormat::Interstitial);
}

void AdsManager::InitializeRewardedAds() {
    // Raises whatever is in OnRewarded when the reward arrives, so this one subscription serves
    // all later adverts.
    provider->EventsOf(AdFormat::Rewarded).OnRewardReceived.Add(*this, [this] { OnRewarded.Raise(); });
    KeepLoaded(AdFormat::Rewarded);
}

void AdsManager::InitializeRewardedInterstitialAds() {
    KeepLoaded(AdFormat::RewardedInterstitial);
}

void AdsManager::InitializeStrip(AdFormat format) {
    LogEvents(format);
    provider->CreateStrip(format, _units[format].id, kBlack);
}

// Keeps an advert in stock through events alone: closing one or failing to display it loads the
// next, and a failed load is tried again after a pause.
void AdsManager::KeepLoaded(AdFormat format) {
    LogEvents(format);
    AdEvents& events = provider->EventsOf(format);
    events.OnLoaded.Add(*this, [this, format] { _units[format].retryAttempt = 0; });
    events.OnLoadFailed.Add(*this, [this, format](AdError) { StartTask(RetryLoad(format)); });
    events.OnDisplayFailed.Add(*this, [this, format](AdError) { Load(format); });
    events.OnHidden.Add(*this, [this, format] { Load(format); });
    // Comes last, so that the handlers are in place for the outcome of the very first load.
    Load(format);
}

Routine AdsManager::RetryLoad(AdFormat format) {
    // The count goes up before it is used, so the first failure waits 1 << 1 = 2 seconds and the
    // sixth 64. Later failures stay at 64, because the minimum caps the shift. A successful load
    // sets the count back to 0, so the next failure waits 2 seconds again.
    co_await Seconds(1 << std::min(kMostRetryDoublings, ++_units[format].retryAttempt));
    Load(format);
}

void AdsManager::LogEvents(AdFormat format) {
    const std::string_view name = LogNameOf(format);
    const auto log = [&](Event<>& event, std::string_view what) {
        // Runs long after LogEvents has returned, so it captures by value. The copied views point
        // at string literals, which last as long as the program.
        event.Add(*this, [name, what] { Log::Info("{} {}", name, what); });
    };
    const auto logFailure = [&](Event<AdError>& event, std::string_view what) {
        event.Add(*this, [name, what](AdError error) {
            Log::Info("{} failed to {} with error code: {}", name, what, EnumName(error));
        });
    };
    AdEvents& events = provider->EventsOf(format);
    log(events.OnLoaded, "loaded");
    logFailure(events.OnLoadFailed, "load");
    logFailure(events.OnDisplayFailed, "display");
    events.OnRevenuePaid.Add(*this, [format] { TrackAdRevenue(format); });
    log(events.OnRewardReceived, "received reward");
    log(events.OnHidden, "dismissed");
    // Interstitials stop here: their display and clicks are not logged, while the other formats
    // log both.
    if (format == AdFormat::Interstitial) return;
    log(events.OnDisplayed, "displayed");
    log(events.OnClicked, "clicked");
}

void AdsManager::ShowIfReady(AdFormat format) {
    if (provider->IsReady(format)) provider->Show(format);
}

void AdsManager::SetStripShowing(AdFormat format, bool isShowing) {
    // Kept in step with the provider, so the flag tells what was last asked for without a query.
    _units[format].isStripShowing = isShowing;
    provider->SetStripVisible(format, isShowing);
}

void AdsManager::TrackAdRevenue(AdFormat format) {
    Log::Info("{} revenue paid", LogNameOf(format));
}

}  // namespace brindle
