/*
 * Moves a box under gravity and lets its corners push off level ground. Update splits the frame
 * into short steps; in each, Advance adds gravity, has MeetGround correct the speeds with impulses
 * at the corners, and only then moves and turns the box. Those impulses are per unit of mass, so
 * mass counts only in AddImpulse. A body that has been still long enough is skipped until
 * AddImpulse or SetKinematic wakes it.
 */
#include "engine/physics/RigidBody.hpp"

#include "engine/core/Clock.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

// Twice the real thing, in units a second squared: at true gravity toy figures seem to float.
constexpr float kGravity = 20;
constexpr float kGroundFriction = 0.7F;
constexpr float kLongestBodyStepSeconds = 0.01F;
constexpr int kBoxCorners = 8;
constexpr int kContactPasses = 4;
constexpr float kContactDepth = 0.01F;
constexpr float kStillSpeed = 0.25F;
constexpr float kSecondsToSleep = 0.3F;

Vec3 CornerArm(const Shape& box, int corner) {
    // Bits 1, 2 and 4 pick the side in x, y and z: corner 5 is (+, -, +).
    const auto sign = [corner](int bit) { return (corner & bit) != 0 ? 1.0F : -1.0F; };
    return box.rotation * (box.halfSize * Vec3(sign(1), sign(2), sign(4)));
}

}  // namespace

void RigidBody::Describe(Fields& fields) {
    fields.Optional("isKinematic", isKinematic);
    fields.Optional("useGravity", useGravity);
    fields.Optional("mass", mass);
    fields.Expect(mass > 0, "mass", "more than 0");
    fields.Optional("center", center);
    fields.Optional("size", size);
    fields.Optional("groundHeight", groundHeight);
    fields.Optional("tumble", tumble);
    fields.Optional("lift", lift);
}

void RigidBody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    _velocity = _spin = Vec3(0);
    _stillSeconds = 0;
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (isKinematic) return;
    const Vec3 change = impulse / mass;
    _velocity += change + kUp * (lift * glm::length(Flat(change)));
    // The axis lies level and across the kick, so the top tips the way the kick goes; a kick
    // straight up gives no spin.
    _spin += glm::cross(kUp, change) * tumble;
    _stillSeconds = 0;
}

// Once a frame and not once a physics step, so that the flight is smooth at any frame rate.
void RigidBody::Update() {
    if (isKinematic || _stillSeconds > kSecondsToSleep) return;
    const Pose pose = Self().WorldPose();
    Shape box{pose.Apply(center), pose.rotation, glm::abs(size * pose.scale) / 2.0F};
    // A frame of 0.025 seconds makes three steps; one of no length makes none, so the division by
    // steps is not reached.
    const int steps = static_cast<int>(std::ceil(Clock::Delta() / kLongestBodyStepSeconds));
    for (int step = 0; step < steps; ++step) Advance(box, Clock::Delta() / static_cast<float>(steps));
    Self().SetRotation(box.rotation);
    Self().SetPosition(box.center - box.rotation * (center * pose.scale));
}

void RigidBody::Advance(Shape& box, float seconds) {
    if (useGravity) _velocity.y -= kGravity * seconds;
    // Before the move, so that the speed gravity has just added does not sink a resting box.
    MeetGround(box);
    box.center += _velocity * seconds;
    box.rotation = glm::normalize(box.rotation + Quat(0, _spin) * box.rotation * (seconds / 2));
    box.center.y += std::max(groundHeight - box.GetExtent().min.y, 0.0F);
    const bool isStill = glm::length(_velocity) + glm::length(_spin) < kStillSpeed;
    // One faster step starts the count again, and without gravity a body never falls asleep.
    _stillSeconds = useGravity && isStill ? _stillSeconds + seconds : 0;
}

void RigidBody::MeetGround(const Shape& box) {
    // A box's inertia for a unit of mass, averaged over its axes.
    const float inertia = glm::dot(box.halfSize, box.halfSize) * 2 / 9;
    if (inertia == 0) return;
    // A push at one corner changes the speed of the others, so all eight are visited four times
    // over.
    for (int contact = 0; contact < kContactPasses * kBoxCorners; ++contact) {
        const Vec3 arm = CornerArm(box, contact % kBoxCorners);
        if (box.center.y + arm.y < groundHeight + kContactDepth) PushCorner(arm, inertia);
    }
}

void RigidBody::PushCorner(Vec3 arm, float inertia) {
    // Takes away the corner's speed against an axis, with an impulse of at most `limit`.
    const auto resist = [&](Vec3 axis, float limit) {
        const Vec3 lever = glm::cross(arm, axis);
        const float speed = -glm::dot(_velocity + glm::cross(_spin, arm), axis);
        // Part of a push goes into spin, which also moves the corner. For a unit cube (inertia
        // 1/6) with a lever of 0.5, a corner sinking at 5 needs 5 / (1 + 0.25 * 6) = 2. The lower
        // bound of 0 keeps a corner that is already leaving from being pulled back.
        const float impulse = std::clamp(speed / (1 + glm::dot(lever, lever) / inertia), 0.0F, limit);
        _velocity += axis * impulse;
        _spin += lever * (impulse / inertia);
        return impulse;
    };
    const float support = resist(kUp, std::numeric_limits<float>::max());
    // Friction works against the slide that is left after the support, and is bounded by it: a
    // corner that got no support gets no friction.
    resist(-Direction(Flat(_velocity + glm::cross(_spin, arm))), support * kGroundFriction);
}

}  // namespace brindle
