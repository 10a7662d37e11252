/*
 * Stores the calendar's first day once, and reads the designer data of the daily rewards. A claim
 * marks its day and then tells the listeners.
 */
#include "game/rewards/daily/DailyLoginData.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {
namespace {

constexpr char kFirstDayKey[] = "KEY_FIRST_DAY";
constexpr char kHasFirstDayKey[] = "KEY_IS_FULL_FIRST_DAY";

}  // namespace

void DailyLoginHandler::SetFirstDay() {
    // The first day is written once; later calls leave it alone.
    if (BrindleSave::Load(kHasFirstDayKey, false)) return;
    BrindleSave::Save(DateTime::Today(), kFirstDayKey);
    // Written after the date, so the flag is not set before there is a date to go with it.
    BrindleSave::Save(true, kHasFirstDayKey);
}

DateTime DailyLoginHandler::GetFirstDay() {
    // Read in another time zone, the stored midnight is some hours off.
    return BrindleSave::Load(kFirstDayKey, DateTime::Today()).AddDays(0.5).Date();
}

void DailyRewardedDataContainer::Describe(Fields& fields) {
    ClaimableData::Describe(fields);
    fields.Required("rewardedInformationIcon", rewardedInformationIcon);
    fields.Required("claimedBG", claimedBG);
    fields.Required("adBG", adBG);
    fields.Required("index", index);
}

void DailyRewardedDataContainer::OnClaim() {
    // Set before the event, so listeners already find the day claimed.
    _isClaim = true;
    onValueChanged.Raise();
}

void GemDailyLoginDataSO::Describe(Fields& fields) {
    DailyRewardedDataContainer::Describe(fields);
    fields.Required("resourceSo", resourceSo);
    fields.Required("amount", amount);
}

void BoostDailyLoginDataSO::Describe(Fields& fields) {
    DailyRewardedDataContainer::Describe(fields);
    fields.Required("amount", amount);
}

void IncomeDailyLoginDataSO::Describe(Fields& fields) {
    DailyRewardedDataContainer::Describe(fields);
    fields.Required("money", money);
    fields.Required("amount", amount);
}

}  // namespace brindle
