/*
 * Runs the advert service against the house adverts and checks when rewards are paid, when
 * interstitials may come, how failed loads are retried and how the banner toggles. The fixture
 * plays the advert interface, with optional settings for pacing and provider, and waits for the
 * first loads. Tests then let time pass, ask for adverts and tap the card as a player would.
 */
#include "engine/core/Clock.hpp"
#include "engine/services/HouseAdverts.hpp"
#include "game/foundation/adverts/AdsManager.hpp"
#include "tests/support/Shell.hpp"

namespace brindle {
namespace {

class Adverts : public Shell {
protected:
    /// Waits until the first loads have been answered.
    void PlayAdverts(const std::string& pacing = "", const std::string& provider = "") {
        PlayInterface(R"("/Adverts": {"extends": "ui/main/Adverts",
            "AdsManager": {"adsValue": {"adsBeforeTimer": 60, "interstitialAdsTimer": 30)" +
                      pacing + R"(}}, "HouseAdverts": {)" + provider + "}}");
        RunFor(1.1);
    }

    void Ask() {
        // The reward is bound to the buyer, so ending the buyer while the card is up must keep the
        // count at 0.
        AdsManager::Instance->TryShowRewarded(buyer, [this] { ++rewards; });
    }

    static bool IsCardUp() { return At("AdvertCard").IsActive(); }

    /// Whether an interstitial comes when asked for after that long.
    bool ShowsInterstitialAfter(double seconds) {
        // The wait adds to all the time that has already passed in the test, including the 1.1
        // seconds spent in PlayAdverts.
        RunFor(seconds);
        AdsManager::Instance->ShowInterstitial();
        return IsCardUp();
    }

    Owner player;
    Span buyer{player};
    int rewards = 0;
};

TEST_F(Adverts, RewardOnlyWhenWatchedToTheEnd) {
    PlayAdverts();
    Ask();
    // An advert takes 5 seconds to watch, so closing it now is too early for a reward.
    RunFor(4.5);
    Tap("AdvertCard/Safe/Close");
    EXPECT_FALSE(IsCardUp());

    Ask();
    EXPECT_FALSE(IsCardUp()) << "the next one is still loading";
    RunFor(1);
    Ask();
    // Stopping the game's time must not stop the advert, which still has to run out within the
    // next 5.1 seconds.
    Clock::SetTimeScale(0);
    RunFor(5.1);
    // Watching to the end is not enough by itself; the reward is paid when the player collects it.
    EXPECT_EQ(rewards, 0);
    Tap("Collect");
    EXPECT_EQ(rewards, 1);

    RunFor(1);
    // This advert is shown without a buyer. The service logs a second reward, but the callback of
    // the earlier request must not run again.
    AdsManager::Instance->ShowRewardedAd();
    RunFor(5.1);
    Tap("Collect");
    EXPECT_EQ(Logged("Rewarded ad received reward"), 2);
    EXPECT_EQ(rewards, 1) << "an earlier reward is not paid again";
}

TEST_F(Adverts, NoRewardGoesToABuyerThatIsGone) {
    PlayAdverts();
    Ask();
    buyer.End();
    RunFor(5.1);
    Tap("Collect");
    EXPECT_FALSE(IsCardUp());
    EXPECT_EQ(rewards, 0);
}

TEST_F(Adverts, ATicketPaysAtOnceAndOnlyAnAdvertRestartsTheInterval) {
    PlayAdverts();
    // This brings the interval to its end. Paying with the ticket must leave it ended, while the
    // advert shown afterwards starts it anew.
    RunFor(90);
    Currency("Ticket").SetCurrent(1);
    Ask();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Currency("Ticket").HasResource());
    EXPECT_FALSE(IsCardUp());
    EXPECT_TRUE(AdsManager::Instance->InterstitialAdsTimerReady());

    Ask();
    EXPECT_TRUE(IsCardUp());
    EXPECT_FALSE(AdsManager::Instance->InterstitialAdsTimerReady());
}

TEST_F(Adverts, FailedLoadsBackOffAndASuccessStartsOver) {
    PlayAdverts("", R"("failsToLoad": true)");
    const auto failures = [&] { return Logged("Rewarded ad failed to load with error code: NoFill"); };
    // Counts from the moment of the call, so calls made one after another measure the time from
    // failure to failure. The limit of 70 seconds lies above the longest expected wait of 64.5.
    const auto secondsToNextFailure = [&] {
        const int before = failures();
        const double start = Clock::Now();
        RunUntil(70, [&] { return failures() > before; });
        return Clock::Now() - start;
    };
    constexpr double kLoadSeconds = 0.5;
    // The wait doubles after each failure up to 64 and then stays there. Every attempt also takes
    // its own half second to fail.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64})
        EXPECT_NEAR(secondsToNextFailure(), delay + kLoadSeconds, 0.15);

    The<HouseAdverts>().SetFailsToLoad(false);
    ASSERT_TRUE(RunUntil(70, [] { return AdsManager::Instance->IsFindReward(); }));
    // An advert is loaded by now, so only its display can fail. The load that follows it fails
    // too, which makes the new waits measurable.
    The<HouseAdverts>().SetFailsToLoad(true);
    The<HouseAdverts>().SetFailsToDisplay(true);
    Ask();
    EXPECT_FALSE(IsCardUp());
    EXPECT_NEAR(secondsToNextFailure(), kLoadSeconds, 0.1) << "a failed display loads again at once";
    // The wait is back at 2 seconds because the successful load in between started the count over.
    EXPECT_NEAR(secondsToNextFailure(), 2 + kLoadSeconds, 0.1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(Adverts, InterstitialsWaitForTheGracePeriodAndCountFromClosing) {
    PlayAdverts();
    // The grace of 60 and the interval of 30 add up to 90 seconds. At 1.1 + 88 = 89.1 it is too
    // early, and 2 seconds later it is not.
    EXPECT_FALSE(ShowsInterstitialAfter(88));
    EXPECT_TRUE(ShowsInterstitialAfter(2));
    // Had the interval run from the opening, these 20 seconds plus the 29 below would be more than
    // enough. The refusal shows that it runs from the closing.
    RunFor(20);
    Tap("AdvertCard/Safe/Close");
    EXPECT_FALSE(ShowsInterstitialAfter(29));
    EXPECT_TRUE(ShowsInterstitialAfter(2));
}

TEST_F(Adverts, InterstitialsCanBeSuppressedAndTheBannerShowsOnlyWhenAsked) {
    // With this flag set no interstitial comes, even after the 90 seconds are over.
    PlayAdverts(R"(, "isShowInterstitial": true)");
    EXPECT_FALSE(ShowsInterstitialAfter(100));
    for (const bool isShown : {false, true, false}) {
        EXPECT_EQ(At("Banner").IsActive(), isShown);
        // The third toggle leaves the banner showing, so that HideBanner below has something to
        // hide.
        AdsManager::Instance->ToggleBannerVisibility();
    }
    AdsManager::Instance->HideBanner();
    EXPECT_FALSE(At("Banner").IsActive());
    AdsManager::Instance->ToggleBannerVisibility();
    EXPECT_TRUE(At("Banner").IsActive()) << "the next toggle shows it again";
}

TEST_F(Adverts, ASecondServiceDestroysItself) {
    PlayInterface(R"("/Adverts": {"extends": "ui/main/Adverts", "copies": {"First": {}, "Second": {}}})");
    EXPECT_EQ(AdsManager::Instance->Self().Name(), "First");
    EXPECT_EQ(At("Interface").FindChild("Second"), nullptr);
}

}  // namespace
}  // namespace brindle
