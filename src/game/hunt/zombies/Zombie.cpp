/*
 * Runs a pooled enemy from its entry into the hunt until it is switched off again.
 * InitializeZombie ties it to the hunt and the vehicle, Update walks it up to the vehicle, and
 * within reach the Attack routine deals the blows. Damage that empties its health leads to Die,
 * with loot and a corpse; a stop of the vehicle too far away removes it with neither. Both endings
 * go through LeaveFight, while the unloading of the hunt just disables it.
 */
#include "game/hunt/zombies/Zombie.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Waits.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/hunt/run/ZombieHuntManager.hpp"
#include "game/hunt/screens/DamageText.hpp"
#include "game/hunt/vehicle/Vehicle.hpp"

namespace brindle {
namespace {

constexpr float kAttackSeconds = 1;
/// The share of the remaining turn that it makes in a second.
constexpr float kTurnRate = 30;
/// Where a blow lands: this far ahead, and this high.
constexpr float kArmLength = 0.6F;
constexpr float kBlowHeight = 1;
constexpr float kBloodHeight = 0.25F;
constexpr Vec3 kHitTextSpread{1.5F, 0, 0};
constexpr float kLowestVoice = 0.8F;
constexpr float kDeathVolume = 0.25F;
constexpr float kGroanVolume = 0.6F;

}  // namespace

void ZombieDataContext::Describe(Fields& fields) {
    fields.Required("zombieHeadIcon", zombieHeadIcon);
    fields.Optional("zombieName", zombieName);
    fields.Optional("bossType", bossType);
}

void Zombie::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("hitBox", hitBox);
    fields.Required("dieAudioClips", dieAudioClips);
    fields.Optional("groans", groans);
    fields.Optional("groanChance", groanChance);
    fields.Optional("distanceToDisappear", distanceToDisappear);
    fields.Optional("distanceToAttack", distanceToAttack);
    fields.Optional("moveSpeed", moveSpeed);
    fields.Optional("animSpeedMultiplier", animSpeedMultiplier);
    fields.Optional("corpseSeconds", corpseSeconds);
    fields.Required("healthAtLevelZero", healthAtLevelZero);
    fields.Required("levelsPerDamage", levelsPerDamage);
    // Attack divides by it.
    fields.Expect(levelsPerDamage > 0, "levelsPerDamage", "more than 0");
    fields.Optional("onDamaged", onDamaged);
    fields.Required("zombieDataContext", zombieDataContext);
}

void Zombie::OnEnable() {
    ListenWhileEnabled(GameEvents::OnVehicleStop, &Zombie::CheckDistance_OnVehicleStop);
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntUnLoaded, &Zombie::Disable);
}

void Zombie::InitializeZombie(ZombieHuntManager& zombieHuntManager, Vehicle& vehicle,
                              SettingsManager& settingsManager, int totalLevel, PoolManager& poolManager) {
    _zombieHuntManager = &zombieHuntManager;
    _targetVehicle = &vehicle;
    _settingsManager = &settingsManager;
    _poolManager = &poolManager;
    _totalLevel = totalLevel;
    // Level 5 with a healthAtLevelZero of 3 gives 8. Setting the health is also what makes a
    // reused zombie alive again, since OnDisable left it at 0.
    _currentHealth = _maxHealth = totalLevel + healthAtLevelZero;
    fighting.Join(_seat, *this);
    // Die switched it off at the end of the previous use.
    hitBox->SetEnabled(true);
    // Update calls this only when the reach changes, so the walking state has to be set once here.
    SetAttacking(false);
    animator->SetFloat("SpeedMultiplier", animSpeedMultiplier);
    if (!groans.empty() && Random::Value() < groanChance) {
        settingsManager.ZombieHuntPlaySound(Random::Pick(groans), kGroanVolume);
    }
}

void Zombie::Update() {
    // A wave can still add one in the frame between the leaving of the hunt and the end of its scene.
    if (!_zombieHuntManager) return Disable();
    // A corpse stays active until its delay is over, so Update still runs for it and must neither
    // walk nor attack.
    if (!IsAlive() || !_targetVehicle) return;
    // The animator's flags are touched only when the zombie crosses the limit, not each frame.
    if (const bool isInReach = DistanceToTarget() < distanceToAttack; isInReach != _isInReach) {
        SetAttacking(isInReach);
    }
    if (!_isInReach) return Approach();
    // The routine ends by itself once its condition fails. If the zombie leaves and regains reach
    // within the pause between blows, the same routine carries on, so no extra blow is struck.
    if (!_attackRoutine.IsRunning()) _attackRoutine = StartRoutine(Attack());
}

