/*
 * Pins down how amounts become text and back, and when number holders tell their listeners about a
 * change. Formatting is checked mostly at the edges, where rounding would show a player more than
 * they own. The currency test then follows boosts, gains and spending on two resources, recording
 * the announcements in order.
 */
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/helpers/Observable.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {

TEST(NumberTextTest, AbbreviatesAndTruncatesAmounts) {
    const std::pair<BigAmount, const char*> cases[] = {
        {0, "0"},           {999.99, "999"},   {1000, "1K"},
        {1299, "1.2K"},     {2300, "2.3K"},    {999'999, "999.9K"},
        {2.5e9, "2.5B"},    {1e15, "1Aa"},     {BigAmount::FromParts(1, 24), "1Ad"},
        {2.5e33, "2500Af"}, {1e51, "1E+21Af"}, {BigAmount::FromParts(1.59, 500), "1.5E+470Af"},
        {-1500.5, "-1500"}, {9.5e-7, "0"},     {-1.59e25, "-1.5E+25"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatNumber::Format(amount), text);
}

TEST(NumberTextTest, NeverShowsMoreThanTheAmountJustBelowAThreshold) {
    const std::pair<BigAmount, const char*> cases[] = {
        {999.999'999'999'99, "999"},     {999'999.999'99, "999.9K"},    {1'999'999'999'950, "1.9T"},
        {9'999'999'999'999, "9.9T"},     {1'999'999'999'999.5, "1.9T"}, {999'999'999'999'999, "999.9T"},
        {1e15 - 0.5, "999.9T"},          {2'000'000'000'000, "2T"},     {5'000.5, "5.0K"},
        {9.999'999'999'99e31, "99.9Af"}, {-999.999'999'999'99, "-999"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(FormatNumber::Format(amount), text) << amount.ToString();
}

TEST(NumberTextTest, ReadsWhatItWrites) {
    const std::pair<const char*, std::optional<BigAmount>> cases[] = {
        {"0", 0},
        {"999", 999},
        {"1.2K", 1200},
        {"2.5B", 2.5e9},
        {"2500Af", 2.5e33},
        {"1E+21Af", 1e51},
        {"-1500", -1500},
        {"", std::nullopt},
        {"12 K", std::nullopt},
        {"Free", std::nullopt},
    };
    for (const auto& [text, amount] : cases) EXPECT_EQ(FormatNumber::Read(text), amount) << text;
}

TEST(NumberTextTest, WritesSmallAmountsAndDurations) {
    const std::pair<std::string, const char*> cases[] = {
        {BrindleExtensions::ToCurrency(999, "$"), "999"},
        {BrindleExtensions::ToCurrency(1236, "$"), "$ 1.24K"},
        {BrindleExtensions::ToCurrency(1'000'000), " 1M"},
        {BrindleExtensions::ToCurrency(12.5F), "12.5"},
        {BrindleExtensions::FormatTime(3725), "01:02:05"},
        {BrindleExtensions::FormatTime(90'000), "25:00:00"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(ObservableTest, AnnouncesOnlyRealChanges) {
    const Owner listener;
    ObservableInt value = 3;
    std::vector<int> previous;
    value.OnChanged.Add(listener,
                        [&](ObservableInt& changed) { previous.push_back(changed.PreviousValue()); });
    // Setting the value it already holds is silent, both for the initial 3 and for the repeated 4.
    for (const int next : {3, 4, 4, 5}) value.SetValue(next);
    EXPECT_THAT(previous, testing::ElementsAre(3, 4));
}

using CurrencyTest = Stage;

TEST_F(CurrencyTest, BoostsOnlyWhatTakesBoostsAndSpendsOnlyWhatIsThere) {
    Play("{}");
    ResourceSO& money = Currency("Money");
    ResourceSO& gems = Currency("Gem");
    for (ResourceSO* currency : {&money, &gems}) {
        currency->SetCurrent(0);
        for (const int multiplier : {2, 3, 2}) currency->AddMultiplier(multiplier);
        // Only one of the two 2s goes, leaving 2 × 3 = 6 as the boost.
        currency->RemoveMultiplier(2);
    }
    std::vector<std::string> heard;
    money.OnValueChanged.Add(money, [&] { heard.push_back("=" + money.Current().ToString()); });
    money.OnIncrease.Add(money, [&](BigAmount amount) { heard.push_back("+" + amount.ToString()); });
    money.OnDecrease.Add(money, [&](BigAmount amount) { heard.push_back("-" + amount.ToString()); });

    gems.Increase(10);
    money.Increase(10);
    money.Increase_WithoutBoost(1);
    EXPECT_FALSE(money.Spend(62));
    EXPECT_TRUE(money.Spend(61));
    // The new value is announced before the amount that caused it, and the refused spend of 62
    // leaves no trace.
    EXPECT_THAT(heard, testing::ElementsAre("=60", "+10", "=61", "+1", "=0", "-61"));
    // The last amount is the boosted 10 × 6; neither the unboosted gain nor the spend replaces it.
    EXPECT_EQ(money.lastAmount, 60);
    EXPECT_EQ(gems.Current(), 10);
}

}  // namespace brindle
