/*
 * Chooses in each frame between walking and aiming: Advance runs only when NearbyZombie finds
 * nothing, and otherwise the object stands and logs a shot whenever the countdown has run out.
 */
#include "game/settlement/gate/VillagerGatePhase.hpp"

#include <array>

#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

constexpr float kTargetDistance = 0.1F;

}  // namespace

void VillagerGatePhase::Describe(Fields& fields) {
    fields.Required("targetPoint", targetPoint);
    fields.Optional("speed", speed);
    fields.Optional("detectionRadius", detectionRadius);
    fields.Optional("fireRate", fireRate);
    fields.Required("animator", animator);
    fields.Required("zombieLayers", zombieLayers);
}

void VillagerGatePhase::Update() {
    // Counts down while walking too, so a zombie met after a long enough walk is shot at in the
    // same frame.
    _secondsToNextShot -= Clock::Delta();
    const Object* zombie = NearbyZombie();
    if (!zombie) return Advance();
    if (_secondsToNextShot > 0) return;
    Log::Info("Ateş ediyor: {}", zombie->Name());
    _secondsToNextShot = fireRate;
}

void VillagerGatePhase::Advance() {
    const Vec3 target = targetPoint->Position();
    // Measured before the step, so an arrival is noticed in the frame after the last move.
    const bool isThere = glm::distance(Position(), target) <= kTargetDistance;
    if (!isThere) Self().SetPosition(MoveTowards(Position(), target, speed * Clock::Delta()));
    // Fires once per arrival; an object moved off the point triggers it again on its return.
    if (isThere && !_hasArrived) animator->SetTrigger("OnTargetReached");
    _hasArrived = isThere;
}

const Object* VillagerGatePhase::NearbyZombie() const {
    // Room for one hit is enough, since it only matters whether a zombie is near. The one found
    // need not be the nearest.
    std::array<Collider*, 1> buffer{};
    const auto found = Physics::OverlapSphere(Position(), detectionRadius, buffer, zombieLayers);
    return found.empty() ? nullptr : &found.front()->Self();
}

}  // namespace brindle
