#pragma once

#include "game/foundation/save/SavableDataContainer.hpp"
#include "game/settlement/villagers/VillagerUpgradeDatabase.hpp"

namespace brindle {

class SavedMembers;

struct VillagerUpgradeListData {
    /// The income level.
    int levelOfDevelopment = 0;
    int speedOfDevelopment = 0;
    int tipOfDevelopment = 0;

    void Describe(Fields& fields);
    void ListSaved(SavedMembers& members);
};

/// The three levels that all villagers of a town share. Workshops raise them, up to the last of the income
/// table, and a move to another town resets them.
class VillagerUpgradeSo final : public ResettableData {
public:
    void Describe(Fields& fields) override;
    void Save() override;
    void Load() override;
    void ResetData() override { _villagerUpgradeData = defaultVillagerUpgradeData; }

    int LevelOfDevelopment() const { return _villagerUpgradeData.levelOfDevelopment; }
    int SpeedLevelOfDevelopment() const { return _villagerUpgradeData.speedOfDevelopment; }
    int TipLevelOfDevelopment() const { return _villagerUpgradeData.tipOfDevelopment; }

    // Each is ignored once its level is done.
    void SetLevelOfDevelopment(int level) { Set(_villagerUpgradeData.levelOfDevelopment, level); }
    void SetSpeedLevelOfDevelopment(int level) { Set(_villagerUpgradeData.speedOfDevelopment, level); }
    void SetTipLevelOfDevelopment(int level) { Set(_villagerUpgradeData.tipOfDevelopment, level); }

    bool IsDoneUpgrade() const { return IsDone(LevelOfDevelopment() + 1); }
    bool IsDoneSpeedUpgrade() const { return IsDone(SpeedLevelOfDevelopment() + 1); }
    bool IsDoneTipUpgrade() const { return IsDone(TipLevelOfDevelopment() + 1); }
    /// The level lies beyond the income table.
    bool IsDone(int level) const {
        return level >= std::ssize(villagerUpgradeDatabase->VillagerUpgradeDictionary);
    }

    // A level beyond its table has the table's last entry.
    const VillagerUpgradeHandler& GetVillagerUpgradeHandler(int level) const;
    const VillagerUpgradeSpeedHandler& GetVillagerUpgradeSpeedHandler(int level) const;
    const VillagerUpgradeTipHandler& GetVillagerUpgradeTipHandler(int level) const;
    /// The money needed to move on from the town with that index; 0 when no town has a price.
    BigAmount GetNextMapCost(int level) const;

private:
    void Set(int& current, int level) const;

    VillagerUpgradeDatabase* villagerUpgradeDatabase = nullptr;
    VillagerUpgradeListData defaultVillagerUpgradeData;

    VillagerUpgradeListData _villagerUpgradeData;
};

}  // namespace brindle
