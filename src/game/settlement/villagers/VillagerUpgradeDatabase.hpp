#pragma once

#include <vector>

#include "engine/core/BigAmount.hpp"
#include "engine/core/Color.hpp"
#include "engine/scene/Asset.hpp"

namespace brindle {

class Model;

struct VillagerUpgradeHandler {
    float incomeMultiplier = 1;
    /// Of the money burst.
    Color moneyColor;
    /// The outfit that villagers wear at this level.
    Model* material = nullptr;

    void Describe(Fields& fields);
};

struct VillagerUpgradeSpeedHandler {
    float speed = 0;

    void Describe(Fields& fields);
};

struct VillagerUpgradeTipHandler {
    /// The chance of a tip for each paid item.
    int tipPercentage = 0;
    /// A tip's size, in thirds of the average machine income.
    float tipMultiplier = 0;

    void Describe(Fields& fields);
};

/// What each villager level gives, and what it costs to leave each town. Every table is a list from level 0.
class VillagerUpgradeDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<VillagerUpgradeHandler> VillagerUpgradeDictionary;
    std::vector<VillagerUpgradeSpeedHandler> VillagerSpeedUpgradeDictionary;
    std::vector<VillagerUpgradeTipHandler> VillagerTipUpgradeDictionary;
    std::vector<BigAmount> MapNextCostDictionary;
};

}  // namespace brindle
