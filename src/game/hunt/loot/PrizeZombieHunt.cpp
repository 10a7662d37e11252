/*
 * Init stores the target and the callback and starts Fly, which drops the pickup with a bounce and
 * then carries it in an arc to the vehicle. The vehicle's position is read anew each frame, so the
 * arc ends on a moving target. On arrival come the callback, the sound and CollectPrize; if the
 * vehicle is gone they are skipped, and either way the pickup is disabled.
 */
#include "game/hunt/loot/PrizeZombieHunt.hpp"

#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/hunt/vehicle/Vehicle.hpp"

namespace brindle {
namespace {

constexpr float kBounceSeconds = 0.5F;
/// It shrinks by 1 on its way.
constexpr float kJumpStartScale = 1.5F;
constexpr float kSpinDegreesPerSecond = 1400;
constexpr float kCollectVolume = 0.5F;

}  // namespace

void PrizeZombieHunt::Describe(Fields& fields) {
    fields.Optional("collectClip", collectClip);
    fields.Optional("jumpHeight", jumpHeight);
    fields.Optional("jumpDuration", jumpDuration);
}

void PrizeZombieHunt::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntUnLoaded, &PrizeZombieHunt::Disable);
}

void PrizeZombieHunt::Init(Vehicle& target, SettingsManager& settingsManager,
                           std::function<void()> onCollect) {
    _target = &target;
    _settingsManager = &settingsManager;
    _onCollect = std::move(onCollect);
    // An earlier flight leaves the pooled object turned and at a scale near 0.5, so both are reset
    // before it is shown again.
    Self().SetLocalScale(_startScale);
    Self().SetRotation(kNoRotation);
    StartRoutine(Fly());
}

Routine PrizeZombieHunt::Fly() {
    const Vec3 start = Position();
    Self().SetPosition(start + kUp);
    _tween = Tween::Y(*this, start.y, kBounceSeconds).Eased(Ease::OutBounce);
    co_await _tween;
    float elapsed = 0;
    // With a jumpDuration of 0 the loop is never entered, so the division below cannot meet a
    // zero.
    while (_target && elapsed < jumpDuration) {
        PlaceInJump(start, elapsed / jumpDuration);
        elapsed += Clock::Delta();
        co_await NextFrame();
    }
    // Asked again because the loop also ends when the vehicle disappears on the way.
    if (_target) {
        if (_onCollect) _onCollect();
        _settingsManager->ZombieHuntPlaySound(collectClip, kCollectVolume);
        _target->CollectPrize();
    }
    Disable();
}

void PrizeZombieHunt::PlaceInJump(Vec3 start, float share) {
    // The sine is 0 at both ends and 1 halfway: with a jumpHeight of 4, a share of 0.5 is the
    // midpoint lifted by 4, at a scale of 1.
    Self().SetPosition(glm::mix(start, _target->Position(), share) +
                       kUp * (std::sin(share * kPi) * jumpHeight));
    Self().SetLocalScale(Vec3(kJumpStartScale - share));
    Self().SetRotation(Self().Rotation() * FromEuler({0, kSpinDegreesPerSecond * Clock::Delta(), 0}));
}

}  // namespace brindle
