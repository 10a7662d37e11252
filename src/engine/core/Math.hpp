#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// World space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace brindle {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// The vector without its height.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// Equal within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// A unit vector, or zero for a vector too short to have a direction.
Vec3 Direction(Vec3 vector);

/// A step of at most `maxDistance` that never passes the target.
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxDistance);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

/// The upright rotation whose forward axis points along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward);

/// The shortest turn between two rotations, with `t` held to 0..1.
Quat Slerp(Quat from, Quat to, float t);

}  // namespace brindle
