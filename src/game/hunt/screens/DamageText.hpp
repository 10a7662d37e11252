#pragma once

#include <optional>

#include "engine/core/Color.hpp"
#include "engine/core/Math.hpp"

namespace brindle {

class PoolManager;

/// Floats "-12" from a point of the world. Without an offset it starts where floating texts usually do.
void ShowDamageText(PoolManager& pools, Vec3 position, float damage, Color color, Vec3 spread,
                    std::optional<Vec3> offset = {});

}  // namespace brindle
