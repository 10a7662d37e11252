#pragma once

#include "engine/physics/Shape.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

/// Lets its object fly, tumble and come to rest like a box on level ground; it meets nothing else. While it
/// is kinematic it leaves the object alone. Whoever reuses the object puts its pose back.
class RigidBody final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// Either way the body starts from rest.
    void SetKinematic(bool kinematic);

    /// A kick, which also tips the body over in its direction. A kinematic body ignores it.
    void AddImpulse(Vec3 impulse);

private:
    void Advance(Shape& box, float seconds);
    void MeetGround(const Shape& box);
    void PushCorner(Vec3 arm, float inertia);

    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    /// The box, in the object's own space.
    Vec3 center{0};
    Vec3 size{1};
    float groundHeight = 0;
    /// Radians a second of spin, and units a second upwards, for each unit a second that a kick adds
    /// sideways.
    float tumble = 1;
    float lift = 0;

    Vec3 _velocity{0};
    Vec3 _spin{0};
    float _stillSeconds = 0;
};

}  // namespace brindle
