#pragma once

#include "game/rewards/chests/ChestData.hpp"
#include "game/rewards/chests/ChestRewards.hpp"

namespace brindle {

/// The one roll behind every chest of items.
class RandomChestLoot {
public:
    RandomChestLoot(const ChestData& chestData, Inventory& inventory)
        : _chestData(chestData), _inventory(inventory) {}

    /// Rolls the items and opens the chest with them.
    void GetRandomChestLoot() const;

private:
    /// Null when no entry wins, or when the winning rarity has no items.
    const InventoryItemDefinitionSO* Draw(std::vector<InventoryItemDefinitionSO*> items) const;

    const ChestData& _chestData;
    Inventory& _inventory;
};

}  // namespace brindle
