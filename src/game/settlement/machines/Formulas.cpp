#include "game/settlement/machines/Formulas.hpp"

namespace brindle {
namespace {

constexpr double kFirstUnlockCost = 5;
constexpr double kFirstUpgradeCost = 3;
constexpr double kFirstIncome = 8;
constexpr double kCostPerMachine = 50;
constexpr double kIncomePerMachine = 40;

// Single precision on purpose: both lie a hair above their decimals, which decides where a price rounds up.
constexpr float kCostPerLevel = 1.2F;
constexpr float kIncomePerLevel = 1.08F;

}  // namespace

BigAmount Formulas::ProductionUnlockCost(int index) {
    return kFirstUnlockCost * std::pow(kCostPerMachine, index);
}

BigAmount Formulas::ProductionInitCost(int index) {
    return kFirstUpgradeCost * std::pow(kCostPerMachine, index);
}

BigAmount Formulas::ProductionInitIncome(int index) {
    return kFirstIncome * std::pow(kIncomePerMachine, index);
}

BigAmount Formulas::ProductionUpgradeCost(const BigAmount& cost) {
    return (cost * kCostPerLevel).Ceiling();
}

BigAmount Formulas::ProductionUpgradeIncome(const BigAmount& income) {
    return (income * kIncomePerLevel).Ceiling();
}

}  // namespace brindle
