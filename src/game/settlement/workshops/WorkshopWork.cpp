// How a workshop earns its work levels: from villagers, and by itself.

#include "engine/core/Waits.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/settlement/machines/WorkEffect.hpp"
#include "game/settlement/workshops/Workshop.hpp"

namespace brindle {
namespace {

constexpr float kTickSeconds = 1;
constexpr float kRestBetweenCyclesSeconds = 0.5F;
constexpr float kWorkPulseScale = 1.025F;

}  // namespace

// The list's order is the order of the work slots: those who come first work first, and those
// beyond the capacity wait.
void Workshop::AddVillager(Villager& villager) {
    _activeWorkVillagers.emplace_back(&villager);
    if (animator) animator->SetEnabled(true);
}

void Workshop::RemoveVillager(Villager& villager) {
    std::erase(_activeWorkVillagers, &villager);
    // The animation runs on until the last villager has left.
    if (animator && _activeWorkVillagers.empty()) animator->SetEnabled(false);
}

void Workshop::PlayWorkEffect() const {
    Self().Get<WorkEffect>().PlayEffect(*model, kWorkPulseScale);
}

void Workshop::StopWorkEffect() const {
    Self().Get<WorkEffect>().StopEffect();
}

Routine Workshop::Tick() {
    while (true) {
        // Checking once a second is enough to pick up new villagers, a larger capacity and those
        // who have finished a turn.
        SetStartWorkVillager();
        co_await Seconds(kTickSeconds);
    }
}

void Workshop::SetStartWorkVillager() {
    const int capacity = workshopPanelDetail.WorkCapacity();
    // With a capacity of 2 and three villagers, the third waits. Once one of the first two is
    // removed, the list closes up and the next tick starts the third.
    for (int slot = 0; slot < capacity && slot < std::ssize(_activeWorkVillagers); ++slot) {
        Villager& villager = *_activeWorkVillagers[slot];
        // A villager in mid-work is left alone, or each tick would start another ring for the same
        // turn.
        if (villager.workshopState.GetIsWorking()) continue;
        _workshopPanel->Handler().StartTimer(villager.WorkTimer().GetMax());
        villager.workshopState.StartWork();
    }
}

void Workshop::AddExperience(int amount) {
    // A workshop with nothing left to earn takes no experience and announces its removal instead.
    if (IsFinished()) return GameEvents::OnRemoveWorkshop.Raise(*this);
    _workshopPanel->Handler().ExperienceTextAnim();
    _workLevelSystem->AddExperience(amount);
    Init();
}

void Workshop::AutoWork() {
    _workshopPanel->Handler().workshopTimerAuto->Init(workshopPanelDetail.time);
}

void Workshop::AddExperienceByAuto() {
    AddExperience(1);
    // The rest is added to the timer's length, so a cycle of 10 seconds repeats every 10.5.
    BrindleExtensions::DelayRoutine(*this, kRestBetweenCyclesSeconds, [this] { AutoWork(); });
}

void Workshop::OnWorkLevelUp() {
    workshopUpgradeData.ShowAt(*_poolManager, model->Position());
    if (effect) PlayEffect();
}

}  // namespace brindle
