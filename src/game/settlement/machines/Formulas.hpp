#pragma once

#include "engine/core/BigAmount.hpp"

namespace brindle {

/// What machines cost and earn. `index` is a machine's place in its town's list, from 0.
class Formulas {
public:
    static BigAmount ProductionUnlockCost(int index);
    /// The price of the first upgrade.
    static BigAmount ProductionInitCost(int index);
    static BigAmount ProductionInitIncome(int index);

    /// The value one level later.
    static BigAmount ProductionUpgradeCost(const BigAmount& cost);
    static BigAmount ProductionUpgradeIncome(const BigAmount& income);
};

}  // namespace brindle
