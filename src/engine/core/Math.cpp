/*
 * Compares floats and handles directions and rotations, with guards where a division or an angle
 * would break down near zero or straight up.
 */
#include "engine/core/Math.hpp"

#include <limits>

namespace brindle {
namespace {

constexpr float kRelativeTolerance = 1e-6F;
// Near zero the relative tolerance vanishes; without this one, 0 would not even equal 0 under the
// strict comparison.
constexpr float kAbsoluteTolerance = 8 * std::numeric_limits<float>::denorm_min();
constexpr float kShortestDirection = 1e-5F;
constexpr float kStraightUpSine = 0.999999F;

}  // namespace

bool Approximately(float a, float b) {
    const float larger = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(kRelativeTolerance * larger, kAbsoluteTolerance);
}

Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxDistance) {
    const float distance = glm::distance(from, target);
    // The test for zero matters when `maxDistance` is negative: it keeps the division below from
    // dividing by zero.
    if (distance <= maxDistance || distance == 0) return target;
    return from + (target - from) * (maxDistance / distance);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
           glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is the turned forward axis, and a positive pitch lowers it, hence the
    // minus. Rounding can push the sine past 1, where `asin` gives NaN.
    const float sine = std::clamp(-axes[2].y, -1.0F, 1.0F);
    const float pitch = std::asin(sine);
    // Looking straight up or down, yaw and roll are the same turn; it all goes to the yaw.
    if (std::abs(sine) > kStraightUpSine) {
        return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    }
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward) {
    const Vec3 direction = Direction(forward);
    const Quat yaw = glm::angleAxis(std::atan2(direction.x, direction.z), kUp);
    if (direction.y == 0) return yaw;
    // Looking along (0, 1, 1) gives a pitch of -45 degrees.
    return yaw * glm::angleAxis(-std::asin(std::clamp(direction.y, -1.0F, 1.0F)), kRight);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace brindle
