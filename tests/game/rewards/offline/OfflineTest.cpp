/*
 * Leaves the game for a set time, comes back and checks the earnings that the welcome panel
 * offers. Income and villagers are forced to known figures after loading but before the splash
 * ends, so the amounts can be worked out by hand. The expected sums follow one sale a minute and
 * one coin per villager every four minutes, up to a cap for each.
 */
#include "engine/scene/Library.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/rewards/offline/OfflinePanel.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

constexpr double kHour = 3600;

class Offline : public Town {
protected:
    /// Comes back to a town that earns 328 a sale and has 12 villagers, whatever the real one reports.
    void ReturnAfter(double seconds, int villagers = 12) {
        Restart(seconds);
        // Fetched after the restart, so that it is the panel of the new run.
        OfflinePanel& panel = The<OfflinePanel>();
        RunUntil(1, &SceneBootstrapper::IsGameplayLoaded);
        // Adds to the income already there, so the difference is passed to arrive at 328.
        // SetTotalHuman below adds in the same way, despite its name.
        panel.AddProductionIncome(328 - panel.AllProductionIncome());
        panel.SetTotalHuman(villagers - panel.TotalHuman());
        RunPastSplash();
        // The balances are taken with the panel's offer still unclaimed, so tests can subtract
        // them after the claim.
        money = Currency("Money").Current();
        coins = Currency("Coin").Current();
    }

    BigAmount money;
    BigAmount coins;
};

TEST_F(Offline, PaysWhatItShowsOrThreeTimesThatForAnAdvert) {
    PlayAsVeteran();
    ReturnAfter(kHour / 2);
    Script(
        "expect In the 30 min you were away\nexpect 9.8K\nexpect 90\ntap Offline/Card/Body/Claim\nexpect-no "
        "Welcome back!");
    // 328 a minute for 30 minutes is 9,840, shown as 9.8K. 12 villagers make 3 coins a minute,
    // hence 90.
    EXPECT_EQ(Currency("Money").Current() - money, 9840);
    EXPECT_EQ(Currency("Coin").Current() - coins, 90);

    // With a ticket at hand, the one tap on the triple claim pays out without an advert card in
    // between.
    Currency("Ticket").SetCurrent(1);
    ReturnAfter(kHour / 2);
    Script("tap Offline/Card/Body/Triple");
    EXPECT_EQ(Currency("Money").Current() - money, 29'520);
    EXPECT_EQ(Currency("Coin").Current() - coins, 270);
}

TEST_F(Offline, ShortAndBackwardAbsencesPayNothingAndACenturyPaysTheCaps) {
    PlayAsVeteran();
    // 59 s is just short of the minute that the next test finds to be enough; the negative hour is
    // a clock that was set back.
    for (const double seconds : {59.0, -kHour}) {
        ReturnAfter(seconds);
        EXPECT_FALSE(The<OfflinePanel>().IsShown()) << seconds;
    }
    ReturnAfter(100 * 365 * 24 * kHour);
    Script("expect You were away over a year: the town saved all it can hold\ntap Offline/Card/Body/Claim");
    // The caps are separate: at these rates money reaches its own after about 44 minutes, coins
    // theirs after 120.
    EXPECT_EQ(Currency("Money").Current() - money, 14'400);
    EXPECT_EQ(Currency("Coin").Current() - coins, 360);
}

TEST_F(Offline, ShowNoCoinTileWhenTheVillagersEarnedNone) {
    PlayAsVeteran();
    // Hides the fixture's balance of the same name within this test.
    const auto coins = [] { return At("Offline/Card/Body/Tiles/CoinsEarned").IsActive(); };
    // 2 villagers in a minute earn less than one coin; 12 in 20 min, 60.
    ReturnAfter(60, 2);
    Script("expect In the 1 min you were away");
    EXPECT_FALSE(coins());
    Script("tap Offline/Card/Body/Claim");
    ReturnAfter(20 * 60);
    Script("expect In the 20 min you were away\nexpect 60");
    EXPECT_TRUE(coins());
}

TEST_F(Offline, LeavingDuringTheSplashKeepsTheEarnings) {
    PlayAsVeteran();
    Restart(kHour / 2);
    Script("wait 0.5\npause\nresume");
    // No time passes on this second return, so the 9.8K can come only from the half hour before
    // the interrupted splash.
    ReturnAfter(0);
    Script("expect 9.8K");
}

TEST_F(Offline, TheRewardWaitsForATownThatLoadsSlowly) {
    // One scene loads a frame, so these hold the town back for seconds.
    std::string scenes = R"("Services")";
    for (int index = 0; index < 150; ++index) {
        files[fmt::format("scenes/Empty{}.json", index)] = "{}";
        scenes += fmt::format(R"(, "Empty{}")", index);
    }
    Amend("SceneSettings.json", R"("Services")", scenes);
    PlayAsVeteran();
    OpenMachine();
    // Not ReturnAfter, which gives the town just one second to load.
    Restart(kHour);
    RunFor(2);
    // Makes sure that the town really is late; otherwise the last check would prove nothing.
    ASSERT_FALSE(SceneBootstrapper::IsGameplayLoaded());
    RunPastSplash();
    EXPECT_TRUE(The<OfflinePanel>().IsShown());
}

TEST_F(Offline, AStoredTimeThatIsNoNumberCountsAsNone) {
    PlayAsVeteran();
    // The key under which the panel keeps its time is read from the content, so the test follows
    // if it changes there.
    const NodePtr panel = Library::GetContent().Find("ui/progress/Offline")->Find("OfflinePanel");
    Script(fmt::format("preset\nkey {} \"yesterday\"\nend", panel->Find("lastLoginId")->text));
    EXPECT_EQ(The<OfflinePanel>().TotalSecondsOffline(), 0);
    // The bad value must also be replaced by a proper time, or this hour would not be counted
    // either.
    ReturnAfter(kHour);
    EXPECT_TRUE(The<OfflinePanel>().IsShown());
}

}  // namespace
}  // namespace brindle
