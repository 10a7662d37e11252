/*
 * Keeps enabled colliders in the ColliderIndex and works out, from the object's pose, the world
 * shapes that it stores.
 */
#include "engine/physics/Collider.hpp"

#include "engine/physics/ColliderIndex.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void Collider::Describe(Fields& fields) {
    fields.Optional("center", center);
}

void Collider::OnEnable() {
    ColliderIndex::Get().Add(*this);
}

void Collider::OnDisable() {
    ColliderIndex::Get().Remove(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", size);
}

Shape BoxCollider::WorldShape() const {
    const Pose& pose = Self().WorldPose();
    // A mirrored object has a negative scale, but a half size must not be negative: size 2 at
    // scale -3 gives 3.
    return {WorldCenter(), pose.rotation, glm::abs(size * pose.scale) / 2.0F};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", radius);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Self().WorldPose().scale);
    // A radius of 0.5 at scales 1, -4 and 2 becomes 2.
    return {.center = WorldCenter(), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace brindle
