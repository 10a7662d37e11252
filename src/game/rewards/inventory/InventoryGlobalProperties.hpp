#pragma once

#include <map>
#include <vector>

#include "engine/scene/Template.hpp"
#include "game/foundation/levels/LevelStrategies.hpp"
#include "game/rewards/inventory/InventoryItemDefinitionSO.hpp"

namespace brindle {

class InventoryCategory;
class InventoryItemUI;
class InventorySlotUI;

/// What item levels cost and what fed items give. A question that the tables do not cover gives -1.
class InventoryItemUpgradeDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The experience from level `index` + 1 to the next.
    int GetUpgradeCost(EInventoryItemRarity rarity, int index) const;
    /// The experience for each level of a fed item.
    int GetXPValueByRarity(EInventoryItemRarity rarity) const;
    /// What each level gained adds to an item's profit, as a share of its profit modifier.
    float ProfitSharePerLevel() const { return profitSharePerLevel; }

private:
    std::map<EInventoryItemRarity, std::vector<int>> upgradeCosts;
    std::map<EInventoryItemRarity, int> xpValuesByRarity;
    float profitSharePerLevel = 0;
};

class InventoryItemLevelStrategy final : public ILevelStrategy {
public:
    InventoryItemLevelStrategy(EInventoryItemRarity rarity, int maxLevel,
                               const InventoryItemUpgradeDatabase& upgradeDatabase)
        : _rarity(rarity), _upgradeDatabase(upgradeDatabase), _maxLevel(maxLevel) {}

    int GetExperienceForNextLevel(int level) const override {
        return _upgradeDatabase.GetUpgradeCost(_rarity, level - 1);
    }
    bool IsMaxLevel(int level) const override { return level >= _maxLevel; }
    float GetMaxLevelRatio(int level) const override {
        return static_cast<float>(level) / static_cast<float>(_maxLevel);
    }

private:
    EInventoryItemRarity _rarity;
    const InventoryItemUpgradeDatabase& _upgradeDatabase;
    int _maxLevel;
};

/// The inventory's settings, and the pictures and templates that its screens share.
class InventoryGlobalProperties final : public Asset {
public:
    void Describe(Fields& fields) override;

    const InventoryItemUpgradeDatabase& UpgradeDatabase() const { return *upgradeDatabase; }
    const std::vector<EInventoryItemType>& ExistingCategories() const { return existingCategories; }

    Sprite GetFrameByRarity(EInventoryItemRarity rarity) const { return frameSpritesByRarity.at(rarity); }
    Sprite GetCategoryIconByType(EInventoryItemType type) const { return iconByCategories.at(type); }
    Sprite LockedSprite() const { return lockedSprite; }
    const TemplateOf<InventoryItemUI>& ItemUIPrefab() const { return itemUIPrefab; }
    const TemplateOf<InventorySlotUI>& SlotPrefab() const { return slotPrefab; }
    const TemplateOf<InventoryCategory>& CategoryPrefab() const { return category; }

private:
    InventoryItemUpgradeDatabase* upgradeDatabase = nullptr;
    std::map<EInventoryItemRarity, Sprite> frameSpritesByRarity;
    std::map<EInventoryItemType, Sprite> iconByCategories;
    Sprite lockedSprite;
    TemplateOf<InventoryItemUI> itemUIPrefab;
    TemplateOf<InventorySlotUI> slotPrefab;
    TemplateOf<InventoryCategory> category;
    /// The types that have a slot.
    std::vector<EInventoryItemType> existingCategories;
};

}  // namespace brindle
