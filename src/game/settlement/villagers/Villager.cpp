/*
 * Ties a villager's body to its life cycle: Init hands it the town, its home and the current
 * upgrade levels, and Begin later sends it into its first state. From then on the states drive it
 * through ChangeState and MoveTo. Init has to come before Begin resumes, since Begin reads the
 * house, and MoveTo works only after Begin has built the mover. Upgrade events reach the villager
 * at any time after Init and change it on the spot.
 */
#include "game/settlement/villagers/Villager.hpp"

#include "engine/core/Waits.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/navigation/AreaMask.hpp"
#include "engine/navigation/NavAgent.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/visual/ModelRenderer.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/settlement/houses/House.hpp"
#include "game/settlement/villagers/VillagerUpgradeSo.hpp"
#include "game/settlement/villagers/VillagerWorkshopAnim.hpp"
#include "game/settlement/workshops/Workshop.hpp"

namespace brindle {
namespace {

constexpr float kBeginSeconds = 0.25F;
constexpr float kArrivalDistance = 0.1F;
const NeededName kVillagerArea(AreaMask::kNames, "WalkableVillager");

}  // namespace

void Villager::Describe(Fields& fields) {
    fields.Required("agent", agent);
    fields.Required("skinnedMeshRenderer", skinnedMeshRenderer);
    fields.Required("orderPoint", orderPoint);
    fields.Required("model", model);
    fields.Required("villagerWorkshopAnim", villagerWorkshopAnim);
    fields.Required("changeStateData", changeStateData);
    fields.Required("animator", animator);
    fields.Required("mostOrderItems", mostOrderItems);
    // An order asks for 1 to this many goods, so 0 would leave no valid size.
    fields.Expect(mostOrderItems > 0, "mostOrderItems", "above 0");
    fields.Required("tipsPerIncome", tipsPerIncome);
    fields.Expect(tipsPerIncome > 0, "tipsPerIncome", "above 0");
    fields.Optional("orderCounter", orderCounter);
}

void Villager::Init(VillagerTown town, House& house, Workshop* workshop) {
    _town = std::move(town);
    _house = &house;
    _workshop = workshop;
    // These calls read _town, which is why it is stored first. They bring the villager up to the
    // levels already reached; the events below report only later ones.
    UpdateIncomeLevel(_town.villagerUpgradeSo->LevelOfDevelopment());
    UpdateSpeedLevel(_town.villagerUpgradeSo->SpeedLevelOfDevelopment());
    UpdateTipPercentLevel(_town.villagerUpgradeSo->TipLevelOfDevelopment());
    // From now, and not from its enabling, so that a newcomer misses nothing while it waits at the gate.
    GameEvents::OnLootLevelUp.Add(this, &Villager::UpdateIncomeLevel);
    GameEvents::OnSpeedLevelUp.Add(this, &Villager::UpdateSpeedLevel);
    GameEvents::OnTipLevelUp.Add(this, &Villager::UpdateTipPercentLevel);
}

Workshop* Villager::CurrentWorkshop() const {
    return _workshop.Get();
}

void Villager::SetVillagerLifeCycle(Workshop* workshop) {
    _workshop = workshop;
}

Routine Villager::Begin() {
    co_await Seconds(kBeginSeconds);
    // Besides the ground common to villagers, the agent may enter the area of its own house, so it
    // can't take a path through areas that belong only to other homes.
    agent->SetAreas(AreaMask::Named(kVillagerArea.name) | AreaMask::Named(_house->GetHouseAreaMask()));
    // Built before the state change, because a state may ask for a walk as soon as it is entered.
    _moveTo.emplace(*agent, *animator);
    ChangeState(orderState);
}

void Villager::ChangeState(VillagerStateMachineBase& newState) {
    if (_currentState) _currentState->ExitState();
    // The new state is recorded before it is entered, so that if EnterState itself changes state,
    // the nested call exits the right one. On the first call there is nothing to exit.
    _currentState = &newState;
    newState.EnterState();
}

void Villager::MoveTo(Vec3 target, std::function<void()> onComplete) {
    StartRoutine(_moveTo->IEMoveTo(std::move(onComplete), target, Self(), *model, kArrivalDistance));
}

void Villager::Turn(Quat rotation, float seconds) {
    // The agent's own steering would fight the tween over the rotation, so it is off until the
    // tween completes.
    agent->SetTurning(false);
    Tween::Rotation(*this, rotation, seconds).OnComplete(*this, [this] { agent->SetTurning(true); });
}

void Villager::UpdateIncomeLevel(int level) {
    // When IsDone holds for the level, outfit and income multiplier stay as they are and no
    // particle is shown.
    if (_town.villagerUpgradeSo->IsDone(level)) return;
    _villagerUpgradeHandler = _town.villagerUpgradeSo->GetVillagerUpgradeHandler(level);
    skinnedMeshRenderer->SetPiece("outfit", _villagerUpgradeHandler.material);
    ShowUpgrade();
}

void Villager::UpdateSpeedLevel(int level) {
    agent->SetSpeed(_town.villagerUpgradeSo->GetVillagerUpgradeSpeedHandler(level).speed);
    ShowUpgrade();
}

void Villager::UpdateTipPercentLevel(int level) {
    _tip = _town.villagerUpgradeSo->GetVillagerUpgradeTipHandler(level);
    ShowUpgrade();
}

void Villager::ShowUpgrade() const {
    _town.poolManager->UpgradeVillagerParticle().PullAt<PoolableObj>(Position());
}

}  // namespace brindle
