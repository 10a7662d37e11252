#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.hpp"

namespace brindle {

using Polygon = std::vector<Vec2>;

/// Pairs up numbers.
Polygon PointsOf(std::span<const float> numbers);

Polygon Anticlockwise(Polygon polygon);

/// Replaces each corner with a curve that starts at most `radius` before it. An open line keeps its ends.
Polygon RoundCorners(const Polygon& points, float radius, bool isClosed);

/// Cuts an anticlockwise outline, which may be concave, into anticlockwise triangles.
std::vector<std::array<Vec2, 3>> Triangulate(Polygon polygon);

}  // namespace brindle
