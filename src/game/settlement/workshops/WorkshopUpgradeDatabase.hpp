#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.hpp"

namespace brindle {

enum class WorkshopType { Radio, Loot, Gym, Bar, Tower, Fuel, FrontRadio };

/// A kind of workshop's work levels: level L needs `baseValue` + L x `factor` experience.
struct WorkshopUpgrade {
    WorkshopType workshopType = WorkshopType::Radio;
    int baseValue = 0;
    int factor = 0;
    int maxLevel = 0;

    void Describe(Fields& fields);
};

/// The auto levels that a town's workshops buy with coins.
struct WorkshopAutoUpgrade {
    int baseValueCost = 0;
    int factorCost = 0;
    int maxLevel = 0;
    /// The auto level at which each worker slot opens.
    std::vector<int> slotPrizes;

    void Describe(Fields& fields);
    int Cost(int level) const { return baseValueCost + level * factorCost; }
};

/// The tuning of one town's workshops.
struct LevelUpgradeData {
    std::string levelName;
    /// What any of them costs to unlock.
    float baseOpenCost = 0;
    WorkshopAutoUpgrade autoUpgrade;
    std::vector<WorkshopUpgrade> workshopUpgrade;

    void Describe(Fields& fields);
    /// All zeros for a kind that the town does not tune.
    WorkshopUpgrade GetWorkshopUpgrade(WorkshopType type) const;
    /// One more than the top level of the town's radio.
    int VillagerLimit() const;
};

/// The workshops' tuning for every town, in the order of play.
class WorkshopUpgradeDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<LevelUpgradeData> levelUpgrade;
};

}  // namespace brindle
