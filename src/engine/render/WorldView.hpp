#pragma once

#include <array>

#include "engine/visual/Bounds.hpp"
#include "engine/visual/Camera.hpp"

namespace brindle {

inline constexpr int kShadowPixels = 1536;

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// Whether a box, moved by `world`, may reach into it.
    bool Touches(const Mat4& world, Vec3 centre, Vec3 halfSize) const;
    /// Whether the box's shadow may, on its way down to the ground.
    bool TouchesShadow(const Mat4& world, Vec3 centre, Vec3 halfSize, Vec3 sunDirection) const;

private:
    std::array<Vec4, 6> _planes;
};

/// One look at the world: the eye, and a sun whose shadows cover what the eye sees.
struct WorldView {
    /// Shadows cover the ground that the camera sees.
    static WorldView OverGround(const Camera& camera);
    /// Shadows cover a subject.
    static WorldView OfSubject(const Mat4& viewProjection, Quat rotation, const Lighting& lighting,
                               const Bounds& subject);

    Mat4 viewProjection{1};
    Vec3 forward = kForward;
    Lighting lighting;
    Vec3 sunDirection = -kUp;
    Mat4 sunProjection{1};
    /// The longer side of a shadow texel, in the world.
    float shadowTexel = 0;
    /// Steps between the taps that soften a shadow's edge, as shares of the map.
    Vec2 shadowBlur{0};
};

}  // namespace brindle
