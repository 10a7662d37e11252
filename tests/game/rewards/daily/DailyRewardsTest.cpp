/*
 * Checks the daily rewards at two points: which day of the calendar is marked after a time zone
 * change, and how often an item behind a condition can be claimed. The first runs the game's own
 * calendar across a restart; the second puts a bare counting item on a small stage of its own.
 */
#include "engine/scene/Library.hpp"
#include "game/foundation/save/ObservableData.hpp"
#include "game/rewards/daily/DailyRewardItem.hpp"
#include "game/rewards/daily/DailyRewarded.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

class CountingItem final : public DailyRewardItem {
public:
    // A running total, never reset, so a claim that is refused shows as an unchanged number.
    int claims = 0;

private:
    void OnClaim() override { ++claims; }
};

using DailyRewardsTest = Stage;

TEST_F(DailyRewardsTest, TheCalendarKeepsItsDaysInAnotherTimeZone) {
    PlayAsVeteran();
    Device().GetCalendar().SetUtcOffset(TimeSpan::FromHours(-1));
    // Exactly one day passes, so the mark must move from the first day to the second. With the
    // offset of -1 hour, a mix of local and UTC dates could land it on a neighbour, hence the
    // checks on both sides.
    Restart(24 * 3600);
    RunFor(1);
    EXPECT_FALSE(At("Days/Day1").Get<DailyTile>().HasNotification());
    EXPECT_TRUE(At("Days/Day2").Get<DailyTile>().HasNotification());
    EXPECT_FALSE(At("Days/Day3").Get<DailyTile>().HasNotification());
}

TEST_F(DailyRewardsTest, ALockedItemOpensOnceWhenItsConditionComesTrue) {
    files["Unlocked.json"] = R"({"type": "BoolObservableData", "id": "unlocked"})";
    // Registered before play starts, because the stage's JSON names the type.
    types.Add<CountingItem>();
    Play(
        R"({"/Item": {"CountingItem": {"id": "item", "rewardDescription": "Gift", "observableData": "Unlocked",
                                        "requiredWatchedAds": 0}}})");
    auto& item = The<CountingItem>();
    auto& unlocked = Library::Load<BoolObservableData>("Unlocked");
    // The totals are 0 while the condition is false, 1 once it is true, and still 1 after a second
    // claim under the same condition.
    for (const auto& [condition, claims] : {std::pair{false, 0}, {true, 1}, {true, 1}}) {
        unlocked.SetValue(condition);
        item.ClaimReward();
        EXPECT_EQ(item.claims, claims);
    }
}

}  // namespace
}  // namespace brindle
