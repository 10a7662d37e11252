#pragma once

#include "engine/core/Ref.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

class Animator;
class RigidBody;
class Zombie;

/// Throws a dead zombie's body over backwards, shrinks it away, and has it standing for the next use.
class ZombieRagdoll final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _shrink.Stop(); }

    void SetRagdollState(bool status) const;
    void ApplyRagdoll();
    void ApplyRagdollEffect(Vec3 forceDirection, float forceAmount) const;

private:
    Ref<Zombie> zombie;
    Ref<Object> root;
    Ref<RigidBody> mainRigidbody;
    Ref<Animator> animator;

    Pose _standing;
    Tween _shrink;
};

}  // namespace brindle
