#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Roster.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Sprite.hpp"
#include "game/foundation/camera/ISelectable.hpp"

namespace brindle {

class Animator;
class Collider;
class PoolManager;
class SettingsManager;
class Vehicle;
class ZombieHuntManager;

enum class EZombieType { Normal, MiniBoss, Boss };

/// How a zombie is shown on its indicator and on the boss's health bar.
struct ZombieDataContext {
    Sprite zombieHeadIcon;
    std::string zombieName = "Zombie";
    EZombieType bossType = EZombieType::Normal;

    void Describe(Fields& fields);
};

/// A pooled enemy of the hunt, bosses included. It walks straight at the vehicle and hits it once a second.
/// It leaves the fight exactly once, by dying or by being left behind; a dead one lies there a moment longer.
class Zombie final : public Component, public ISelectable {
public:
    Event<> onDamaged;
    Event<> onDied;
    /// It has died or vanished.
    Event<> onLeftFight;

    /// Half the distance that zombies keep from one another, with room over a head's width (0.76), since they
    /// keep walking into each other as they ease apart; and the share of an overlap that a second makes up.
    static constexpr float kKeepApartRadius = 0.45F;
    static constexpr float kEaseApartRate = 30;
    /// Those in the fight.
    static inline Roster<Zombie> fighting;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override {
        _currentHealth = 0;
        _seat.Leave();
    }

    void InitializeZombie(ZombieHuntManager& zombieHuntManager, Vehicle& vehicle,
                          SettingsManager& settingsManager, int totalLevel, PoolManager& poolManager);
    bool IsAlive() const { return _currentHealth > 0; }
    float GetHealthRatio() const {
        return static_cast<float>(_currentHealth) / static_cast<float>(_maxHealth);
    }
    const ZombieDataContext& ZombieDataCtx() const { return zombieDataContext; }
    float CorpseSeconds() const { return corpseSeconds; }

    void Damage(int damage);
    void Disable() { SetActive(false); }

    bool CanToggle() const override { return true; }
    void OnSelect() override { Damage(1); }
    void OnDeselect() override {}

private:
    void Approach();
    void SetAttacking(bool isAttacking);
    Routine Attack();
    void ShowHit(int damage) const;
    void Die();
    void LeaveFight();
    void CheckDistance_OnVehicleStop();
    float DistanceToTarget() const;

    Ref<Animator> animator;
    Ref<Collider> hitBox;
    std::vector<AudioClip> dieAudioClips;
    /// One of them announces it, with that chance.
    std::vector<AudioClip> groans;
    float groanChance = 0;
    float distanceToDisappear = 15;
    float distanceToAttack = 2;
    float moveSpeed = 1;
    float animSpeedMultiplier = 1;
    float corpseSeconds = 0;
    /// Health is the level plus this; a blow takes one more point for each so many levels.
    int healthAtLevelZero = 1;
    int levelsPerDamage = 1;
    ZombieDataContext zombieDataContext;

    Ref<ZombieHuntManager> _zombieHuntManager;
    Ref<Vehicle> _targetVehicle;
    SettingsManager* _settingsManager = nullptr;
    PoolManager* _poolManager = nullptr;
    RoutineHandle _attackRoutine;
    int _totalLevel = 0;
    int _currentHealth = 0;
    int _maxHealth = 1;
    bool _isInReach = false;
    Roster<Zombie>::Seat _seat;
};

}  // namespace brindle
