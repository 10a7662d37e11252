/*
 * Gives a worker its movement, its job record and its pay, while the state objects choose what
 * happens next. Init stores the collaborators and enters the idle state, either at once or when
 * the drop-in box opens; from then on Update ticks the current state. A job passes through
 * TryTakeJob, which fills _job and occupies a slot, then ReleaseMachineSlot once the goods are
 * made, then SetResource, which empties _job and pays. GetSlotPos and GetSlotRotate dereference
 * the slot, so they may be called only while it is held.
 */
#include "game/settlement/servers/Server.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/navigation/NavAgent.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/effects/FloatingText.hpp"
#include "game/foundation/hubs/QuestCounterSo.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/stats/StatController.hpp"
#include "game/rewards/inventory/CharacterAvatar.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/servers/IntroductionBoxEffect.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/villagers/Villager.hpp"

namespace brindle {
namespace {

constexpr float kStopDistance = 0.1F;
constexpr float kCarriedGoodsScale = 0.4F;

}  // namespace

void Server::Describe(Fields& fields) {
    fields.Required("questCounterSo", questCounterSo);
    fields.Optional("takeOrderTime", takeOrderTime);
    fields.Required("animator", animator);
    fields.Required("orderObjSpawnPoint", orderObjSpawnPoint);
    fields.Required("agent", agent);
    fields.Required("model", model);
    fields.Required("introductionBoxEffect", introductionBoxEffect);
    fields.Optional("workerMoveSpeedStatName", workerMoveSpeedStatName);
    fields.Optional("workerWorkTimeStatName", workerWorkTimeStatName);
    fields.Optional("workerInstantWorkTimeStatName", workerInstantWorkTimeStatName);
    fields.Optional("workerDoubleIncomeStatName", workerDoubleIncomeStatName);
    fields.Optional("workerProfitStatName", workerProfitStatName);
}

void Server::Init(ServingArea& servingArea, ResourceSO& moneyResource, bool spawnBoxEffect,
                  IStatController& statController, Vec3 initPosition, SettingsManager& settingsManager) {
    _servingArea = &servingArea;
    _moneyResource = &moneyResource;
    _statController = &statController;
    _initPos = initPosition;
    // The mover needs a bound agent, which does not exist yet at construction; hence the optional.
    _moveTo.emplace(*agent);
    // Reads the stat once for the starting speed; the subscription below takes care of later
    // changes.
    SetSpeed();
    statController.GetStat(workerMoveSpeedStatName)->OnValueChanged.Add(this, &Server::SetSpeed);

    if (!spawnBoxEffect) {
        StartWork();
        return;
    }
    auto& box = introductionBoxEffect.Instantiate(Position(), Self().Rotation(), Self().Parent());
    // Until the box raises this event _stateMachine stays null, and Update does nothing.
    box.OnOpened.Add(this, &Server::StartWork);
    box.Init(*model, IntroductionBoxEffectType::Fall, settingsManager);
}

void Server::Update() {
    if (_stateMachine) _stateMachine->UpdateState();
}

void Server::InitializeEquipment(Inventory& inventory) {
    _equipment.Initialize(inventory);
    if (auto* avatar = Self().FindInChildren<CharacterAvatar>()) avatar->Initialize(inventory);
}

void Server::ChangeState(ServerStateMachineBase& newState) {
    // The old state leaves before the new one enters: ExitState may stop the shared work timer,
    // and would otherwise cancel what the new state had just set up.
    if (_stateMachine) _stateMachine->ExitState();
    _stateMachine = &newState;
    newState.EnterState();
}

float Server::MoveSpeed() const {
    return agent->Speed();
}

void Server::SetSpeed() {
    agent->SetSpeed(StatValue(workerMoveSpeedStatName));
}

void Server::MoveTo(Vec3 target, std::function<void()> onComplete) {
    animator->SetBool("Run", true);
    auto arrive = [this, onComplete = std::move(onComplete)] {
        // Cleared before the callback, which may start another walk; the other way round, that
        // walk would lose its "Run" flag.
        animator->SetBool("Run", false);
        onComplete();
    };
    StartRoutine(_moveTo->IEMoveTo(std::move(arrive), target, Self(), *model, kStopDistance));
}

void Server::MoveToCounter(const Villager& villager, std::function<void()> onComplete) {
    MoveTo(_servingArea->GetAiTargetSlotNearest(villager.Position()).Position(), std::move(onComplete));
}

void Server::RotateTo(Vec3 point) {
    model->SetRotation(LookRotation(Flat(point - model->Position())));
}

void Server::Say(std::string_view message) const {
    auto& text = _servingArea->PoolManagerRef().FloatingTextPool().PullAt<FloatingText>(Position());
    text.SetMessage(message);
}

bool Server::TryTakeJob(int orderIndex) {
    const EOrderType type = _servingArea->GetOrderAt(orderIndex).order.OrderType;
    ProductionMachine* machine = _servingArea->GetProductionMachineWithType(type);
    if (!machine) Log::Warning("MIREL");
    MachineSlot* slot = machine ? machine->GetAvailableSlot() : nullptr;
    // Returning before ExecuteNextOrder leaves the item in the open order, so a later attempt can
    // still take it.
    if (!slot) return false;

    // This assignment replaces the whole job, so the slot can be entered only afterwards.
    _job = {_servingArea->ExecuteNextOrder(orderIndex), machine, nullptr};
    OccupyMachineSlot(*slot);
    return true;
}

void Server::OccupyMachineSlot(MachineSlot& slot) {
    slot.IsAvailable = false;
    _job.slot = &slot;
}

void Server::ReleaseMachineSlot() {
    // Needs a held slot: the pointer is null afterwards, and a second call for the same job would
    // dereference it.
    std::exchange(_job.slot, nullptr)->IsAvailable = true;
}

Vec3 Server::GetSlotPos() const {
    return _job.slot->door->Position();
}

Vec3 Server::GetSlotRotate() const {
    return _job.slot->WorkPoint();
}

Object& Server::SpawnOrderObject() const {
    Object& goods = _job.orderData.order.orderPrefab.Instantiate(orderObjSpawnPoint.Get());
    goods.SetLocalScale(Vec3(kCarriedGoodsScale));
    goods.SetLocalPosition(Vec3(0));
    return goods;
}

void Server::SetResource() {
    // The job is taken out first, so _job is already empty when the payment and the quest counter
    // are handled.
    const ServerJob job = std::exchange(_job, {});
    Villager& villager = *job.orderData.villager;
    BigAmount amount = job.machine->GetMachineUpgradeData().Income * villager.GetVillagerUpgradeIncome();
    if (CanDoubleOrderIncome()) {
        amount *= 2;
        Say("X2 Income!");
    }
    // Profit applies after the doubling: an amount of 100 doubled to 200, with a profit of 50,
    // pays 200 * 1.5 = 300.
    _moneyResource->Increase(amount * PercentageFactor(GetProfit()));
    questCounterSo->Raise();
    villager.GiveMoney(_moneyResource->lastAmount);
}

float Server::StatValue(const std::string& name) const {
    return _statController->GetStat(name)->Value();
}

bool Server::RollChance(const std::string& statName) const {
    // The stat is a percentage: 25 succeeds on a random value up to 0.25. Each call rolls afresh,
    // so a caller that needs the result twice must keep it.
    return Random::Value() <= StatValue(statName) / 100;
}

Server& ServerFactory::Create(const TemplateOf<Server>& serverTemplate, Object& parent) {
    Server& server = serverTemplate.Instantiate(&parent);
    server.Self().SetLocalPosition(Vec3(0));
    return server;
}

}  // namespace brindle
