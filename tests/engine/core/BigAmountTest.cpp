/*
 * Checks arithmetic, rounding, text and ordering of amounts, many of them far beyond the range of
 * a double. Results are compared with exact integers or exact strings where possible, so a slip in
 * the last digits shows up.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/BigAmount.hpp"

namespace brindle {

TEST(BigAmountTest, WholeAmountsStayWhole) {
    for (const auto& [factor, base] : {std::pair(5, 50), std::pair(3, 50), std::pair(8, 40)}) {
        std::int64_t exact = factor;
        // The largest product, 5 * 50^9, is about 9.8E+15, and the one multiplication after it
        // still fits 64 bits.
        for (int power = 0; power <= 9; ++power, exact *= base) {
            const BigAmount amount = factor * std::pow(static_cast<double>(base), power);
            EXPECT_EQ(static_cast<std::int64_t>(amount.ToDouble()), exact);
            EXPECT_EQ(amount.Ceiling(), amount);
        }
    }
    for (int whole = -20'000; whole <= 20'000; whole += 7) {
        const BigAmount amount = whole;
        ASSERT_EQ(BigAmount::FromParts(amount.Mantissa(), amount.Exponent()).ToDouble(), whole);
    }
}

TEST(BigAmountTest, CalculatesAndWritesAtEverySize) {
    // 2.5E+1000 is beyond a double, so the cases built on it can't pass through one: less 5E+999
    // it leaves 2E+1000, and its inverse is 4E-1001.
    const BigAmount huge = BigAmount::FromParts(2.5, 1000);
    const std::pair<BigAmount, const char*> cases[] = {
        {0.1 + 0.2, "0.3"},
        {41.99999999999, "42"},
        {0.000001, "0.000001"},
        {-1.5e-7, "-1.5E-7"},
        {1.2345678901234567e20, "123456789012346000000"},
        {1e21, "1E+21"},
        {(BigAmount(3) * 1.2F).Ceiling(), "4"},
        {BigAmount(109.86).Round(), "110"},
        {(1 / huge).Ceiling(), "1"},
        {BigAmount(9e99) + 2e100, "2.9E+100"},
        {huge * huge, "6.25E+2000"},
        {huge / BigAmount::FromParts(5, 998), "50"},
        {huge + 1 - BigAmount::FromParts(5, 999), "2E+1000"},
        {0 + 1 / huge, "4E-1001"},
        {std::nan(""), "0"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(amount.ToString(), text);
}

TEST(BigAmountTest, OrdersAcrossSizesAndNeverOverflows) {
    const BigAmount huge = BigAmount::FromParts(1, 500);
    // The exponent is already at the limit of its type, so the square of this can't raise it
    // further and must still sort above the rest.
    const BigAmount largest = BigAmount::FromParts(9, INT64_MAX);
    const BigAmount rising[] = {-huge, -1, -1 / huge, 0, 1 / huge, 1, 9e99, 1e100, huge, largest * largest};
    for (std::size_t low = 0; low < std::size(rising); ++low) {
        for (std::size_t high = low + 1; high < std::size(rising); ++high) {
            EXPECT_TRUE(rising[low] < rising[high] && rising[high] > rising[low]) << low << " " << high;
        }
    }
    EXPECT_GT(BigAmount(1) / 0, huge);
    // An amount too large for an int is held at the largest one.
    EXPECT_EQ(huge.ToInt(), INT32_MAX);
}

}  // namespace brindle
