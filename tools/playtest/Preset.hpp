#pragma once

#include <vector>

#include "tools/playtest/Script.hpp"

namespace brindle {

class HeadlessHost;

/// Quits, changes the stored progress as if an earlier run had left it so, and launches again.
void Preset(HeadlessHost& device, const std::vector<Command>& changes);

}  // namespace brindle
