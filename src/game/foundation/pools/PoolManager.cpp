/*
 * Reads the pools from content and builds them at creation. `ForEachPool` lists the fields once,
 * and `Describe` and `OnCreate` each pass it a visitor, so both cover the same pools. `Create`
 * then finds or makes a parent object for each pool that has a template and lets `PoolData` fill
 * it.
 */
#include "game/foundation/pools/PoolManager.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

// A pool missing from this list would be neither read from content nor created. The parent names
// also serve to find objects that already exist under the manager, so renaming one here stops it
// from matching.
template <class Visit>
void PoolManager::ForEachPool(const Visit& visit) {
    visit("zombiePools", zombiePools, "Zombie Pool", Space::World);
    visit("zombieBossPools", zombieBossPools, "Zombie Boss Pool", Space::World);
    visit("villagerAreaZombiePools", villagerAreaZombiePools, "VillagerAreaZombiePool", Space::World);
    visit("prizeZombieHuntPools", prizeZombieHuntPools, "PrizeZombieHuntPools", Space::World);
    visit("bulletPool", bulletPool, "Bullet Pool", Space::World);
    visit("bulletMissile", bulletMissile, "Bullet Missile", Space::World);
    visit("bloodParticlePool", bloodParticlePool, "BloodParticle Pool", Space::World);
    visit("moneyBlastPool", moneyBlastPool, "MoneyParticle Pool", Space::World);
    visit("upgradeVillagerParticle", upgradeVillagerParticle, "UpdateVillagerParticle Pool", Space::World);
    visit("puffParticle", puffParticle, "Puff Particle Pool", Space::World);
    visit("coinBlastPool", coinBlastPool, "CoinParticle Pool", Space::World);
    visit("workshkopUpgrade", workshkopUpgrade, "WorkShopUpgrade Particle Pool", Space::World);
    visit("sleepCoin", sleepCoin, "Sleep Coin Pool", Space::World);
    visit("tipBoxPools", tipBoxPools, "Tip Box Pool", Space::World);
    visit("floatingTextPool", floatingTextPool, "Floating Text Pool", Space::World);
    visit("uiMoney", uiMoney, "UI money Particle Pool", Space::Interface);
    visit("uiCoin", uiCoin, "UI coin Particle Pool", Space::Interface);
    visit("uiStar", uiStar, "UI star Particle Pool", Space::Interface);
    visit("uiGem", uiGem, "UI gem Particle Pool", Space::Interface);
    visit("workshopPanelExperienceFeedback", workshopPanelExperienceFeedback,
          "Workshop Panel Experience Feedback", Space::Interface);
    visit("lootUI", lootUI, "Loot UI Pool", Space::Interface);
    visit("animatedImage", animatedImage, "Animated Image Pool", Space::Interface);
    visit("vehicleDamageParticle", vehicleDamageParticle, "Vehicle Damage Particle Pool", Space::World);
}

void PoolManager::Describe(Fields& fields) {
    fields.Optional("description", description);
    fields.Optional("rectTransform", rectTransform);
    ForEachPool([&](std::string_view field, auto& pool, const char*, Space space) {
        fields.Optional(field, pool);
        // Content without interface pools may leave `rectTransform` out; the first such pool it
        // does contain makes it required.
        if (space == Space::Interface && fields.Has(field)) {
            fields.Expect(fields.Has("rectTransform"), "rectTransform", "set, for the interface's pools");
        }
    });
}

void PoolManager::OnCreate() {
    // `auto&` lets overload resolution pick the `Create` for a single pool or the one for a list.
    ForEachPool(
        [&](std::string_view, auto& pool, const char* name, Space space) { Create(pool, name, space); });
}

void PoolManager::Create(PoolData& pool, const std::string& name, Space space) {
    // No parent object is made for such a pool, and pulling from it later throws.
    if (!pool.HasTemplate()) return;
    // The dereference relies on the expectation in `Describe`, since only interface pools with a
    // template get here.
    Object& home = space == Space::World ? Self() : *rectTransform;
    Object* parent = Self().FindChild(name);
    if (!parent) parent = &Object::Create(name, &home);
    // An object found under the manager may belong under `rectTransform` instead. It keeps its
    // local pose, so its place in the world follows the new parent.
    if (parent->Parent() != &home) parent->SetParent(&home, Keep::LocalPose);
    pool.CreatePool(*parent);
}

void PoolManager::Create(std::vector<PoolData>& pools, const std::string& name, Space space) {
    for (std::size_t index = 0; index < pools.size(); ++index) {
        // Parents are named "Zombie Pool0", "Zombie Pool1" and so on. An entry without a template
        // still uses up its index, so the names after it do not shift.
        Create(pools[index], name + std::to_string(index), space);
    }
}

}  // namespace brindle
