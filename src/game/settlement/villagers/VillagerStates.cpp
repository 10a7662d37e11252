/*
 * Drives a villager's round of ordering, sleeping and working. Entering a state starts a walk or a
 * place in the queue, arrival leads to a timer, and the timer's callback asks the villager's
 * ChangeStateData for the next state. The same three callbacks thus serve two different rounds,
 * depending on which asset the villager has. What a state takes from the house, and the timers it
 * starts, are given back or stopped in its ExitState, so that leaving early is possible.
 */
#include "game/settlement/villagers/VillagerStates.hpp"

#include "engine/navigation/NavAgent.hpp"
#include "game/settlement/houses/House.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/villagers/Villager.hpp"
#include "game/settlement/villagers/VillagerWorkshopAnim.hpp"
#include "game/settlement/workshops/Workshop.hpp"

namespace brindle {
namespace {

// An order with an Energy of 3 takes 12 seconds, however many items it had.
constexpr int kWorkSecondsPerEnergy = 4;
// Compared with the name of the villager's scene root, so renaming that root turns the cots off.
constexpr std::string_view kTownWithBunks = "Military";
constexpr float kLieDownSeconds = 0.4F;

}  // namespace

// No timer runs here: the state ends when Villager::CompleteOrder asks for ChangeState3.
void OrderVillagerState::EnterState() {
    _villager.Town().servingArea->AddToQueue(_villager);
    _villager.GetHouse().Build();
}

void SleepVillagerState::EnterState() {
    House& house = _villager.GetHouse();
    _villager.SleepTimer().SetDuration(house.Time());
    // The spot is taken before the walk, so it is held on the way too. Without one, the villager
    // walks to the door and sleeps there.
    _spot = house.TakeSleepSpot();
    _villager.MoveTo(_spot ? _spot->Position() : house.GetDoor(), [this] { Sleep(); });
}

void SleepVillagerState::Sleep() {
    House& house = _villager.GetHouse();
    _villager.DestroyOrderObj();
    // Undone in ExitState, as the villager could not walk on otherwise.
    _villager.Agent().SetAnchored(true);
    house.GetSleepEffect().PlaySleepEffect();
    house.GateAnims();
    // The villager's own scene, since during a hunt the active one is the hunt's.
    if (_spot) {
        // It looks in at its door, which slides open for it in the towns with sliding doors, and lies down
        // along its own mat, as its neighbours do.
        const Vec3 spot = _spot->Position();
        // Height stays the villager's own; x and z come from the spot.
        _villager.Agent().Warp({spot.x, _villager.Position().y, spot.z});
        _villager.Self().SetRotation(LookRotation(Flat(house.Position() - spot)));
        _villager.RotateTo(spot + _spot->Forward(), kLieDownSeconds);
    }
    // In the barracks the sleeping spots are the cots themselves, so a sleeper lies on the cot it walked to.
    if (_villager.Self().Root().Name() == kTownWithBunks)
        _bed = house.IsBed(_spot) ? _spot : house.GetRandBedPos();
    // Outside the towns with bunks _bed stays null, and there too a null from GetRandBedPos falls
    // back to the ordinary sleeping pose.
    if (_bed) {
        _villager.WorkshopAnim().InitSleepMilitary(*_bed);
    } else {
        _villager.WorkshopAnim().InitSleep();
    }
    _villager.SleepTimer().StartTimer([this] { Wake(); });
}

// Runs when the sleep timer ends, so a sleep that is cut short earns no coin. The change of state
// comes last, after the effect and pose are cleared.
void SleepVillagerState::Wake() {
    House& house = _villager.GetHouse();
    house.GetSleepEffect().StopSleepEffect();
    house.GateAnims();
    _villager.Town().villagerArea->CoinAdd(_villager.Position(), 1);
    _villager.WorkshopAnim().StopAnim();
    _villager.GetChangeStateData().ChangeState2(_villager);
}

void SleepVillagerState::ExitState() {
    House& house = _villager.GetHouse();
    // Each pointer is cleared as it is given back, so the next sleep cannot pick up an old bed.
    // LeaveSpot gets null for what was not held, and the same cot twice when it was both spot and
    // bed.
    house.LeaveSpot(std::exchange(_spot, nullptr));
    house.LeaveSpot(std::exchange(_bed, nullptr));
    _villager.Agent().SetAnchored(false);
    _villager.SleepTimer().StopTimer();
}

void WorkshopVillagerState::EnterState() {
    _workshop = _villager.Town().villagerArea->GetAvailableActiveWorkshop();
    _villager.SetVillagerLifeCycle(_workshop.Get());
    // With no workshop open the work is skipped at once. The return is needed, since the lines
    // below use the workshop.
    if (!_workshop) {
        _villager.GetChangeStateData().ChangeState(_villager);
        return;
    }
    const int seconds = kWorkSecondsPerEnergy * _villager.GetOrderData().order.Energy;
    _villager.WorkTimer().SetDuration(static_cast<float>(seconds));
    // Arrival just reports to the workshop; the work timer waits for StartWork.
    _villager.MoveTo(_workshop->GetDoor(), [this] { _workshop->AddVillager(_villager); });
}

void WorkshopVillagerState::StartWork() {
    // Goods are still in hand here if the villager came straight from the counter; after a sleep
    // they are already gone.
    _villager.DestroyOrderObj();
    _isWorking = true;
    _workshop->PlayWorkEffect();
    _workshop->VillagerEnterWorkShop(_villager.WorkshopAnim());
    _villager.WorkTimer().StartTimer([this] { FinishWork(); });
}

void WorkshopVillagerState::FinishWork() {
    const Order& order = _villager.GetOrderData().order;
    // GetIsWorking still answers true during this call and until the experience is added.
    _workshop->RemoveVillager(_villager);
    _workshop->StopWorkEffect();
    // Uses initialAmount because Amount has been counted down by now: 2 items with an Energy of 3
    // give 6.
    _workshop->AddExperience(order.initialAmount * order.Energy);
    _isWorking = false;
    _villager.WorkshopAnim().StopAnim();
    _villager.GetChangeStateData().ChangeState(_villager);
}

void WorkshopVillagerState::ExitState() {
    _villager.WorkTimer().StopTimer();
}

// Also reached when no workshop was available, so the villager then goes from bed back to the
// counter.
void OrderStateData::ChangeState(Villager& villager) const {
    villager.ChangeState(villager.orderState);
}

void OrderStateData::ChangeState2(Villager& villager) const {
    villager.ChangeState(villager.workshopState);
}

void OrderStateData::ChangeState3(Villager& villager) const {
    villager.ChangeState(villager.sleepState);
}

// Without an available workshop, this sends the villager to bed straight after its order.
void SleepStateData::ChangeState(Villager& villager) const {
    villager.ChangeState(villager.sleepState);
}

void SleepStateData::ChangeState2(Villager& villager) const {
    villager.ChangeState(villager.orderState);
}

void SleepStateData::ChangeState3(Villager& villager) const {
    villager.ChangeState(villager.workshopState);
}

}  // namespace brindle
