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
    for (int spin = 0; spin < 200 && (seen.size() < 8 || spin < 20); ++spin) {
        for (const char* name : kPrizeCurrencies) Currency(name).SetCurrent(0);
        Spins().SetFreeCount(1);
        const int chests = Logged("Random Item Amount");
        The<SpinPanel>().Turn();
        if (spin < 3) {
            RunFor(2.1);
        } else {
            The<SpinPanel>().OnPause(true);
        }
        const Object& sector = UnderPointer();
        seen.insert(sector.Name());
        EXPECT_EQ(Winnings(chests), std::stod(sector.FindInChildren<Text>()->GetText())) << sector.Name();
    }
    EXPECT_EQ(seen.size(), 8);
}

TEST_F(SpinPanelTest, LightsTheWonSectorAndKeepsEveryAmountTheRightWayUp) {
    PlayAsVeteran();
    Script("tap WheelButton\nwait 0.5\ntap Turn\nwait 1");
    EXPECT_FALSE(At("Body/Won").IsActive());
    RunFor(1.1);
    EXPECT_TRUE(At("Body/Won").IsActive());
    At("Rotor").ForEachInChildren<SpinRewarded>([](SpinRewarded& prize) {
        EXPECT_NEAR(std::abs(prize.Self().FindChild("Amount")->Rotation().w), 1, 1e-4) << prize.Self().Name();
    });
}

TEST_F(SpinPanelTest, TheButtonIsThereAfterAnAdvertWithoutReward) {
    PlayAsVeteran();
    Spins().SetFreeCount(0);
    Script(
        "tap WheelButton\ntap-within 1 Body/Turn\ntap-within 2 AdvertCard/Safe/Close\nwait 1\nexpect-target "
        "Body/Turn");
    EXPECT_EQ(Spins().FreeCount(), 0);
}

}  // namespace
}  // namespace brindle
