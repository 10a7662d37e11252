/*
 * Grows an upright box point by point, from corners so extreme that the first point sets both,
 * while the readers treat a box that holds nothing as having no size.
 */
#pragma once

#include <limits>
#include <span>

#include "engine/core/Math.hpp"

namespace brindle {

/// The upright box round some points. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point, float radius = 0) {
        min = glm::min(min, point - radius);
        max = glm::max(max, point + radius);
    }
    void Include(std::span<const Vec3> points) {
        for (const Vec3 point : points) Include(point);
    }

    // One axis is enough, since Include moves all three together.
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) / 2.0F; }
    float Radius() const { return glm::length(Size()) / 2; }
};

}  // namespace brindle
