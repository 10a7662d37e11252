#pragma once

#include <string>

#include "game/foundation/levels/LevelSystem.hpp"
#include "game/settlement/workshops/WorkshopUpgradeDatabase.hpp"

namespace brindle {

/// The bonus line of a workshop's panel.
struct WorkshopPanelInfoTitle {
    std::string Title;
    std::string InfoValues;
};

/// What a workshop's panel shows. The workshop owns it and keeps it up to date.
struct WorkshopPanelDetail final : Owner {
    static constexpr int kMostWorkers = 5;

    std::string workshopName;
    std::string description;
    /// Bought from the start.
    bool isUnlock = false;

    /// The save key of the unlock flag.
    std::string Id;
    /// The seconds of one automatic work cycle.
    float time = 0;
    const LevelSystem* workLevelSystem = nullptr;
    const LevelSystem* autoLevelSystem = nullptr;
    const WorkshopAutoUpgrade* workshopAutoUpgrade = nullptr;
    float openCost = 0;
    WorkshopPanelInfoTitle infoTitle;
    /// Nothing more to earn or to buy.
    bool isFinished = false;

    void Describe(Fields& fields);

    bool IsUnlock() const;
    void SetIsUnlock(bool value) const;
    /// The cycle after the next auto level, which shortens it down to a floor.
    float UpgradedTime() const;
    /// Of the next auto level.
    int Cost() const { return workshopAutoUpgrade->Cost(autoLevelSystem->Level()); }
    bool IsMax() const { return autoLevelSystem->IsMaxLevel(); }
    /// Nothing more to buy: the auto level is at its top, or would only hurry work that earns nothing.
    bool IsSoldOut() const { return isFinished || IsMax(); }
    /// How many villagers can work at once.
    int WorkCapacity() const;
};

}  // namespace brindle
