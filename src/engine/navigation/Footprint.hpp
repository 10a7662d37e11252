#pragma once

#include "engine/core/Math.hpp"

namespace brindle {

/// A world point as seen from above: its x and z.
inline Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 AtHeight(Vec2 point, float height) {
    return {point.x, height, point.y};
}

inline Vec2 RightOf(Vec2 forward) {
    return {forward.y, -forward.x};
}

/// A turned rectangle on the map, grown by a radius; with no size it is a circle.
struct Footprint {
    Vec2 center{0};
    Vec2 forward{0, 1};
    Vec2 halfSize{0};
    float radius = 0;

    /// How far it reaches from its centre along the map's axes.
    Vec2 Reach() const {
        return glm::abs(RightOf(forward)) * halfSize.x + glm::abs(forward) * halfSize.y + radius;
    }

    /// Zero or less for a point inside.
    float DistanceTo(Vec2 point) const {
        const Vec2 local(glm::dot(point - center, RightOf(forward)), glm::dot(point - center, forward));
        return glm::length(glm::max(glm::abs(local) - halfSize, 0.0F)) - radius;
    }
};

}  // namespace brindle
