/*
 * Takes a server round a loop: idle, then either taking an order or producing an item and
 * delivering it, then idle again. Idle looks for work on every update, while the other states
 * advance through arrival callbacks and the one work timer that they share. The job record on the
 * server carries the item from idle through production to delivery.
 */
#include "game/settlement/servers/ServerStates.hpp"

#include "engine/core/Waits.hpp"
#include "engine/motion/Animator.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/servers/Server.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/villagers/Villager.hpp"

namespace brindle {
namespace {

constexpr float kGoHomeSeconds = 3;
constexpr float kInstantWorkSeconds = 0.01F;

}  // namespace

void ServerStateMachineBase::ExitState() {
    _server.WorkTimer().StopTimer();
}

IdleServerState::IdleServerState(Server& server)
    : ServerStateMachineBase(server), _goInitialAreaTimer(kGoHomeSeconds, server) {}

void IdleServerState::EnterState() {
    _goInitialAreaTimer.StartTimer([this] { GoHome(); });
}

void IdleServerState::GoHome() {
    // While this is set UpdateState returns at once, so no new walk can begin before the walk home
    // has arrived.
    _isAfk = true;
    _server.MoveTo(_server.InitPos(), [this] { _isAfk = false; });
}

void IdleServerState::UpdateState() {
    if (_isAfk) return;
    ServingArea& area = _server.GetServingArea();
    if (Villager* front = area.GetFrontFromQueue()) {
        // GetFrontFromQueue has already reserved this villager, so this server has to follow
        // through with the order.
        _server.takeOrderState.Select(*front);
        _server.ChangeState(_server.takeOrderState);
        return;
    }
    for (int index = 0; index < area.GetOrderCount(); ++index) {
        // An order without a free slot is passed over, so it does not hold up those behind it.
        if (!_server.TryTakeJob(index)) continue;
        _server.ChangeState(_server.produceState);
        return;
    }
}

void TakeOrderServerState::Select(Villager& villager) {
    _selectedVillager = &villager;
}

void TakeOrderServerState::EnterState() {
    _server.WorkTimer().SetDuration(_server.TakeOrderTime());
    _server.MoveToCounter(*_selectedVillager, [this] { _server.StartRoutine(TakeOrder()); });
}

Routine TakeOrderServerState::TakeOrder() {
    _server.RotateTo(_selectedVillager->Position());
    co_await Until([this] { return _server.GetServingArea().HasActiveProductionMachine(); });
    _server.WorkTimer().StartTimer([this] { PlaceOrder(); });
}

void TakeOrderServerState::PlaceOrder() {
    _selectedVillager->CreateOrder();
    _server.GetServingArea().AddOrder(_selectedVillager->GetOrderData());
    _selectedVillager->GetOrder_FromVillager();
    _server.ChangeState(_server.idleState);
}

void ProduceServerState::EnterState() {
    const ServerJob& job = _server.Job();
    // Rolled once and handed on to Produce, so that the short duration and the "Instant!" message
    // agree.
    const bool isInstant = _server.CanInstantProduceOrder();
    const float share = isInstant ? 0 : PercentageFactor(-_server.GetWorkTime());
    // A work time of 10 with a saving of 30 gives 10 * 0.7 = 7 seconds. An instant job has share 0
    // and gets the 0.01 floor, so it still goes through the timer to Finish.
    _server.WorkTimer().SetDuration(
        std::max(job.machine->GetMachineUpgradeData().WorkTime * share, kInstantWorkSeconds));
    _server.MoveTo(_server.GetSlotPos(), [this, isInstant] { Produce(isInstant); });
}

void ProduceServerState::Produce(bool isInstant) {
    if (isInstant) _server.Say("Instant!");
    const ServerJob& job = _server.Job();
    _server.RotateTo(_server.GetSlotRotate());
    job.machine->PlayWorkEffect(*job.slot->door);
    ShowWork(true);
    _server.WorkTimer().StartTimer([this] { Finish(); });
}

void ProduceServerState::Finish() {
    // Must run before the slot is released, because ShowWork dereferences the slot of the job.
    ShowWork(false);
    _server.Job().machine->StopWorkEffect();
    _server.ReleaseMachineSlot();
    _server.ChangeState(_server.giveOrderState);
}

void ProduceServerState::ShowWork(bool isWorking) const {
    const ServerJob& job = _server.Job();
    _server.GetAnimator().SetBool("Production", isWorking);
    job.machine->SlotAnimator(*job.slot, isWorking);
}

void GiveOrderServerState::EnterState() {
    _server.GetAnimator().SetBool("Carry", true);
    _orderObj = &_server.SpawnOrderObject();
    _server.MoveToCounter(*_server.Job().orderData.villager, [this] { HandOver(); });
}

void GiveOrderServerState::HandOver() {
    Villager& villager = *_server.Job().orderData.villager;
    villager.SetCarryAnim();
    _server.RotateTo(villager.Position());
    _server.GetAnimator().SetBool("Carry", false);
    villager.TakeOrder(*_orderObj);
    // Empties the job, so the villager is looked up before this and everything that reads Job() is
    // done by now.
    _server.SetResource();
    OnSellProduct.Raise();
    _server.ChangeState(_server.idleState);
}

}  // namespace brindle
