/*
 * Rolls how many draws a chest gets, lets each draw pick an item by rarity, and opens the chest
 * with the winners. A draw that wins nothing adds no reward, so a chest can hold fewer items than
 * draws.
 */
#include "game/rewards/chests/RandomChestLoot.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/rewards/chests/ChestManager.hpp"

namespace brindle {

void RandomChestLoot::GetRandomChestLoot() const {
    const std::vector<InventoryItemDefinitionSO*> items = Inventory::GetAllExistingItems();
    // The upper end is not included, hence the 1 added: a range of 1 to 3 gives 1, 2 or 3 draws.
    const int draws =
        Random::Range(_chestData.itemRewardRange.front(), _chestData.itemRewardRange.back() + 1);
    Log::Info("Random Item Amount: {}", draws);

    ChestRewards rewards;
    for (int draw = 0; draw < draws; ++draw) {
        if (const InventoryItemDefinitionSO* item = Draw(items)) {
            rewards.push_back(std::make_shared<InventoryItemChestReward>(*item, _inventory));
        }
    }
    ChestManager::ActivateChest(_chestData, std::move(rewards));
}

const InventoryItemDefinitionSO* RandomChestLoot::Draw(std::vector<InventoryItemDefinitionSO*> items) const {
    for (const ChestRewardChanceContext& entry : _chestData.chanceContextList) {
        // Entries are tried in order, each with a fresh roll. With chances of 0.1 and then 0.5,
        // the second wins 0.9 times 0.5, or 45 percent of draws, and 45 percent win nothing.
        if (Random::Value() > entry.chance) continue;
        // The list is this draw's own copy, so a later draw can give the same item again.
        std::erase_if(items,
                      [&](const InventoryItemDefinitionSO* item) { return item->rarity != entry.rarity; });
        return items.empty() ? nullptr : Random::Pick(items);
    }
    return nullptr;
}

}  // namespace brindle
