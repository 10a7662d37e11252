/*
 * Claims gifts step by step on the gifts panel and compares what arrives with what the panel
 * states. The currency is set to nothing before a claim, so its balance afterwards is the payment
 * itself. The second test carries the ladder into another town, where money gifts are worth more.
 */
#include "engine/ui/Text.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/progression/map/MapPanel.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

class LadderTest : public Town {
protected:
    static std::string Offer() { return At("Gifts/Card/Body/Offer/Amount").Get<Text>().GetText(); }
    static std::string Tile(const char* step) {
        return At("Gifts/Card/Body/Steps/" + std::string(step) + "/Label").Get<Text>().GetText();
    }

    /// Claims the step on offer, from nothing of its currency, and returns what it paid.
    BigAmount Claim(const char* currency) {
        Currency(currency).SetCurrent(0);
        // Collecting goes through an advert card, whose own button gets up to 8 s to appear. The
        // wait at the end lets the payment arrive before the balance is read.
        Script("tap-within 2 Gifts/Card/Body/Collect\ntap-within 8 AdvertCard/Safe/Collect\nwait 1.5");
        return Currency(currency).Current();
    }
};

TEST_F(LadderTest, EachStepGrantsTheAmountThatThePanelStates) {
    PlayAsVeteran();
    Script("tap GiftsButton\nwait 0.5");
    // Gems and money alternate, starting with gems; a wrong name here would read a balance that
    // stays at 0.
    for (const char* name : {"Gem", "Money", "Gem", "Money", "Gem"}) {
        // Read before the claim, which moves the panel on to the next step.
        const std::string stated = Offer();
        EXPECT_EQ(FormatNumber::Format(Claim(name)), stated) << name;
    }
}

TEST_F(LadderTest, MoneyGiftsGrowWithTheTownThatTheyAreClaimedIn) {
    Enter();
    Script("tap GiftsButton\nwait 0.5");
    EXPECT_EQ(Claim("Gem"), 5);
    EXPECT_EQ(Offer(), "5K");
    EXPECT_EQ(Tile("Step4"), "20K");
    Script("tap Gifts/Card/Close\nwait 0.5");

    // Millford's move-on price is 2,500 times Brindle's.
    The<MapPanel>().NextLevel();
    RunPastSplash();
    Relaunch();
    Script("tap GiftsButton\nwait 0.5");
    // 5K times 2,500 is 12.5M, and 20K likewise gives 50M. The offer is still that of step 2, so
    // the step reached survives both the move and the relaunch.
    EXPECT_EQ(Offer(), "12.5M");
    EXPECT_EQ(Tile("Step2"), "12.5M");
    EXPECT_EQ(Tile("Step4"), "50M");
    EXPECT_EQ(Claim("Money"), BigAmount(12.5e6));
}

}  // namespace
}  // namespace brindle
