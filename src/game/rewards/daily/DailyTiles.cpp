/*
 * Fills in the kinds of reward: the overrides say what a label reads and what a claim pays, while
 * the base tile decides when. Gems and money go to a currency, and boosts to the boost object.
 */
#include "game/rewards/daily/DailyTiles.hpp"

#include <fmt/format.h>

#include "engine/ui/Text.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/rewards/boost/AdsBoost.hpp"
#include "game/rewards/chests/RandomChestLoot.hpp"

namespace brindle {
namespace {

/// What the boost adds by itself to whatever it is given.
constexpr int kBoostOwnSeconds = 300;

}  // namespace

void DailyGemLogin::SetRewardInformationText() {
    rewardedInformationTMP->SetText(std::to_string(dailyRewardedData->amount));
}

void DailyGemLogin::GetRewarded() {
    dailyRewardedData->resourceSo->Increase(dailyRewardedData->amount);
    RaiseCollectEffect(ResourceType::Gem);
}

void DailyLoginBoost::Describe(Fields& fields) {
    DailyRewarded::Describe(fields);
    fields.Required("adsBoost", adsBoost);
}

void DailyLoginBoost::SetRewardInformationText() {
    rewardedInformationTMP->SetText(fmt::format("{} min. boost", dailyRewardedData->amount));
}

// The boost adds 300 seconds itself, so that much is taken off first: an amount of 10 hands over
// 10 * 60 - 300 = 300, which makes up the 600 seconds that the label promises.
void DailyLoginBoost::GetRewarded() {
    RaiseCollectEffect(ResourceType::Boost);
    adsBoost->GivePrize(dailyRewardedData->amount * 60 - kBoostOwnSeconds);
}

void DailyLoginChest::Describe(Fields& fields) {
    DailyRewarded::Describe(fields);
    fields.Required("chest", chest);
}

// Unlike the other tiles, this one raises no collect effect of its own.
void DailyLoginChest::GetRewarded() {
    RandomChestLoot(*chest, *_inventory).GetRandomChestLoot();
}

void DailyLoginIncome::Expose(Operations& operations) {
    operations.Add("SetRewardInformationTextByButton", this,
                   &DailyLoginIncome::SetRewardInformationTextByButton);
}

void DailyLoginIncome::SetRewardInformationTextByButton() const {
    rewardedInformationTMP->SetText(FormatNumber::Format(Income()));
}

void DailyLoginIncome::GetRewarded() {
    dailyRewardedData->money->Increase(Income());
    RaiseCollectEffect(ResourceType::Money);
}

// Worked out at each call, so the sum paid can differ from the label if production changed in
// between. An amount of 2 gives 120 times the income.
BigAmount DailyLoginIncome::Income() const {
    return GameFunc::GetAllProductionIncome() * dailyRewardedData->amount * 60;
}

}  // namespace brindle
