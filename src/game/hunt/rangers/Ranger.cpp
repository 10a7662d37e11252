/*
 * Each mounted ranger runs one endless routine: keep or pick a target, turn to it, fire, wait.
 * Init has to come before Start, which begins the routine only when a pool manager is set. The
 * steps share _targetZombie, which can become empty during a wait and is therefore tested again
 * before use. Bullets come from the pool and get their damage and income from the card at the
 * shot.
 */
#include "game/hunt/rangers/Ranger.hpp"

#include <array>

#include "engine/core/Random.hpp"
#include "engine/core/Waits.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/hunt/rangers/BulletZombieHunt.hpp"
#include "game/hunt/zombies/Zombie.hpp"
#include "game/rewards/cards/RangerCardDatabase.hpp"

namespace brindle {
namespace {

constexpr std::size_t kMostZombiesSensed = 10;
/// A target is kept only while it is closer than this.
constexpr float kKeepTargetDistance = 5;
constexpr float kTurnSeconds = 0.1F;
constexpr float kShotVolume = 0.5F;

}  // namespace

void Ranger::Describe(Fields& fields) {
    fields.Required("rangerCardDatabase", rangerCardDatabase);
    fields.Required("firePoint", firePoint);
    fields.Optional("sphereRadius", sphereRadius);
    fields.Required("animator", animator);
    fields.Required("fireFrequency", fireFrequency);
    fields.Required("layerMask", layerMask);
    fields.Required("fireClip", fireClip);
    fields.Expect(!fireClip.empty(), "fireClip", "at least one sound");
}

void Ranger::Init(PoolManager& poolManager, SettingsManager& settingsManager) {
    _poolManager = &poolManager;
    _settingsManager = &settingsManager;
    // Picked once, so a ranger keeps the same sound for all its shots.
    _shot = Random::Pick(fireClip);
}

void Ranger::OnEnable() {
    ListenWhileEnabled(GameEvents::OnVehicleDie, &Ranger::VehicleDie);
}

void Ranger::Start() {
    // One that is only on show was never mounted.
    if (!_poolManager) return;
    _poolManager->PuffParticle().PullGameObject().SetPosition(Position());
    StartRoutine(LifeTime());
}

std::string Ranger::Id() const {
    return rangerCardDatabase->Name();
}

Zombie* Ranger::TargetZombie() const {
    // The reference may still be set when the zombie is no longer alive, so both are checked.
    return _targetZombie && _targetZombie->IsAlive() ? _targetZombie.Get() : nullptr;
}

Routine Ranger::LifeTime() {
    while (true) {
        _targetZombie = TryGetTarget();
        co_await Rotate();
        Fire();
        // A round lasts the turn plus this wait: with a fireFrequency of 1, shots come about 1.1
        // seconds apart. Without a target the turn is skipped, and the next search follows after
        // the wait alone.
        co_await Seconds(fireFrequency);
    }
}

bool Ranger::CanCheckNewTarget() const {
    // The order matters: the range check dereferences the target, so it may run only once a living
    // one is known.
    return !TargetZombie() || IsZombieOutOfRange();
}

bool Ranger::IsZombieOutOfRange() const {
    // This is less than the default sensing radius of 8: a zombie picked at 7 gets its shot, but
    // if it is still there next round a new pick is made, while one at 3 is kept.
    return glm::distance(Position(), _targetZombie->Position()) >= kKeepTargetDistance;
}

Zombie* Ranger::GetZombie() const {
    std::array<Collider*, kMostZombiesSensed> buffer{};
    std::array<Zombie*, kMostZombiesSensed> zombies{};
    int count = 0;
    for (const Collider* collider : Physics::OverlapSphere(Position(), sphereRadius, buffer, layerMask)) {
        // Colliders without a Zombie leave no gap, so the first count entries are filled and the
        // pick below is drawn from those.
        if (auto* zombie = collider->Self().Find<Zombie>()) zombies[count++] = zombie;
    }
    return count == 0 ? nullptr : zombies[Random::Range(0, count)];
}

Routine Ranger::Rotate() {
    if (!_targetZombie) {
        animator->SetBool("Fire", false);
        co_return;
    }
    co_await Tween::Rotation(*this, LookRotation(Flat(_targetZombie->Position() - Position())), kTurnSeconds);
}

void Ranger::Fire() {
    // The routine goes on after the vehicle's death, still turning to targets, but no shot leaves
    // it.
    if (_isVehicleDie) return animator->SetBool("Fire", false);
    // The target may have gone during the turn, so the check in Rotate does not cover this step.
    if (!_targetZombie) return;
    animator->SetBool("Fire", true);
    const RangerCardData& card = rangerCardDatabase->rangerData;
    // Placed at the fire point before Init, which measures the bullet's way from where it stands.
    auto& bullet = _poolManager->BulletPool().PullAt<BulletZombieHunt>(firePoint->Position());
    bullet.Init(_targetZombie->Position(), card.damage, card.income);
    _settingsManager->ZombieHuntPlaySound(_shot, kShotVolume);
}

}  // namespace brindle
