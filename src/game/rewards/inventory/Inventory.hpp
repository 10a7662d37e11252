#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/LaunchLocal.hpp"
#include "game/foundation/save/DataManager.hpp"
#include "game/rewards/inventory/InventoryGlobalProperties.hpp"
#include "game/rewards/inventory/InventoryItem.hpp"

namespace brindle {

/// All the equipment that the player owns, and the slots in which some of it is worn. There is one for the
/// whole run. It owns its items: whoever keeps one beyond a call holds a `Ref`.
class Inventory final : public Owner, public ISavedInventory {
public:
    Event<InventoryItem&> OnItemAdded;
    /// The item is destroyed when the handlers have run.
    Event<InventoryItem&> OnItemRemoved;
    Event<InventoryItem&> OnItemEquipped;
    Event<InventoryItem&> OnItemUnequipped;
    /// After each of the above.
    Event<> OnInventoryUpdated;

    explicit Inventory(const InventoryGlobalProperties& properties);

    static const InventoryGlobalProperties& Properties() { return **_properties; }
    static const std::vector<EInventoryItemType>& GetExistingCategories() {
        return Properties().ExistingCategories();
    }
    static const InventoryItemUpgradeDatabase& GetUpgradeDatabase() { return Properties().UpgradeDatabase(); }
    static InventoryItemLevelStrategy GetItemLevelStrategy(EInventoryItemRarity rarity);
    static std::vector<InventoryItemDefinitionSO*> GetAllExistingItems();
    /// One definition, by its name in that folder.
    static InventoryItemDefinitionSO& LoadDefinition(std::string_view name);

    int Count() const { return static_cast<int>(_items.size()); }
    /// Oldest first.
    std::vector<InventoryItem*> Items() const;
    std::vector<InventoryItem*> GetItemsByType(EInventoryItemType type) const;
    /// Equipped first, then the rarest, then the highest level.
    static std::vector<InventoryItem*> GetOrderedItemsByRarity(std::vector<InventoryItem*> items);
    std::vector<InventoryItem*> GetOrderedItemsByRarity() const { return GetOrderedItemsByRarity(Items()); }

    InventoryItem& AddItem(std::unique_ptr<InventoryItem> item);
    /// A new item of level 1.
    InventoryItem& AddItem(const InventoryItemDefinitionSO& definition);
    void RemoveItem(InventoryItem& item);

    std::map<EInventoryItemType, EquipmentSlot>& EquipmentSlots() { return _equipmentSlots; }
    /// Whatever is in the slot leaves first, even this very item, which so gets its bonuses afresh.
    void EquipItemToSlot(InventoryItem& item);
    /// The slot must hold an item.
    InventoryItem& RemoveItemFromSlot(EInventoryItemType type);

    void SaveInventory() override;
    void LoadInventory() override;

private:
    void Announce(const Event<InventoryItem&>& change, InventoryItem& item) const;

    static inline LaunchLocal<const InventoryGlobalProperties*> _properties;
    std::vector<std::unique_ptr<InventoryItem>> _items;
    std::map<EInventoryItemType, EquipmentSlot> _equipmentSlots;
};

}  // namespace brindle
