#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using Debt = Stage;

// Found by the damaged saves: a balance below zero would stand, and every price would look out of reach.
TEST_F(Debt, ABalanceSavedBelowZeroStartsFromItsDefault) {
    PresetCurrency("Gem", -5);
    PresetCurrency("Fuel", BigAmount::FromParts(-1, 311));
    PlayPastSplash();
    EXPECT_EQ(Currency("Gem").Current(), 0);
    EXPECT_EQ(Currency("Fuel").Current(), 10);
    // Once for each, and once more for the copy before, which holds a debt too and so is no better.
    EXPECT_EQ(Logged("below zero"), 3);
}

}  // namespace
}  // namespace brindle
