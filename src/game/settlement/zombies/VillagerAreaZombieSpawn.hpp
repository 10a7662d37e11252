#pragma once

#include <vector>

#include "engine/navigation/Crowd.hpp"
#include "engine/physics/Collider.hpp"
#include "game/hunt/zombies/Zombie.hpp"

namespace brindle {

class PoolManager;
class SettingsManager;
class VillagerAreaZombie;

/// What a kill means in one town.
struct VillagerAreaZombieSpawnContext {
    bool instantRespawn = false;
    bool dropLoot = true;

    void Describe(Fields& fields);
};

/// Keeps a town's meadows stocked with zombies: it fills them once, and then replaces each one that dies.
class VillagerAreaZombieSpawn final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(PoolManager& poolManager, SettingsManager& settingsManager);
    void OnEnable() override;
    void Update() override;

    void StartSpawn();
    void SpawnZombie();
    void DespawnZombie(VillagerAreaZombie& zombie);
    /// A point on the ground of the wander area with that index.
    Vec3 GetRandomPointInBox(int turn) const;
    /// Null when none is alive.
    VillagerAreaZombie* GetRandomZombie() const;
    const std::vector<Ref<VillagerAreaZombie>>& Zombies() const { return _zombieList; }

private:
    Routine Fill();
    void StartZombieSpawnTimer();
    void KeepApart();

    /// The wander areas. Content leaves them disabled, so that they catch no taps.
    std::vector<Ref<BoxCollider>> boxColliders;
    VillagerAreaZombieSpawnContext spawnContext;
    int zombieSpawnCount = 20;
    /// How long a killed zombie takes to be replaced.
    float respawnSeconds = 0;

    Ref<PoolManager> _poolManager;
    Ref<SettingsManager> _settingsManager;
    std::vector<Ref<VillagerAreaZombie>> _zombieList;
    Herd _herd{Zombie::kKeepApartRadius, Zombie::kEaseApartRate};
};

}  // namespace brindle
