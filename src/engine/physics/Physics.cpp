/*
 * Answers queries by letting ColliderIndex pick candidates by extent and layer, then testing each
 * exact shape.
 */
#include "engine/physics/Physics.hpp"

#include "engine/physics/ColliderIndex.hpp"

namespace brindle {

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    const Vec3 unit = Direction(direction);
    const Extent reach = Extent::Around(origin, origin + unit * length, 0);
    std::optional<RayHit> nearest;
    ColliderIndex::Get().ForEachNear(reach, layers, [&](Collider& collider, const Shape& shape) {
        // Each hit shortens the ray for the rest, so a later one can only be as near or nearer. A
        // miss and a start inside the shape both come out as 0 and are skipped.
        const float distance = shape.Cast(origin, unit, nearest ? nearest->distance : length, 0).value_or(0);
        if (distance > 0) nearest = RayHit{&collider, origin + unit * distance, distance};
    });
    return nearest;
}

std::span<Collider*> Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer,
                                            LayerMask layers) {
    const Extent reach = Extent::Around(center, center, radius);
    std::size_t count = 0;
    ColliderIndex::Get().ForEachNear(reach, layers, [&](Collider& collider, const Shape& shape) {
        // A full buffer keeps the first ones found, which need not be the nearest.
        if (count < buffer.size() && shape.DistanceTo(center) <= radius) buffer[count++] = &collider;
    });
    return buffer.first(count);
}

}  // namespace brindle
