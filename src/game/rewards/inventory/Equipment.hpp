#pragma once

#include "game/foundation/stats/StatController.hpp"
#include "game/rewards/inventory/Inventory.hpp"

namespace brindle {

/// Keeps the bonuses of what is equipped on the stats that the stat manager lists. Each town's hero owns one,
/// so the bonuses come and go with the town.
class Equipment final : public Owner {
public:
    void Initialize(Inventory& inventory);

private:
    void EquipStats(InventoryItem& item) const;
    void UnequipStats(InventoryItem& item) const;

    template <class Visit>
    void ForEachBonus(const InventoryItem& item, const Visit& visit) const;

    std::vector<Ref<StatController>> _allStatControllers;
};

}  // namespace brindle
