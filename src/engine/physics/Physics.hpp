#pragma once

#include <optional>
#include <span>

#include "engine/physics/Collider.hpp"

namespace brindle {

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    float distance = 0;
};

/// Questions about the enabled colliders, as they stand at the moment of asking. None allocates.
class Physics {
public:
    /// Longer than any scene.
    static constexpr float kUnlimited = 1e6F;

    /// The nearest collider along a ray. One that holds the origin, such as the caster's own, is passed over.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length = kUnlimited,
                                         LayerMask layers = {});

    /// Puts the colliders that touch a sphere into `buffer`, as many as fit, and returns the filled part.
    static std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer,
                                              LayerMask layers = {});
};

}  // namespace brindle
