#pragma once

#include "engine/scene/Transform.hpp"
#include "engine/ui/QuadList.hpp"

namespace brindle {

/// Maps an element's own units to the screen's.
struct Placement {
    Vec2 origin{0};
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    /// The pose as seen from the front.
    static Placement Of(const Pose& pose);

    Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// The inverse of `Apply`, unless it is flat.
    Vec2 Undo(Vec2 point) const;
    /// Scaled to nothing.
    bool IsFlat() const { return Area() == 0; }
    float Area() const { return right.x * up.y - right.y * up.x; }

    Placement operator*(const Placement& child) const;
    QuadCorners Corners(const Box2& box) const;
    Box2 Bounds(const Box2& box) const;
};

/// What two boxes share; see `IsEmpty`.
inline Box2 Overlap(const Box2& a, const Box2& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// A line or a point is not empty.
inline bool IsEmpty(const Box2& box) {
    return box.min.x > box.max.x || box.min.y > box.max.y;
}

inline Box2 Grown(const Box2& box, float margin) {
    return {box.min - margin, box.max + margin};
}

}  // namespace brindle
