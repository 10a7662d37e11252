/*
 * Puts together the rewards of the hunt's chest and hands them to ChestManager, which grants and
 * shows them. A chest holds an amount of a currency and, depending on the kind asked for, one card
 * picked at random from those still locked. A second component opens a chest with fixed rewards
 * for trying out its looks.
 */
#include "game/rewards/chests/ChestObj.hpp"

#include <stdexcept>

#include "engine/core/Random.hpp"
#include "engine/scene/Designer.hpp"
#include "game/rewards/chests/ChestManager.hpp"

namespace brindle {
namespace {

constexpr int kTestRewardAmount = 100;

}  // namespace

void ResourceChestRewardUIData::Describe(Fields& fields) {
    fields.Required("chestRewardUIData", chestRewardUIData);
    fields.Required("resource", resource);
}

void ChestObj::Describe(Fields& fields) {
    fields.Required("chest", chest);
    fields.Required("resourceChestReward", resourceChestReward);
    fields.Required("rangerCardDatabases", rangerCardDatabases);
    fields.Required("vehicleRangerCardDatabases", vehicleRangerCardDatabases);
    fields.Required("gameRankDataBase", gameRankDataBase);
}

void ChestObj::ChestOpen(ChestRewardType kind) const {
    // Refused before any reward is built, which leaves Vehicle as the only other card kind in the
    // choice below.
    if (kind == ChestRewardType::Item) throw std::out_of_range("the hunt's chest holds no items");
    const ChestRewardUIData& display = resourceChestReward.chestRewardUIData;
    ChestRewards rewards{
        std::make_shared<ResourceChestReward>(display, *resourceChestReward.resource, display.amount)};
    if (kind != ChestRewardType::None) {
        // This is a copy, so dropping the unlocked cards leaves the designer's lists whole. If two
        // of three cards are unlocked, the third is sure to be picked.
        std::vector<CardDatabase*> cards =
            kind == ChestRewardType::Ranger ? rangerCardDatabases : vehicleRangerCardDatabases;
        std::erase_if(cards, [](const CardDatabase* card) { return card->IsUnlocked(); });
        // Leaving here grants nothing at all, not even the currency, since rewards are given only
        // through ChestManager.
        if (cards.empty()) return;
        rewards.push_back(std::make_shared<CardChestReward>(*Random::Pick(cards), *gameRankDataBase));
    }
    ChestManager::ActivateChest(*chest, std::move(rewards));
}

void TestChestReward::Describe(Fields& fields) {
    fields.Required("chestData", chestData);
    // The reward's fields are read beside chestData, not as a nested group.
    reward.Describe(fields);
}

void TestChestReward::Expose(Operations& operations) {
    operations.Add("GiveChest", this, &TestChestReward::GiveChest);
}

void TestChestReward::GiveChest() const {
    // One reward object stands in the list twice, so it is granted twice: 200 in total.
    const auto one =
        std::make_shared<ResourceChestReward>(reward.chestRewardUIData, *reward.resource, kTestRewardAmount);
    ChestManager::ActivateChest(*chestData, {one, one});
}

}  // namespace brindle
