/*
 * An item keeps its own copy of the definition's bonuses, so upgrades change that copy while the
 * definition stays the fixed base for each raise. A slot points at an item of its type and
 * switches the item's equipped flag. Both report changes through events.
 */
#include "game/rewards/inventory/InventoryItem.hpp"

#include "game/foundation/stats/StatDefinition.hpp"
#include "game/rewards/inventory/Inventory.hpp"

namespace brindle {

// The index comes from subtracting pointers into the item's own copy, so _statModifiers must stay
// declared before _profitIndex. It fits the definition's list too, as the copy keeps the order.
InventoryItem::InventoryItem(const InventoryItemDefinitionSO& definition)
    : _definition(definition),
      _statModifiers(definition.statModifiers),
      _profitIndex(FindStatModifier(_statModifiers, StatConstants::WorkerProfit) - _statModifiers.data()),
      _levelSystem(Inventory::GetItemLevelStrategy(definition.rarity), definition.Name(), /*save=*/false) {
    _levelSystem.SetLevel(1);
}

void InventoryItem::AddXP(int amount) {
    _levelSystem.AddExperience(amount);
    OnUpgraded.Raise();
}

const InventoryItemStatModifier* InventoryItem::GetPersistentStatModifier(std::string_view statName) const {
    return FindStatModifier(_definition.statModifiers, statName);
}

const InventoryItemStatModifier* InventoryItem::GetInstanceStatModifier(std::string_view statName) const {
    return FindStatModifier(_statModifiers, statName);
}

// Raises don't compound: with a base of 0.5 and a current 0.6, a percentage of 0.1 gives 0.6 +
// 0.05 = 0.65.
float InventoryItem::GetTargetProfitValue(float percentage) const {
    return UpgradeProfit() + _definition.statModifiers[_profitIndex].modifyValue * percentage;
}

void InventoryItem::SetEquipped(bool isEquipped) {
    _isEquipped = isEquipped;
    OnEquipped.Raise(isEquipped);
}

void EquipmentSlot::EquipItemToSlot(InventoryItem& item) {
    if (item.Definition().type != _slotType) return;
    // Set before Equip, so the slot already holds the item when OnEquipped is raised.
    _item = &item;
    item.Equip();
    OnItemEquipped.Raise(item);
}

InventoryItem& EquipmentSlot::RemoveItemFromSlot() {
    InventoryItem& item = *_item;
    item.Unequip();
    _item = nullptr;
    OnItemRemoved.Raise();
    return item;
}

}  // namespace brindle
