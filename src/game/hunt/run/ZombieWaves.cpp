/*
 * Places zombies and bosses at random on either side of the spawn marker and keeps count of those
 * alive. The wave routines pause between spawns and all end in `Spawn`, which pulls a zombie from
 * a pool, initializes it against the current vehicle, counts it and gives it an indicator.
 * `RemoveZombie` undoes those last two steps, so each spawn needs exactly one removal. `Spawn`
 * dereferences the current vehicle, which must exist before a wave starts.
 */
#include "engine/core/Random.hpp"
#include "engine/core/Waits.hpp"
#include "game/hunt/run/ZombieHuntManager.hpp"
#include "game/hunt/vehicle/Vehicle.hpp"
#include "game/hunt/zombies/EnemyIndicatorManager.hpp"
#include "game/hunt/zombies/Zombie.hpp"

namespace brindle {
namespace {

/// The pause after a wave's first zombie, and by how much each later one is shorter.
constexpr float kFirstGapSeconds = 0.2F;
// With the default maximum of 35 zombies, the last pause is 0.2 - 0.005 * 34 = 0.03 seconds; at
// index 40 it would reach zero.
constexpr float kGapShrinkSeconds = 0.005F;
constexpr float kLargestZombieScale = 1.4F;
constexpr float kBossDelaySeconds = 2;
constexpr float kMiniBossGapSeconds = 0.1F;
/// Bosses appear this many times as far from the road.
constexpr float kBossSpread = 1.5F;
constexpr float kBossIndicatorScale = 1.35F;
constexpr Color kBossIndicatorColor{1, 0x69 / 255.0F, 0x69 / 255.0F};

}  // namespace

Routine ZombieHuntManager::SpawnZombie(int levelValue) {
    const int count = Random::Range(zombieSpawnCount.front(), zombieSpawnCount.back() + 1);
    for (int index = 0; index < count; ++index) {
        const Zombie& zombie = Spawn(Random::Pick(_poolManager->ZombiePools()), levelValue, 1, 1, kWhite);
        zombie.Self().SetLocalScale(Vec3(Random::Range(1.0F, kLargestZombieScale)));
        co_await Seconds(kFirstGapSeconds - kGapShrinkSeconds * static_cast<float>(index));
    }
}

Routine ZombieHuntManager::SpawnMiniBoss(int levelValue, int bossIndex, int spawnCount) {
    co_await Seconds(kBossDelaySeconds);
    // Chosen once, before the loop, so that even a random pick gives a group of one kind.
    const int pool = ChooseBossPool(bossIndex);
    for (int count = 0; count < spawnCount; ++count) {
        SpawnBossFromPool(levelValue, pool);
        co_await Seconds(kMiniBossGapSeconds);
    }
}

Routine ZombieHuntManager::SpawnBoss(int levelValue, int bossIndex) {
    co_await Seconds(kBossDelaySeconds);
    AddBossHealthBar(SpawnBossFromPool(levelValue, ChooseBossPool(bossIndex)));
}

// Takes a pool index that is already resolved: `kRandomBoss` or an index past the last pool makes
// `at` throw, whereas `ChooseBossPool` handles both.
Zombie& ZombieHuntManager::SpawnBossFromPool(int levelValue, int bossIndex) {
    return Spawn(_poolManager->ZombieBoosPools().at(bossIndex), levelValue, kBossSpread, kBossIndicatorScale,
                 kBossIndicatorColor);
}

int ZombieHuntManager::ChooseBossPool(int bossIndex) const {
    const int count = static_cast<int>(_poolManager->ZombieBoosPools().size());
    // Indices past the last pool wrap round: with 3 pools, index 4 takes pool 1.
    return bossIndex == kRandomBoss ? Random::Range(0, count) : bossIndex % count;
}

Zombie& ZombieHuntManager::Spawn(PoolData& pool, int level, float spread, float indicatorScale,
                                 Color indicatorColor) {
    auto& zombie = pool.PullAt<Zombie>(GetRandomZombieSpawnPosition(spread));
    zombie.InitializeZombie(*this, *_currentVehicle, *_settingsManager, level, *_poolManager);
    ++_aliveZombieCount;
    indicatorManager->AddTarget({.target = &zombie.Self(),
                                 .iconSprite = zombie.ZombieDataCtx().zombieHeadIcon,
                                 .scale = Vec2(indicatorScale),
                                 .bgColor = indicatorColor});
    return zombie;
}

void ZombieHuntManager::RemoveZombie(const Zombie& zombie) {
    indicatorManager->RemoveEnemy(zombie.Self());
    // The count drops before the event is raised, so handlers already read zero. Removing the same
    // zombie twice would raise it too early.
    if (--_aliveZombieCount == 0) OnZombiesCleared.Raise();
}

Vec3 ZombieHuntManager::GetRandomZombieSpawnPosition(float multiplier) const {
    const float ahead = Random::Range(0.0F, spawnRadius);
    // With the default distances, an ordinary zombie stands 5 to 10 units aside and a boss 7.5 to
    // 15.
    const float aside = Random::Range(minDistance, spawnRadius) * multiplier;
    const float side = Random::Value() > 0.5F ? aside : -aside;
    const Vec3 marker = zombieSpawnPointDetector->Position();
    return marker + Vec3(ahead, marker.y, side);
}

// The bar owns both subscriptions, so the pooled boss carries nothing into its next fight.
void ZombieHuntManager::AddBossHealthBar(Zombie& boss) const {
    BossHealthbar& bar = healthbarCtx.healthbarPrefab.Instantiate(healthbarCtx.parent.Get());
    bar.SetAnchoredPosition(healthbarCtx.position);
    bar.SetHealth(boss.GetHealthRatio());
    bar.SetTitleText(boss.ZombieDataCtx().zombieName);
    bar.SetImage(boss.ZombieDataCtx().zombieHeadIcon);
    boss.onDamaged.Add(bar, [&bar, &boss] { SetBossHealthBar(bar, boss); });
    // Also when it is left behind, which would otherwise leave its bar on the screen.
    boss.onLeftFight.Add(bar, [&bar] { DestroyHealthBar(bar); });
}

void ZombieHuntManager::SetBossHealthBar(BossHealthbar& bar, const Zombie& boss) {
    bar.TweenHealth(boss.GetHealthRatio());
}

}  // namespace brindle
