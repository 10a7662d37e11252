/*
 * Runs a pooled zombie from its spawn to its death. `InitTarget` must follow each pull from the
 * pool, since it supplies the spawner, pools and sounds that the other methods use. It starts
 * `Patrol`, which sets off on a new stroll whenever one ends. A tap only raises an event with the
 * zombie's position; `Death` does the harm, pays out and asks for a replacement.
 */
#include "game/settlement/zombies/VillagerAreaZombie.hpp"

#include "engine/core/Random.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/effects/MoneyBlust.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/QuestCounterSo.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/AudioCollection.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {
namespace {

constexpr float kAppearSeconds = 0.5F;
constexpr float kShortestStroll = 5;
constexpr int kMostStrollDraws = 100;
constexpr float kStrollStopDistance = 1;
constexpr float kBloodHeight = 0.5F;
constexpr float kLowestVoice = 0.8F;
constexpr float kDeathVolume = 0.15F;

}  // namespace

void VillagerAreaZombie::Describe(Fields& fields) {
    fields.Required("workshopUpgradeData", workshopUpgradeData);
    fields.Required("coin", coin);
    fields.Required("fuel", fuel);
    fields.Required("audioCollection", audioCollection);
    fields.Required("animator", animator);
    fields.Required("model", model);
    fields.Required("questZombieKill", questZombieKill);
    fields.Required("fuelChance", fuelChance);
}

void VillagerAreaZombie::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &VillagerAreaZombie::DeActive);
}

void VillagerAreaZombie::OnSelect() {
    GameEvents::OnFireTower.Raise(Position());
}

void VillagerAreaZombie::InitTarget(VillagerAreaZombieSpawn& villagerAreaZombieSpawn,
                                    PoolManager& poolManager, int boxColliderTurn,
                                    SettingsManager& settingsManager,
                                    VillagerAreaZombieSpawnContext spawnContext) {
    _villagerAreaZombieSpawn = &villagerAreaZombieSpawn;
    _poolManager = &poolManager;
    // The index of the wander area it was spawned in, so that its strolls stay there.
    _boxColliderTurn = boxColliderTurn;
    _settingsManager = &settingsManager;
    _spawnContext = spawnContext;
    // A pooled zombie may still have its full size from an earlier life, so the growth has to
    // start from zero each time.
    Self().SetLocalScale(Vec3(0));
    Tween::Scale(*this, 1, kAppearSeconds).Eased(Ease::OutBounce);
    Patrol();
}

void VillagerAreaZombie::Patrol() {
    // Without a spawner there is no area to draw a point from.
    if (!_villagerAreaZombieSpawn) return DeActive();
    animator->SetBool("Walk", true);
    Vec3 target = Position();
    // The target starts at the zombie itself, so at least one point is drawn. If the first lies 3
    // units off and the second 7, the second is taken. In an area too small for a stroll over 5
    // units, the cap ends the search and the last draw serves.
    for (int draw = 0; draw < kMostStrollDraws && glm::distance(target, Position()) <= kShortestStroll;
         ++draw) {
        target = _villagerAreaZombieSpawn->GetRandomPointInBox(_boxColliderTurn);
    }
    StartRoutine(
        _basicMoveSystem.IEMoveTo([this] { Patrol(); }, target, Self(), Self(), kStrollStopDistance));
}

void VillagerAreaZombie::Death(int moneyIncome) {
    // Several bullets can reach it in one frame.
    if (!Self().IsActive()) return;
    // The request names no zombie, so every spawner that is enabled hears it.
    OnZombieSpawnRequest.Raise();
    SpawnBloodParticle();
    // Without loot there are no coins and no fuel, but the kill still counts for the quest.
    if (_spawnContext.dropLoot) DropLoot(moneyIncome);
    questZombieKill->Raise();
    _settingsManager->PlayMainSound_WithPitch(audioCollection->GetClip(), Random::Range(kLowestVoice, 1.0F),
                                              kDeathVolume);
    // Only a death takes the zombie off the spawner's list here; on a reset the spawner clears the
    // whole list itself.
    if (_villagerAreaZombieSpawn) _villagerAreaZombieSpawn->DespawnZombie(*this);
    DeActive();
}

void VillagerAreaZombie::SpawnBloodParticle() const {
    _poolManager->BloodParticle().PullAt<Component>(Flat(Position()) + kUp * kBloodHeight);
}

void VillagerAreaZombie::DropLoot(int moneyIncome) const {
    _poolManager->CoinParticle().PullAt<MoneyBlust>(Position()).Init(moneyIncome, kWhite);
    coin->Increase(moneyIncome);
    // A `fuelChance` of 0.25 finds fuel in about one of four kills that drop loot.
    if (Random::Value() < fuelChance) FuelAdd();
}

void VillagerAreaZombie::FuelAdd() const {
    fuel->Increase(1);
    workshopUpgradeData.ShowAt(*_poolManager, model->Position());
}

void VillagerAreaZombie::DeActive() {
    // Ends the stroll, so that its callback does not start another `Patrol` on a zombie that is
    // back in the pool.
    StopAllRoutines();
    SetActive(false);
}

}  // namespace brindle
