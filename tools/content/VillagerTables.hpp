#pragma once

#include <span>
#include <string>

namespace brindle {

/// How a table of the villagers' upgrades is filled: every level from 0 to `last`, from a whole-number base
/// and a step.
struct TableRule {
    int last = 0;
    int base = 0;
    float step = 0;

    float At(int level) const { return static_cast<float>(base) + static_cast<float>(level) * step; }
};

/// From the arguments LAST BASE STEP; throws for anything else.
TableRule ReadTableRule(std::span<char*> arguments);

// Each rewrites one table of the villagers' upgrades and leaves the rest of the text as it is.
std::string FillSpeedTable(std::string upgrades, const TableRule& rule);
std::string FillTipTable(std::string upgrades, const TableRule& rule);

/// Fills one table of the game's own file by the rule in the arguments.
int RewriteVillagerTable(std::string (*fill)(std::string, const TableRule&), std::span<char*> arguments);

}  // namespace brindle
