/*
 * Turns worn items into stat modifiers. Initialize applies what is already equipped, then the
 * inventory's events add or remove modifiers, both through ForEachBonus. The item itself is the
 * modifiers' source, which ties a removal to what was added.
 */
#include "game/rewards/inventory/Equipment.hpp"

#include "engine/core/Log.hpp"
#include "game/foundation/stats/StatManager.hpp"

namespace brindle {
namespace {

std::string ChangeText(const InventoryItemStatModifier& bonus, const Stat& stat) {
    const std::string amount =
        bonus.isPercentage ? fmt::format("by {}%", bonus.modifyValue) : fmt::format("{}", bonus.modifyValue);
    return fmt::format("{} {}, Value is now {:.1f}", stat.Definition().Name(), amount, stat.Value());
}

}  // namespace

void Equipment::Initialize(Inventory& inventory) {
    _allStatControllers = StatManager::GetAllStatControllers();
    // Items equipped earlier raise no new event for this listener, so they are applied by hand
    // before it subscribes.
    for (InventoryItem* item : inventory.Items()) {
        if (item->IsEquipped()) EquipStats(*item);
    }
    inventory.OnItemEquipped.Add(this, &Equipment::EquipStats);
    inventory.OnItemUnequipped.Add(this, &Equipment::UnequipStats);
}

// Visits a bonus once for each controller that has a stat of that name; a bonus that no controller
// knows is skipped.
template <class Visit>
void Equipment::ForEachBonus(const InventoryItem& item, const Visit& visit) const {
    for (const InventoryItemStatModifier& bonus : item.StatModifiers()) {
        for (const Ref<StatController>& controller : _allStatControllers) {
            if (Stat* stat = controller->GetStat(bonus.statDefinition->Name())) visit(bonus, *stat);
        }
    }
}

void Equipment::EquipStats(InventoryItem& item) const {
    const IStatSource& source = item;
    ForEachBonus(item, [&](const InventoryItemStatModifier& bonus, Stat& stat) {
        stat.AddModifier({source, bonus.modifyValue, bonus.operationType, bonus.isPercentage, false});
        // Logged after the change, so the text shows the new value.
        Log::Warning("Added stats: {}", ChangeText(bonus, stat));
    });
}

void Equipment::UnequipStats(InventoryItem& item) const {
    const IStatSource& source = item;
    ForEachBonus(item, [&](const InventoryItemStatModifier& bonus, Stat& stat) {
        stat.RemoveModifier(source);
        Log::Info("Removed stats: {}", ChangeText(bonus, stat));
    });
}

}  // namespace brindle