float Zombie::DistanceToTarget() const {
    return glm::distance(Position(), _targetVehicle->Position());
}

void Zombie::Approach() {
    const Vec3 target = _targetVehicle->Position();
    const Vec3 position = MoveTowards(Position(), target, moveSpeed * Clock::Delta());
    // A frame of 1/60 second gives a share of 0.5, so half of the remaining turn is made in that
    // frame and the facing eases in.
    const Quat facing =
        Slerp(Self().Rotation(), LookRotation(Flat(target - position)), Clock::Delta() * kTurnRate);
    Self().SetPosition(position);
    Self().SetRotation(facing);
}

void Zombie::SetAttacking(bool isAttacking) {
    _isInReach = isAttacking;
    animator->SetBool("Walk", !isAttacking);
    animator->SetBool("Attack", isAttacking);
}

Routine Zombie::Attack() {
    // Whole-number division: level 7 with a levelsPerDamage of 3 gives 2 + 1 = 3 damage.
    const int damage = _totalLevel / levelsPerDamage + 1;
    // Checked again after each pause, because the vehicle may have got away or been destroyed
    // meanwhile. The first blow lands without a wait.
    while (_isInReach && _targetVehicle && _targetVehicle->IsAlive()) {
        const Vec3 point = Flat(Position() + Self().Forward() * kArmLength) + kUp * kBlowHeight;
        _targetVehicle->TakeDamage({static_cast<float>(damage), point});
        co_await Seconds(kAttackSeconds);
    }
}

void Zombie::Damage(int damage) {
    // Hits on a corpse are dropped, so Die cannot run a second time in the same life.
    if (!IsAlive()) return;
    // Stops at 0: a hit of 5 on 3 health leaves 0, not -2, and the health ratio never turns
    // negative here.
    _currentHealth = std::max(_currentHealth - damage, 0);
    ShowHit(damage);
    // Raised after the health is stored and before Die, so a listener to the last blow already
    // reads a ratio of 0.
    onDamaged.Raise();
    if (!IsAlive()) Die();
}

void Zombie::ShowHit(int damage) const {
    ShowDamageText(*_poolManager, Position(), static_cast<float>(damage), kWhite, kHitTextSpread);
    _poolManager->BloodParticle().PullAt<Component>(Flat(Position()) + kUp * kBloodHeight);
}

void Zombie::Die() {
    _settingsManager->ZombieHuntPitchPlaySound(Random::Pick(dieAudioClips), Random::Range(kLowestVoice, 1.0F),
                                               kDeathVolume);
    // Otherwise a routine waiting between blows could wake up and hit the vehicle after death.
    _attackRoutine.Stop();
    hitBox->SetEnabled(false);
    _zombieHuntManager->GiveZombieLoot(Position(), _totalLevel);
    LeaveFight();
    // Both flags are cleared before onDied, because ZombieRagdoll answers that event by disabling
    // its animator.
    animator->SetBool("Attack", false);
    animator->SetBool("Walk", false);
    onDied.Raise();
    // The object stays active meanwhile, so that the body can fall and shrink; ZombieRagdoll times
    // the shrinking by the same CorpseSeconds.
    BrindleExtensions::DelayRoutine(*this, corpseSeconds, [this] { Disable(); });
}

void Zombie::LeaveFight() {
    // OnDisable leaves the seat as well, for a zombie that is switched off without coming through
    // here.
    _seat.Leave();
    _zombieHuntManager->RemoveZombie(*this);
    // Raised last, when the roster and the manager have already been told.
    onLeftFight.Raise();
}

void Zombie::CheckDistance_OnVehicleStop() {
    // The limit itself still counts as near: with 15, a zombie at exactly 15 stays and one at 15.1
    // goes. The dead are skipped because Die has already taken them out of the fight.
    if (!IsAlive() || !_targetVehicle || DistanceToTarget() <= distanceToDisappear) return;
    LeaveFight();
    Disable();
}

}  // namespace brindle
