#include "engine/ui/Text.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using LadderTest = Stage;

TEST_F(LadderTest, EachStepGrantsTheAmountThatThePanelStates) {
    PlayAsVeteran();
    Script("tap GiftsButton\nwait 0.5");
    const Text& offer = At("Gifts/Card/Body/Offer/Amount").Get<Text>();
    for (const char* name : {"Gem", "Money", "Gem", "Money", "Gem"}) {
        const double stated = std::stod(offer.GetText());
        Currency(name).SetCurrent(0);

        Script("tap-within 2 Gifts/Card/Body/Collect\ntap-within 8 AdvertCard/Safe/Collect\nwait 1.5");

        EXPECT_EQ(Currency(name).Current().ToDouble(), stated) << name;
    }
}

}  // namespace
}  // namespace brindle
