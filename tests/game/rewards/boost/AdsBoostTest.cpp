/*
 * Checks that the advert boost loses the right time across restarts and takes back just its own
 * income multiplier. The tests set the time left, restart with a given number of seconds away, and
 * compare what remains.
 */
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/rewards/boost/AdsBoost.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

class AdsBoostTest : public Stage {
protected:
    void PlayWithSecondsLeft(int seconds) {
        PlayAsVeteran();
        The<AdsBoost>().GivePrize(0);
        // A prize of 0 still gives a base time, and this second prize gives it again, hence the
        // doubling. If the base were 100, asking for 500 would add 300 to 100 + 100.
        The<AdsBoost>().GivePrize(seconds - 2 * static_cast<int>(Left()));
    }
    static float Left() { return The<AdsBoost>().TimeRemaining(); }
};

TEST_F(AdsBoostTest, AQuitAtAnyMomentOfALaunchNeitherLosesNorGainsTime) {
    PlayWithSecondsLeft(500);
    double expected = 500;
    for (const double played : {0.1, 0.9, 1.1, 1.3, 3.0}) {
        Restart(40);
        RunFor(played);
        // The five rounds take 5 * 40 away and 6.4 played, so 293.6 is expected to remain.
        expected -= 40 + played;
    }
    Restart(40);
    RunFor(2);
    // An absence counts in whole seconds.
    EXPECT_NEAR(Left(), expected - 42, 2);
    EXPECT_EQ(Currency("Coin").GetIncomeMultiplier(), 2);
}

TEST_F(AdsBoostTest, AClockSetBackAddsNothingAndALongAbsenceEndsIt) {
    PlayWithSecondsLeft(100);
    Restart(-3600);
    RunFor(3);
    EXPECT_NEAR(Left(), 97, 0.5);

    // Longer than the 97 or so that are left, so the boost must end at zero and not below.
    Restart(150);
    RunFor(3);
    EXPECT_EQ(Left(), 0);
    EXPECT_EQ(Currency("Money").GetIncomeMultiplier(), 1);
}

TEST_F(AdsBoostTest, RemovesOnlyItsOwnMultiplier) {
    PlayWithSecondsLeft(1);
    // The boost's 2 times this 2 makes 4, and its end must leave this one in place.
    Currency("Money").AddMultiplier(2);
    EXPECT_EQ(Currency("Money").GetIncomeMultiplier(), 4);
    RunFor(2);
    EXPECT_EQ(Currency("Money").GetIncomeMultiplier(), 2);

    Restart();
    RunFrames();
    // The boost has already run out, so nothing may be taken off this new multiplier.
    Currency("Money").AddMultiplier(2);
    RunFor(3);
    EXPECT_EQ(Currency("Money").GetIncomeMultiplier(), 2);
}

}  // namespace
}  // namespace brindle
