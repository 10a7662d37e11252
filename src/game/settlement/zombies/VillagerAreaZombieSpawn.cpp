/*
 * Fills the wander areas with zombies and keeps a list of the living. `StartSpawn` runs the first
 * fill; after that, each zombie's death raises a request that brings one replacement, at once or
 * after a delay. The list feeds the easing apart in `Update` and the random pick, so zombies must
 * leave it when they die.
 */
#include "game/settlement/zombies/VillagerAreaZombieSpawn.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Waits.hpp"
#include "engine/navigation/Crowd.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/settlement/zombies/VillagerAreaZombie.hpp"

namespace brindle {
namespace {

constexpr float kLongestFillGapSeconds = 0.5F;
}  // namespace

void VillagerAreaZombieSpawnContext::Describe(Fields& fields) {
    fields.Optional("instantRespawn", instantRespawn);
    fields.Optional("dropLoot", dropLoot);
}

void VillagerAreaZombieSpawn::Describe(Fields& fields) {
    fields.Required("boxColliders", boxColliders);
    fields.Optional("spawnContext", spawnContext);
    fields.Optional("zombieSpawnCount", zombieSpawnCount);
    fields.Required("respawnSeconds", respawnSeconds);
    // `SpawnZombie` picks an area without checking that there is one.
    fields.Expect(!boxColliders.empty(), "boxColliders", "at least one wander area");
}

void VillagerAreaZombieSpawn::Construct(PoolManager& poolManager, SettingsManager& settingsManager) {
    _poolManager = &poolManager;
    _settingsManager = &settingsManager;
}

void VillagerAreaZombieSpawn::OnEnable() {
    ListenWhileEnabled(VillagerAreaZombie::OnZombieSpawnRequest,
                       &VillagerAreaZombieSpawn::StartZombieSpawnTimer);
    // Zombies belong to their pools, so one that came while the town is being left would outlive it.
    SceneBootstrapper::OnResetData.Add(WhileEnabled(), [this] {
        StopAllRoutines();
        // The zombies deactivate themselves on the same event without calling `DespawnZombie`.
        _zombieList.clear();
    });
}

void VillagerAreaZombieSpawn::Update() {
    // No time passes while the clock stands still, so there is nothing to ease.
    if (Clock::Delta() > 0) KeepApart();
}

// Zombies shuffle straight through whatever is in their way, so two that meet ease apart, as walkers at rest
// do, and walk on round each other.
void VillagerAreaZombieSpawn::KeepApart() {
    // Each entry is followed without a null check, so the list may hold only zombies that still
    // exist.
    for (const Ref<VillagerAreaZombie>& zombie : _zombieList) _herd.Add(zombie->Self());
    _herd.EaseApart(Clock::Delta());
}

void VillagerAreaZombieSpawn::StartSpawn() {
    // The fill is a routine of this component, so it is not started on an inactive one.
    if (Self().IsActive()) StartRoutine(Fill());
}

Routine VillagerAreaZombieSpawn::Fill() {
    for (int count = 0; count < zombieSpawnCount; ++count) {
        SpawnZombie();
        // Gaps between 0 and 0.5 seconds average 0.25, so 20 zombies take about 5 seconds to
        // appear.
        co_await Seconds(Random::Range(0.0F, kLongestFillGapSeconds));
    }
}

void VillagerAreaZombieSpawn::StartZombieSpawnTimer() {
    // The replacement comes within the dying zombie's own `Death` call, before that zombie is off
    // the list.
    if (spawnContext.instantRespawn) return SpawnZombie();
    BrindleExtensions::DelayRoutine(*this, respawnSeconds, [this] { SpawnZombie(); });
}

void VillagerAreaZombieSpawn::SpawnZombie() {
    PoolData& pool = Random::Pick(_poolManager->VillagerZombiePools());
    // The upper bound is left out of the draw: three areas give 0, 1 or 2.
    const int area = Random::Range(0, static_cast<int>(boxColliders.size()));
    auto& zombie = pool.PullAt<VillagerAreaZombie>(GetRandomPointInBox(area));
    // Gets the same area that its position was drawn from, so that it wanders where it appeared.
    zombie.InitTarget(*this, *_poolManager, area, *_settingsManager, spawnContext);
    _zombieList.emplace_back(&zombie);
}

void VillagerAreaZombieSpawn::DespawnZombie(VillagerAreaZombie& zombie) {
    std::erase_if(_zombieList, [&](const Ref<VillagerAreaZombie>& live) { return live.Get() == &zombie; });
}

Vec3 VillagerAreaZombieSpawn::GetRandomPointInBox(int turn) const {
    const BoxCollider& box = *boxColliders.at(turn);
    // Shares of the box's size, measured from its centre: on a side of 40, a share of 0.25 is 10
    // units off centre. The height share stays 0, so points lie level with the centre.
    const Vec3 share{Random::Range(-0.5F, 0.5F), 0, Random::Range(-0.5F, 0.5F)};
    // The box's pose is applied last, so an area may be moved or turned in the scene.
    return box.Self().WorldPose().Apply(box.Center() + share * box.Size());
}

VillagerAreaZombie* VillagerAreaZombieSpawn::GetRandomZombie() const {
    return _zombieList.empty() ? nullptr : Random::Pick(_zombieList).Get();
}

}  // namespace brindle
