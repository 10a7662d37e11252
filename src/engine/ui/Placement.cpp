/*
 * Works out, in two dimensions, how nested elements map to the screen: an origin and two axes,
 * which already hold rotation and scale.
 */
#include "engine/ui/Placement.hpp"

namespace brindle {

Placement Placement::Of(const Pose& pose) {
    if (pose.rotation == kNoRotation) return {Vec2(pose.position), {pose.scale.x, 0}, {0, pose.scale.y}};
    return {Vec2(pose.position), Vec2(pose.rotation * kRight) * pose.scale.x,
            Vec2(pose.rotation * kUp) * pose.scale.y};
}

// Divides by the area, so the caller must rule out a flat placement first.
Vec2 Placement::Undo(Vec2 point) const {
    const Vec2 way = point - origin;
    return Vec2(way.x * up.y - way.y * up.x, right.x * way.y - right.y * way.x) / Area();
}

Placement Placement::operator*(const Placement& child) const {
    return {Apply(child.origin), right * child.right.x + up * child.right.y,
            right * child.up.x + up * child.up.y};
}

QuadCorners Placement::Corners(const Box2& box) const {
    return {Vec3(Apply(box.min), 0), Vec3(Apply({box.max.x, box.min.y}), 0), Vec3(Apply(box.max), 0),
            Vec3(Apply({box.min.x, box.max.y}), 0)};
}

// Absolute axes give the reach without mapping four corners: a box of 4 by 2 under a quarter turn
// reaches 1 sideways and 2 up.
Box2 Placement::Bounds(const Box2& box) const {
    const Vec2 center = Apply(box.Center());
    const Vec2 half = glm::abs(box.Size()) / 2.0F;
    const Vec2 extent = glm::abs(right) * half.x + glm::abs(up) * half.y;
    return {center - extent, center + extent};
}

}  // namespace brindle
