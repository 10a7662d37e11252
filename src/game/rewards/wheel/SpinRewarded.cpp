/*
 * Gives out the prizes of a wheel's sectors: chest loot, more free spins or an amount of a
 * currency. The base class reads the shared amount and writes it on the label, and the derived
 * classes decide in ClaimRewarded what the winner gets. Currency prizes take their size from the
 * virtual Prize, which the money prize works out from the current income at the time of the call.
 */
#include "game/rewards/wheel/SpinRewarded.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/rewards/chests/RandomChestLoot.hpp"
#include "game/rewards/wheel/SpinDataSO.hpp"

namespace brindle {

void SpinRewarded::Describe(Fields& fields) {
    fields.Optional("amount", amount);
    // Looked up first to serve as the default, which a label named in the fields replaces.
    rewardedCountTMP = Self().FindInChildren<Text>();
    fields.Optional("rewardedCountTMP", rewardedCountTMP);
}

void SpinRewarded::SetRewardedCountText() const {
    rewardedCountTMP->SetText(std::to_string(amount));
}

void SpinRewardedChest::Describe(Fields& fields) {
    SpinRewarded::Describe(fields);
    fields.Required("chestData", chestData);
}

void SpinRewardedChest::ClaimRewarded(Vec2 /*pos*/) {
    RandomChestLoot(*chestData, *_inventory).GetRandomChestLoot();
}

void SpinRewardedFreeCount::Describe(Fields& fields) {
    SpinRewarded::Describe(fields);
    fields.Required("spinData", spinData);
}

void SpinRewardedFreeCount::ClaimRewarded(Vec2 /*pos*/) {
    // Goes through SetFreeCount so that whoever listens to the count hears of the new spins.
    spinData->SetFreeCount(spinData->FreeCount() + amount);
}

void SpinRewardedResource::Describe(Fields& fields) {
    SpinRewarded::Describe(fields);
    fields.Required("resource", resource);
    fields.Optional("boostMark", boostMark);
}

void SpinRewardedResource::OnEnable() {
    // The mark is optional, and ShowBoost uses it unchecked, so nothing may call that without this
    // test.
    if (!boostMark) return;
    ListenWhileEnabled(resource->OnMultiplierChanged, &SpinRewardedResource::ShowBoost);
    // The event tells only of later changes, so the present multiplier is shown at once.
    ShowBoost();
}

void SpinRewardedResource::ShowBoost() const {
    // A currency that takes no boosts counts as multiplied by 1, which hides the mark.
    const int multiplier = resource->TakesBoosts() ? resource->GetIncomeMultiplier() : 1;
    boostMark->SetActive(multiplier > 1);
    boostMark->FindInChildren<Text>()->SetText("x" + std::to_string(multiplier));
}

void SpinRewardedResource::ClaimRewarded(Vec2 pos) {
    GameEvents::OnCollectEffect.Raise(resource->GetResourceType(), pos, kRewardIconCount);
    resource->Increase(Prize());
}

void SpinRewardedResourceMoney::Expose(Operations& operations) {
    operations.Add("SetRewardedCountTextByButton", this,
                   &SpinRewardedResourceMoney::SetRewardedCountTextByButton);
}

void SpinRewardedResourceMoney::SetRewardedCountTextByButton() const {
    rewardedCountTMP->SetText(FormatNumber::Format(Prize()));
}

BigAmount SpinRewardedResourceMoney::Prize() const {
    // The amount is in minutes and the income is taken per second: an income of 10 and an amount
    // of 5 give 10 * 5 * 60 = 3000.
    return GameFunc::GetAllProductionIncome() * amount * 60;
}

}  // namespace brindle
