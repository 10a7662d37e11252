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
    EXPECT_EQ(Logged("below zero"), 2);
}

}  // namespace
}  // namespace brindle
