#pragma once

#include <span>

namespace brindle {

// Each rewrites one table of the villagers' upgrades by rule, from the arguments LAST BASE STEP, and leaves
// the rest of the file as it is.
int FillSpeedTable(std::span<char*> arguments);
int FillTipTable(std::span<char*> arguments);

}  // namespace brindle
