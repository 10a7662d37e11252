/*
 * Hands a zombie's body from the animator to physics when it dies, and back again when it is next
 * enabled. The zombie's onDied starts the change, with one push and a delayed shrink.
 */
#include "game/hunt/zombies/ZombieRagdoll.hpp"

#include "engine/motion/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/scene/Designer.hpp"
#include "game/hunt/zombies/Zombie.hpp"

namespace brindle {
namespace {

constexpr float kDeathKick = 5;
constexpr float kShrinkSeconds = 0.25F;

}  // namespace

void ZombieRagdoll::Describe(Fields& fields) {
    fields.Required("zombie", zombie);
    fields.Required("root", root);
    fields.Optional("mainRigidbody", mainRigidbody);
    fields.Optional("animator", animator);
}

void ZombieRagdoll::OnCreate() {
    // Taken once, before a death has moved the root, so that OnEnable can return to it.
    _standing = root->LocalPose();
    zombie->onDied.Add(this, &ZombieRagdoll::ApplyRagdoll);
}

void ZombieRagdoll::OnEnable() {
    // The bodies become kinematic before the pose is restored, so physics does not pull at it.
    SetRagdollState(false);
    root->SetLocalPose(_standing);
    if (animator) animator->SetEnabled(true);
}

void ZombieRagdoll::SetRagdollState(bool status) const {
    root->ForEachInChildren<RigidBody>([&](RigidBody& body) { body.SetKinematic(!status); });
    root->ForEachInChildren<Collider>([&](Collider& collider) { collider.SetEnabled(status); });
}

void ZombieRagdoll::ApplyRagdoll() {
    ApplyRagdollEffect(-zombie->Self().Forward(), kDeathKick);
    // A corpse time of 2 seconds waits 1.75 and shrinks for 0.25, ending as the zombie is
    // disabled. A time under 0.25 waits 0.
    const float lyingSeconds = std::max(zombie->CorpseSeconds() - kShrinkSeconds, 0.0F);
    _shrink = Tween::Scale(*root, 0.0F, kShrinkSeconds).Eased(Ease::InQuad).After(lyingSeconds);
}

void ZombieRagdoll::ApplyRagdollEffect(Vec3 forceDirection, float forceAmount) const {
    // An enabled animator would keep writing its own pose over the physics.
    if (animator) animator->SetEnabled(false);
    SetRagdollState(true);
    if (mainRigidbody) mainRigidbody->AddImpulse(Direction(forceDirection) * forceAmount);
}

}  // namespace brindle
