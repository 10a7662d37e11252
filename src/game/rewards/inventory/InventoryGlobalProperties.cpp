/*
 * Binds the inventory's settings to their designer fields and answers lookups in the upgrade
 * tables. A lookup outside the tables returns kNotInTable instead of throwing.
 */
#include "game/rewards/inventory/InventoryGlobalProperties.hpp"

#include "engine/scene/Designer.hpp"
#include "game/rewards/wardrobe/InventoryCategory.hpp"
#include "game/rewards/wardrobe/InventoryItemUI.hpp"
#include "game/rewards/wardrobe/InventorySlotUI.hpp"

namespace brindle {
namespace {

// Differs from a listed value of 0, so callers must test for it before they add or compare.
constexpr int kNotInTable = -1;

}  // namespace

void InventoryItemUpgradeDatabase::Describe(Fields& fields) {
    fields.Required("upgradeCosts", upgradeCosts);
    fields.Required("xpValuesByRarity", xpValuesByRarity);
    fields.Required("profitSharePerLevel", profitSharePerLevel);
}

// With three costs listed, index 2 gives the third and index 3 gives -1, as do a negative index
// and a rarity without a list. The level strategy passes level - 1, so level 1 reads index 0.
int InventoryItemUpgradeDatabase::GetUpgradeCost(EInventoryItemRarity rarity, int index) const {
    const auto costs = upgradeCosts.find(rarity);
    const bool isListed = costs != upgradeCosts.end() && index >= 0 && index < std::ssize(costs->second);
    return isListed ? costs->second[index] : kNotInTable;
}

int InventoryItemUpgradeDatabase::GetXPValueByRarity(EInventoryItemRarity rarity) const {
    const auto value = xpValuesByRarity.find(rarity);
    return value == xpValuesByRarity.end() ? kNotInTable : value->second;
}

void InventoryGlobalProperties::Describe(Fields& fields) {
    fields.Required("upgradeDatabase", upgradeDatabase);
    fields.Required("frameSpritesByRarity", frameSpritesByRarity);
    fields.Required("iconByCategories", iconByCategories);
    fields.Required("lockedSprite", lockedSprite);
    fields.Required("itemUIPrefab", itemUIPrefab);
    fields.Required("slotPrefab", slotPrefab);
    fields.Required("category", category);
    fields.Required("existingCategories", existingCategories);
}

}  // namespace brindle
