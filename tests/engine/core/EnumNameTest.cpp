/*
 * Checks that one enumeration can continue another and be named through both.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumName.hpp"

namespace brindle {
namespace {

enum class Fruit { Apple, Pear };
// Empty starts at 2 because Fruit takes 0 and 1, so the values don't collide.
enum class Basket { Empty = 2, Full };

}  // namespace

template <>
inline constexpr auto kEnumNames<Basket> = ContinuedEnumNames<Basket, Fruit>();

namespace {

TEST(EnumNameTest, AContinuedEnumerationNamesTheValuesOfItsBaseAndItsOwn) {
    EXPECT_EQ(EnumName(static_cast<Basket>(Fruit::Pear)), "Pear");
    EXPECT_EQ(EnumName(Basket::Empty), "Empty");
    EXPECT_EQ(EnumName(Basket::Full), "Full");
    EXPECT_EQ(EnumName(static_cast<Basket>(4)), "");
}

}  // namespace
}  // namespace brindle
