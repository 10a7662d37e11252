#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/visual/ModelPart.hpp"

namespace brindle {

/// Corners a, b and c, such that cross(b - a, c - a) points outwards.
using Facet = std::array<Vec3, 3>;

/// A shadow is cast by a plainer shape, which fits inside the one that is seen.
enum class Detail { Full, Shadow };

/// One copy of a part's shape, before it is placed. Some facets may have no area.
std::vector<Facet> MakeShape(const ModelPart& part, Detail detail, std::uint64_t seed);

}  // namespace brindle
