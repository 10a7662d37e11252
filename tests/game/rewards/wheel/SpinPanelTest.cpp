/*
 * Spins the prize wheel and compares what is paid with the sector that ends up on top. The sector
 * is found by its position on the screen, not asked from the panel, so picture and payment are
 * checked against each other. A spin is either played out, which takes about two seconds, or cut
 * short by a pause, which must settle it at once. Further tests cover the light on the won sector,
 * the marks of running boosts and an advert that brings no reward.
 */
#include <set>

#include "engine/scene/Library.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/rewards/wheel/SpinDataSO.hpp"
#include "game/rewards/wheel/SpinPanel.hpp"
#include "game/rewards/wheel/SpinRewarded.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

class SpinPanelTest : public Stage {
protected:
    static SpinDataSO& Spins() { return Library::Load<SpinDataSO>("wheel/Spins"); }

    /// The sector whose icon is highest on the screen.
    static Object& UnderPointer() {
        // Stays null if the rotor has no sectors, so the wheel must be on the stage before this is
        // called.
        Object* top = nullptr;
        const auto height = [](const Object& sector) { return sector.FindChild("Icon")->Position().y; };
        At("Rotor").ForEachInChildren<SpinRewarded>([&](SpinRewarded& prize) {
            if (!top || height(prize.Self()) > height(*top)) top = &prize.Self();
        });
        return *top;
    }

    /// Currencies, spins and chests, which start from nothing before each spin.
    double Winnings(int chestsBefore) const {
        BigAmount sum = Spins().FreeCount() + Logged("Random Item Amount") - chestsBefore;
        for (const char* name : kPrizeCurrencies) sum += Currency(name).Current();
        return sum.ToDouble();
    }

    static constexpr std::array kPrizeCurrencies{"Money", "Gem", "Coin", "Fuel"};
};

TEST_F(SpinPanelTest, PaysWhatThePointerShowsAlsoWhenTheGameIsLeftMidSpin) {
    PlayAsVeteran();
    Script("tap WheelButton\nwait 0.5");
    std::set<std::string> seen;
    // Goes on until all 8 sectors have come up, but for at least 20 spins; 200 is the limit if one
    // never does.
    for (int spin = 0; spin < 200 && (seen.size() < 8 || spin < 20); ++spin) {
        for (const char* name : kPrizeCurrencies) Currency(name).SetCurrent(0);
        // The spin uses up this one, so a free spin left over afterwards is a prize.
        Spins().SetFreeCount(1);
        const int chests = Logged("Random Item Amount");
        The<SpinPanel>().Turn();
        if (spin < 3) {
            RunFor(2.1);
        } else {
            // Leaving in the middle must pay and turn the wheel to its end within this call, as no
            // frame runs before the checks.
            The<SpinPanel>().OnPause(true);
        }
        const Object& sector = UnderPointer();
        seen.insert(sector.Name());
        EXPECT_EQ(Winnings(chests), std::stod(sector.FindChild("Amount")->Get<Text>().GetText()))
            << sector.Name();
    }
    EXPECT_EQ(seen.size(), 8);
}

TEST_F(SpinPanelTest, LightsTheWonSectorAndKeepsEveryAmountTheRightWayUp) {
    PlayAsVeteran();
    Script("tap WheelButton\nwait 0.5\ntap Turn\nwait 1");
    const Object& light = At("Rotor/Won");
    // The spin is about halfway here; the light must wait until 2.1 s have passed.
    EXPECT_FALSE(light.IsActive());
    RunFor(1.1);
    EXPECT_TRUE(light.IsActive());
    At("Rotor").ForEachInChildren<SpinRewarded>([](SpinRewarded& prize) {
        // For a rotation, w is the cosine of half the angle. Both 1 and -1 mean upright, hence the
        // absolute value.
        EXPECT_NEAR(std::abs(prize.Self().FindChild("Amount")->Rotation().w), 1, 1e-4) << prize.Self().Name();
    });

    // The light fills an eighth of a turn clockwise from where it points; its middle is the won sector's.
    const auto bearing = [](Vec3 from, Vec3 to) {
        // With x before y the angle starts at the top and grows clockwise: straight up is 0 and
        // right is 90.
        return glm::degrees(std::atan2(to.x - from.x, to.y - from.y));
    };
    const Vec3 centre = At("Rotor").Position();
    for (int spin = 0; spin < 12; ++spin) {
        Spins().SetFreeCount(1);
        The<SpinPanel>().Turn();
        The<SpinPanel>().OnPause(true);
        const Object& won = UnderPointer();
        // An eighth of a turn is 45 degrees, so its middle lies 22.5 after the edge that the light
        // points along.
        const float middle = bearing(centre, centre + light.Rotation() * Vec3(0, 1, 0)) + 22.5F;
        const float sector = bearing(centre, won.FindChild("Icon")->Position());
        // The remainder brings the difference into -180 to 180, so that 359.8 and 0.2 count as 0.4
        // apart.
        EXPECT_NEAR(std::remainder(middle - sector, 360.0F), 0, 0.5) << won.Name();
    }
}

TEST_F(SpinPanelTest, ASectorThatABoostDoublesSaysSoAndKeepsItsAmount) {
    PlayAsVeteran();
    Script("tap BoostButton\nwait 0.5\ntap WheelButton\nwait 0.5");
    // The return type is spelled out to hand back a reference; a plain auto would copy the object.
    // It looks the mark up each time, which the restart below requires.
    const auto boost = [](const char* sector) -> const Object& {
        return *At("Rotor").FindChild(sector)->FindChild("Boost");
    };
    for (const char* sector : {"CoinPrize", "LittleMoney", "MuchMoney"}) {
        EXPECT_TRUE(boost(sector).IsActive()) << sector;
        EXPECT_EQ(boost(sector).FindInChildren<Text>()->GetText(), "x2");
    }
    for (const char* sector : {"FewGems", "FuelPrize", "ChestPrize"})
        EXPECT_FALSE(boost(sector).IsActive()) << sector;
    // The doubling is stated by the mark alone; the amount stays at the plain 25.
    EXPECT_EQ(At("Rotor").FindChild("CoinPrize")->FindChild("Amount")->Get<Text>().GetText(), "25");

    // The boost runs on across a relaunch, and so does its mark; once it has run out, the plain amount is
    // alone.
    Restart(10);
    RunPastSplash();
    EXPECT_TRUE(boost("CoinPrize").IsActive());
    // Longer than what is left of the boost, so the mark must go by itself while the game runs.
    RunFor(5 * 60);
    EXPECT_FALSE(boost("CoinPrize").IsActive());
}

TEST_F(SpinPanelTest, TheButtonIsThereAfterAnAdvertWithoutReward) {
    PlayAsVeteran();
    Spins().SetFreeCount(0);
    // With no free spin left, Turn leads to an advert, which is closed before it grants anything.
    // The button must be back for another try, and no spin may have been added.
    Script(
        "tap WheelButton\ntap-within 1 Body/Turn\ntap-within 2 AdvertCard/Safe/Close\nwait 1\nexpect-target "
        "Body/Turn");
    EXPECT_EQ(Spins().FreeCount(), 0);
}

}  // namespace
}  // namespace brindle
