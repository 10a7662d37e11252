#pragma once

#include <functional>

#include "engine/services/AdvertProvider.hpp"
#include "game/foundation/helpers/SingleInstance.hpp"

namespace brindle {

class ResourceSO;

/// The game's one way to adverts. It keeps an interstitial and a rewarded advert loaded, retries failed loads
/// with a growing delay, and paces the interstitials.
class AdsManager final : public SingleInstance<AdsManager> {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Start() override;
    void Update() override;

    /// Runs the action at once for a ticket, or later for an advert watched to its end, if its owner is still
    /// there by then. Otherwise it never runs, and the caller is not told.
    void TryShowRewarded(const Owner& owner, std::function<void()> rewardAction,
                         bool spendTicketIfAvailable = true);
    bool IsFindReward() const { return provider->IsReady(AdFormat::Rewarded); }
    /// Shows a rewarded advert that pays nothing.
    void ShowRewardedAd();

    /// Shows one if one is loaded and the interval has passed.
    void ShowInterstitial();
    void IsInterstitial();
    bool InterstitialAdsTimerReady() const;
    void ResetTime() { _elapsedInterstitialAdsTimer = 0; }

    void ToggleBannerVisibility() { ToggleStrip(AdFormat::Banner); }
    void HideBanner() { SetStripShowing(AdFormat::Banner, false); }

    // Formats that are only started on request.
    void InitializeRewardedInterstitialAds();
    void ShowRewardedInterstitialAd() { ShowIfReady(AdFormat::RewardedInterstitial); }
    void InitializeMRecAds() { InitializeStrip(AdFormat::MRec); }
    void ToggleMRecVisibility() { ToggleStrip(AdFormat::MRec); }

private:
    struct AdsValue {
        /// Seconds from the start before the interval begins to count.
        int adsBeforeTimer = 0;
        /// Seconds between interstitials, at the least.
        int interstitialAdsTimer = 0;
        /// Despite its name, true suppresses every interstitial.
        bool isShowInterstitial = false;

        void Describe(Fields& fields);
    };

    struct Unit {
        std::string id;
        int retryAttempt = 0;
        bool isStripShowing = false;
    };

    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeStrip(AdFormat format);
    void KeepLoaded(AdFormat format);
    void LogEvents(AdFormat format);
    void Load(AdFormat format) { provider->Load(format, _units[format].id); }
    Routine RetryLoad(AdFormat format);
    void ShowIfReady(AdFormat format);
    void ToggleStrip(AdFormat format) { SetStripShowing(format, !_units[format].isStripShowing); }
    void SetStripShowing(AdFormat format, bool isShowing);
    /// The money an advert earned stays with its network: the game only notes that it came.
    static void TrackAdRevenue(AdFormat format);

    Ref<AdvertProvider> provider;
    ResourceSO* ticket = nullptr;
    AdsValue adsValue;
    std::vector<std::string> testDevices;

    Event<> OnRewarded;
    PerAdFormat<Unit> _units;
    float _elapsedAdsBefore = 0;
    float _elapsedInterstitialAdsTimer = 0;
};

}  // namespace brindle
