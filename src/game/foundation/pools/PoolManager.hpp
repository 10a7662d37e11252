/*
 * Holds the pools as plain fields that content fills through `Describe`, and hands out references
 * to them. `OnCreate` has to run before the first pull, because until then the entries have
 * settings but no instances.
 */
#pragma once

#include <string>
#include <vector>

#include "game/foundation/pools/PoolData.hpp"

namespace brindle {

/// Owns every pool of the game, each under a parent object of its own, for the whole run.
class PoolManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    // The four lists are the manager's own, not copies. An entry added after `OnCreate` has no
    // pool until `CreatePool` is called on it.
    std::vector<PoolData>& ZombiePools() { return zombiePools; }
    std::vector<PoolData>& ZombieBoosPools() { return zombieBossPools; }
    std::vector<PoolData>& VillagerZombiePools() { return villagerAreaZombiePools; }
    std::vector<PoolData>& PrizeZombieHuntPool() { return prizeZombieHuntPools; }

    // A single pool is returned even when content leaves it out; `HasTemplate` tells whether it
    // can be pulled from.
    PoolData& BulletPool() { return bulletPool; }
    PoolData& BulletMissile() { return bulletMissile; }
    PoolData& BloodParticle() { return bloodParticlePool; }
    PoolData& MoneyParticle() { return moneyBlastPool; }
    PoolData& UpgradeVillagerParticle() { return upgradeVillagerParticle; }
    PoolData& PuffParticle() { return puffParticle; }
    PoolData& CoinParticle() { return coinBlastPool; }
    PoolData& WorkShopUpgradeParticle() { return workshkopUpgrade; }
    PoolData& SleepCoin() { return sleepCoin; }
    PoolData& TipBox() { return tipBoxPools; }
    PoolData& FloatingTextPool() { return floatingTextPool; }
    PoolData& VehicleDamageParticlePool() { return vehicleDamageParticle; }

    // The parents of these pools sit under `rectTransform` and not under the manager's object.
    PoolData& UIMoneyParticle() { return uiMoney; }
    PoolData& UICoinParticle() { return uiCoin; }
    PoolData& UIStarParticle() { return uiStar; }
    PoolData& UIGemParticle() { return uiGem; }
    PoolData& WorkshopPanelExperienceFeedback() { return workshopPanelExperienceFeedback; }
    PoolData& LootUIPool() { return lootUI; }
    PoolData& AnimatedImagePool() { return animatedImage; }

private:
    // Chooses the object that a pool's parent hangs from: the manager's own for `World`,
    // `rectTransform` for `Interface`.
    enum class Space { World, Interface };

    /// Calls `visit(field's name, pool or list of pools, parent's name, space)`, in order of creation.
    template <class Visit>
    void ForEachPool(const Visit& visit);
    void Create(PoolData& pool, const std::string& name, Space space);
    // Applies the single-pool version to each entry, with the entry's index added to the name.
    void Create(std::vector<PoolData>& pools, const std::string& name, Space space);

    std::string description;
    // May be unset as long as content has no interface pool.
    Ref<Object> rectTransform;
    std::vector<PoolData> zombiePools, zombieBossPools, villagerAreaZombiePools, prizeZombieHuntPools;
    PoolData bulletPool, bulletMissile, bloodParticlePool, moneyBlastPool, upgradeVillagerParticle,
        puffParticle, coinBlastPool, workshkopUpgrade, sleepCoin, tipBoxPools, floatingTextPool,
        vehicleDamageParticle;
    // These need `rectTransform`, so a new field here must be visited with `Space::Interface`.
    PoolData uiMoney, uiCoin, uiStar, uiGem, workshopPanelExperienceFeedback, lootUI, animatedImage;
};

}  // namespace brindle
