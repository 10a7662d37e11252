#pragma once

#include <optional>

#include "engine/core/Math.hpp"

namespace brindle {

/// A box along the world's axes.
struct Extent {
    Vec3 min{0};
    Vec3 max{0};

    /// Around a sphere that travels between two points.
    static Extent Around(Vec3 from, Vec3 to, float radius) {
        return {glm::min(from, to) - radius, glm::max(from, to) + radius};
    }

    // Towns are long in z and the road in x, so height is the last to tell two things apart.
    bool Meets(const Extent& other) const {
        return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// A solid in the world: a turned box, or a sphere when it has a radius.
struct Shape {
    Vec3 center{0};
    Quat rotation = kNoRotation;
    Vec3 halfSize{0};
    float radius = 0;

    Extent GetExtent() const;
    /// Zero for a point inside.
    float DistanceTo(Vec3 point) const;
    /// How far a sphere travels along a unit direction until it touches; zero when it does from the start.
    /// A box counts as square at its edges, so a sphere that grazes one touches a little early.
    std::optional<float> Cast(Vec3 origin, Vec3 direction, float length, float castRadius) const;
};

}  // namespace brindle
