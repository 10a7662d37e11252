#include <gtest/gtest.h>

#include "tests/proof/SaveFixture.hpp"

namespace brindle {
namespace {

TEST(LateSave, OpensWhereItWasLeft) {
    const SaveFixture save;
    save.Play(R"(wait 4
expect-target Harborside/Gate
expect 2.1T
expect 5.0K
tap InventoryButton
tap-within 2 Items/Content/ UI -- Top Hat
expect Equipped
tap-within 2 ItemDetails/Card/Close
tap-within 2 Inventory/Close
tap HuntButton
until 2 1.1 Clover Lane
expect 100.0K
tap Hunt/TownButton
wait 1
expect-target Harborside/Serving/Steak
)");
}

/// Random play from the late save, which reaches far more of the game than a fresh one.
class LateMonkey : public testing::TestWithParam<int> {};

TEST_P(LateMonkey, PlaysOn) {
    const SaveFixture save;
    save.Play("wait 4\nmonkey 60\n", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LateMonkey, testing::Values(1, 2));

}  // namespace
}  // namespace brindle
