#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace brindle {

class Animator;
class PoolManager;
class RangerCardDatabase;
class SettingsManager;
class Zombie;

/// A gunner on the vehicle. It picks a zombie in range at random, stays with it while it is close, and fires
/// with the damage that its card has at that moment.
class Ranger final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { CancelLifeTime(); }

    void Init(PoolManager& poolManager, SettingsManager& settingsManager);
    /// Its card's name.
    std::string Id() const;
    Zombie* TargetZombie() const;
    void CancelLifeTime() { StopAllRoutines(); }

private:
    Routine LifeTime();
    Zombie* TryGetTarget() const { return CanCheckNewTarget() ? GetZombie() : TargetZombie(); }
    bool CanCheckNewTarget() const;
    bool IsZombieOutOfRange() const;
    Zombie* GetZombie() const;
    Routine Rotate();
    void Fire();
    void VehicleDie() { _isVehicleDie = true; }

    RangerCardDatabase* rangerCardDatabase = nullptr;
    Ref<Object> firePoint;
    float sphereRadius = 8;
    Ref<Animator> animator;
    /// Seconds from a shot until it turns to the next.
    float fireFrequency = 0;
    LayerMask layerMask;
    std::vector<AudioClip> fireClip;

    PoolManager* _poolManager = nullptr;
    SettingsManager* _settingsManager = nullptr;
    Ref<Zombie> _targetZombie;
    AudioClip _shot;
    bool _isVehicleDie = false;
};

}  // namespace brindle
