/*
 * Measures solids against points, rays and travelling spheres. Cast moves the ray into the shape's
 * own space and grows the shape by the travelling sphere's radius, so that only a point has to be
 * cast. One formula serves boxes and spheres in GetExtent and DistanceTo, because the part that a
 * shape lacks is zero.
 */
#include "engine/physics/Shape.hpp"

namespace brindle {
namespace {

std::optional<float> CastAtSphere(Vec3 origin, Vec3 direction, float length, float radius) {
    if (glm::dot(origin, origin) <= radius * radius) return 0.0F;
    const float nearest = -glm::dot(origin, direction);
    // The point of the line closest to the centre. From (-5, 0.6, 0) along x at radius 1, nearest
    // is 5, the miss is 0.6 long, and the hit comes at 5 - 0.8 = 4.2.
    const Vec3 miss = origin + direction * nearest;
    const float depthSquared = radius * radius - glm::dot(miss, miss);
    if (nearest < 0 || depthSquared < 0) return {};
    const float distance = nearest - std::sqrt(depthSquared);
    if (distance > length) return {};
    return distance;
}

std::optional<float> CastAtBox(Vec3 origin, Vec3 direction, float length, Vec3 halfSize) {
    float enter = 0;
    float leave = length;
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // A ray parallel to these faces never crosses them, so it is either between them all the
        // way or misses; dividing would fail here.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis]) return {};
            continue;
        }
        // The face by which the ray leaves; the opposite one lets it in. The ray is inside the box
        // only while it is between all three pairs, and a start inside leaves enter at 0.
        const float face = std::copysign(halfSize[axis], direction[axis]);
        enter = std::max(enter, (-face - origin[axis]) / direction[axis]);
        leave = std::min(leave, (face - origin[axis]) / direction[axis]);
    }
    if (enter > leave) return {};
    return enter;
}

}  // namespace

Extent Shape::GetExtent() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach(radius);
    for (int axis = 0; axis < Vec3::length(); ++axis) reach += glm::abs(axes[axis]) * halfSize[axis];
    return {center - reach, center + reach};
}

float Shape::DistanceTo(Vec3 point) const {
    const Vec3 outside = glm::max(glm::abs(glm::conjugate(rotation) * (point - center)) - halfSize, 0.0F);
    return std::max(glm::length(outside) - radius, 0.0F);
}

std::optional<float> Shape::Cast(Vec3 origin, Vec3 direction, float length, float castRadius) const {
    if (radius > 0) return CastAtSphere(origin - center, direction, length, radius + castRadius);
    const Quat undo = glm::conjugate(rotation);
    return CastAtBox(undo * (origin - center), undo * direction, length, halfSize + castRadius);
}

}  // namespace brindle
