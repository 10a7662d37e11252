#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Ref.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace brindle {

class Animator;
class CameraShaker;
class Healthbar;
class IViewController;
class ParticleSystem;
class PoolManager;
class Ranger;
class SettingsManager;
class VehicleCardDatabase;
class ZombieHuntUI;

struct VehicleDamageContext {
    float damage = 0;
    Vec3 damagePoint{0};
};

/// The chosen vehicle, which rides on the carriage and faces +x. It seats the rangers and takes the zombies'
/// hits; its health is its card's, and is whole again whenever it is spawned.
class Vehicle final : public Component {
public:
    Event<> onDamage;

    void Describe(Fields& fields) override;
    void OnDestroy() override;

    void Initialize(const IViewController& viewController, PoolManager& poolManager,
                    SettingsManager& settingsManager, Healthbar& bar);
    void SetShaker(CameraShaker& shaker) { _shaker = &shaker; }

    /// From 0 to 1.
    float GetHealthRatio() const;
    bool IsAlive() const { return GetHealthRatio() > 0; }
    void TakeDamage(const VehicleDamageContext& ctx);

    int GetAvailableSlotCount() const;
    /// False, and nobody is mounted, when no slot is free.
    bool AddRangerToVehicle(const Template& rangerToAdd);
    void RemoveRangerInVehicle(std::string_view nameId);

    void CollectPrize();
    void PlaySmokeParticle() const;
    void SetWheelSpeed(float factor) const;
    Object& GetModelPivot() const { return *model->Children().at(0); }

private:
    void ShowHit(const VehicleDamageContext& ctx);
    Routine Crash();

    VehicleCardDatabase* vehicleCardDatabase = nullptr;
    Ref<Object> model;
    std::vector<Ref<ParticleSystem>> smokeParticleSystems;
    std::vector<Ref<Object>> rangerSlots;
    Ref<Animator> animator;
    Ref<ParticleSystem> crashEffect;
    Ref<ParticleSystem> fireCrashEffect;
    std::vector<AudioClip> giveDamageAudioClips;
    AudioClip explosionClip;

    Ref<ZombieHuntUI> _zombieHuntUI;
    PoolManager* _poolManager = nullptr;
    SettingsManager* _settingsManager = nullptr;
    Healthbar* _healthBar = nullptr;
    CameraShaker* _shaker = nullptr;
    /// Kept in place of the health that is left, so that an upgrade counts at once.
    float _damageTaken = 0;
    /// One for each slot; null where it is free.
    std::vector<Ranger*> _activeRangers;
    Tween _tweenDamage;
    Tween _prizeTween;
};

}  // namespace brindle
