#pragma once

#include "engine/core/BigAmount.hpp"
#include "game/foundation/save/SavableDataContainer.hpp"
#include "game/settlement/serving/Order.hpp"

namespace brindle {

class SavedMembers;

struct MachineUpgradeData {
    /// Seconds for one item, before a server's stats.
    float WorkTime = 0;
    /// Paid for one item, before any multiplier.
    BigAmount Income;
    /// Of the next upgrade. Both amounts are 0 until the machine has been given its place's prices.
    BigAmount Cost;

    void Describe(Fields& fields);
    void ListSaved(SavedMembers& members);
};

struct MachinePersistentData {
    MachineUpgradeData machineUpgradeData;
    bool isUnlock = false;
    /// It is offered for unlocking: it shows its lock marker and can be tapped.
    bool isUnlockIndicator = false;
    bool isMax = false;

    void Describe(Fields& fields);
    void ListSaved(SavedMembers& members);
};

/// The saved state of one machine of one town, and the goods that it makes.
class ProductionMachineData final : public ResettableData {
public:
    Event<> OnUnlock;
    Event<int> OnLevelUp;
    /// A copy of the machine's level, for those who know only the asset.
    int Level = 1;

    void Describe(Fields& fields) override;
    void Save() override;
    void Load() override;
    void ResetData() override;

    EOrderType OrderType() const { return eOrderType; }
    MachineUpgradeData& UpgradeData() { return _persistentData.machineUpgradeData; }
    float GetWorkTime() const { return _persistentData.machineUpgradeData.WorkTime; }

    bool IsUnlocked() const { return _persistentData.isUnlock; }
    void SetIsUnlocked(bool unlocked);
    bool IsUnlockedIndicator() const { return _persistentData.isUnlockIndicator; }
    bool IsMax() const { return _persistentData.isMax; }
    void SetIsMax(bool isMax) { _persistentData.isMax = isMax; }

private:
    MachinePersistentData defaultPersistentData;
    EOrderType eOrderType = EOrderType::Water;

    MachinePersistentData _persistentData;
};

}  // namespace brindle
