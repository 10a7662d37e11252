/*
 * Seats rangers, counts damage and plays the vehicle's hits and death. TakeDamage adds to the
 * damage taken, from which health and IsAlive are worked out, then shows the hit and, if it was
 * the last, starts Crash, which raises OnVehicleDie when the wreck has landed. The seats in
 * _activeRangers match rangerSlots index for index, and the screen's slot-full flag follows them.
 * Initialize must come before seating or damage, and SetShaker before the first hit.
 */
#include "game/hunt/vehicle/Vehicle.hpp"

#include "engine/core/Random.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/camera/CameraShaker.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "game/hunt/rangers/Ranger.hpp"
#include "game/hunt/screens/DamageText.hpp"
#include "game/hunt/screens/Healthbar.hpp"
#include "game/hunt/screens/ZombieHuntUI.hpp"
#include "game/rewards/cards/VehicleCardDatabase.hpp"

namespace brindle {
namespace {

constexpr float kDropSeconds = 0.5F;
constexpr float kSmokingHealthRatio = 0.5F;
constexpr Color kDamageTextColor{1, 0, 0, 1};
constexpr Vec3 kDamageTextOffset{3, 0, 0};
constexpr Vec3 kDamageTextSpread{1, 0, 0};
constexpr float kLowestHitPitch = 0.8F;
constexpr float kHitVolume = 0.1F;
constexpr float kShakeSeconds = 0.1F;
constexpr float kShakeIntensity = 0.1F;
constexpr Vec3 kWobbleDegrees{1.5F, 0, 0};
constexpr float kWobbleSeconds = 0.2F;
constexpr float kExplosionVolume = 0.75F;
constexpr float kBlastHeight = 0.75F;
constexpr float kBlastSeconds = 0.25F;
constexpr float kPrizeScale = 1.1F;
constexpr float kPrizeSeconds = 0.1F;

}  // namespace

void Vehicle::Describe(Fields& fields) {
    fields.Required("vehicleCardDatabase", vehicleCardDatabase);
    fields.Required("model", model);
    fields.Optional("smokeParticleSystems", smokeParticleSystems);
    fields.Required("rangerSlots", rangerSlots);
    fields.Required("animator", animator);
    fields.Required("crashEffect", crashEffect);
    fields.Required("fireCrashEffect", fireCrashEffect);
    fields.Required("giveDamageAudioClips", giveDamageAudioClips);
    fields.Required("explosionClip", explosionClip);
    fields.Optional("onDamage", onDamage);
}

void Vehicle::Initialize(const IViewController& viewController, PoolManager& poolManager,
                         SettingsManager& settingsManager, Healthbar& bar) {
    _zombieHuntUI = viewController.GetView<ZombieHuntUI>();
    _poolManager = &poolManager;
    _settingsManager = &settingsManager;
    _healthBar = &bar;
    _activeRangers.resize(rangerSlots.size());
    bar.SetHealth(GetHealthRatio());
    model->SetLocalPosition(kUp);
    Tween::Y(*model, 0, kDropSeconds).Eased(Ease::OutBounce);
}

void Vehicle::OnDestroy() {
    // The screen outlives the vehicle and would otherwise go on reporting full slots. The
    // reference is still null if Initialize was never called.
    if (_zombieHuntUI) _zombieHuntUI->SetSlotFull(false);
}

float Vehicle::GetHealthRatio() const {
    // The floor of 1 keeps the division valid for a card without health. With 40 damage the ratio
    // is 0.6 at health 100 and 0.8 once the card reaches 200; excess damage clamps to 0.
    const auto maxHealth = static_cast<float>(std::max(vehicleCardDatabase->vehicleData.health, 1));
    return Clamp01((maxHealth - _damageTaken) / maxHealth);
}

int Vehicle::GetAvailableSlotCount() const {
    return static_cast<int>(std::count(_activeRangers.begin(), _activeRangers.end(), nullptr));
}

bool Vehicle::AddRangerToVehicle(const Template& rangerToAdd) {
    const auto seat = std::find(_activeRangers.begin(), _activeRangers.end(), nullptr);
    if (seat == _activeRangers.end()) return false;
    Object& slot = *rangerSlots[seat - _activeRangers.begin()];
    *seat = &rangerToAdd.Instantiate(&slot).Get<Ranger>();
    (*seat)->Init(*_poolManager, *_settingsManager);
    _zombieHuntUI->SetSlotFull(GetAvailableSlotCount() == 0);
    return true;
}

void Vehicle::RemoveRangerInVehicle(std::string_view nameId) {
    const auto seat = std::find_if(_activeRangers.begin(), _activeRangers.end(),
                                   [&](const Ranger* ranger) { return ranger && ranger->Id() == nameId; });
    if (seat == _activeRangers.end()) return;
    // Empties the seat before the ranger is destroyed, so that no dead pointer stays in the list.
    // If two share an id, only the first goes.
    std::exchange(*seat, nullptr)->Self().Destroy();
    _zombieHuntUI->SetSlotFull(false);
}

// At health 100 with hits of 30, the ratio goes 0.7, 0.4, 0.1, 0: the second hit starts the smoke,
// the third leaves it alone if it is still playing, the fourth starts Crash, and later ones are
// ignored.
void Vehicle::TakeDamage(const VehicleDamageContext& ctx) {
    if (!IsAlive()) return;
    _damageTaken += ctx.damage;
    onDamage.Raise();
    ShowHit(ctx);
    if (!IsAlive()) {
        StartRoutine(Crash());
    } else if (GetHealthRatio() <= kSmokingHealthRatio && !crashEffect->IsPlaying()) {
        crashEffect->Play();
    }
}

void Vehicle::ShowHit(const VehicleDamageContext& ctx) {
    ShowDamageText(*_poolManager, Position(), ctx.damage, kDamageTextColor, kDamageTextSpread,
                   kDamageTextOffset);
    _poolManager->VehicleDamageParticlePool().PullAt<ParticleSystem>(ctx.damagePoint);
    _settingsManager->ZombieHuntPitchPlaySound(Random::Pick(giveDamageAudioClips),
                                               Random::Range(kLowestHitPitch, 1.0F), kHitVolume);
    _healthBar->TweenHealth(GetHealthRatio());
    _healthBar->Show();
    _shaker->ShakeCamera(kShakeSeconds, kShakeIntensity);
    // A wobble takes 0.4 seconds out and back. Starting another midway would make the tilted pose
    // the one it returns to, so further hits leave it alone. The early return means this has to
    // stay last.
    if (_tweenDamage.IsAlive()) return;
    _tweenDamage = Tween::LocalRotation(*model, FromEuler(kWobbleDegrees), kWobbleSeconds).Cycles(2).Yoyo();
}

// Takes 0.75 seconds in all: 0.25 up, where the health bar goes, and 0.5 down.
Routine Vehicle::Crash() {
    fireCrashEffect->Play();
    _settingsManager->ZombieHuntPlaySound(explosionClip, kExplosionVolume);
    co_await Tween::LocalY(*model, kBlastHeight, kBlastSeconds);
    _healthBar->Hide();
    co_await Tween::LocalY(*model, 0, kDropSeconds).Eased(Ease::OutBounce);
    GameEvents::OnVehicleDie.Raise();
}

void Vehicle::CollectPrize() {
    // Prizes picked up within 0.2 seconds share one swell; a restart midway could leave the model
    // enlarged.
    if (!_prizeTween.IsAlive())
        _prizeTween = Tween::Scale(*model, kPrizeScale, kPrizeSeconds).Cycles(2).Yoyo();
}

void Vehicle::PlaySmokeParticle() const {
    for (const Ref<ParticleSystem>& exhaust : smokeParticleSystems) exhaust->Play();
}

void Vehicle::SetWheelSpeed(float factor) const {
    animator->SetSpeed(factor);
}

}  // namespace brindle
