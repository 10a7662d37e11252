#pragma once

#include "game/foundation/camera/ISelectable.hpp"
#include "game/foundation/movers/MoveSystem.hpp"
#include "game/hunt/rangers/BulletZombieHunt.hpp"
#include "game/settlement/workshops/WorkshopUpgradeFeedback.hpp"
#include "game/settlement/zombies/VillagerAreaZombieSpawn.hpp"

namespace brindle {

class AudioCollection;
class QuestCounterSo;
class ResourceSO;

/// A pooled zombie that wanders outside the town's fence. A tap has the fire tower shoot at it; any bullet
/// kills it, for coins and now and then fuel.
class VillagerAreaZombie final : public Component, public ISelectable, public IBulletVictim {
public:
    static inline Event<> OnZombieSpawnRequest;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    bool CanToggle() const override { return false; }
    void OnSelect() override;
    void OnDeselect() override {}

    void InitTarget(VillagerAreaZombieSpawn& villagerAreaZombieSpawn, PoolManager& poolManager,
                    int boxColliderTurn, SettingsManager& settingsManager,
                    VillagerAreaZombieSpawnContext spawnContext);
    void Death(int moneyIncome) override;
    void SpawnBloodParticle() const;

private:
    void Patrol();
    void DropLoot(int moneyIncome) const;
    void FuelAdd() const;
    void DeActive();

    /// The fuel's popup.
    WorkshopUpgradeData workshopUpgradeData;
    ResourceSO* coin = nullptr;
    ResourceSO* fuel = nullptr;
    AudioCollection* audioCollection = nullptr;
    Ref<Animator> animator;
    Ref<Object> model;
    QuestCounterSo* questZombieKill = nullptr;
    /// Of a kill that drops loot, to find a fuel as well.
    float fuelChance = 0;

    Ref<VillagerAreaZombieSpawn> _villagerAreaZombieSpawn;
    int _boxColliderTurn = 0;
    BasicMoveSystem _basicMoveSystem;
    Ref<PoolManager> _poolManager;
    Ref<SettingsManager> _settingsManager;
    VillagerAreaZombieSpawnContext _spawnContext;
};

}  // namespace brindle
