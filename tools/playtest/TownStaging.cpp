#include "tools/playtest/TownStaging.hpp"

#include "engine/scene/Library.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/settlement/machines/Formulas.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/workshops/Workshop.hpp"

namespace brindle {
namespace {

template <class T>
T& InTown() {
    return *Ref<T>(Scenes::FindFirst<T>());
}

}  // namespace

ProductionMachine& TownStaging::Machine(int index) {
    return *InTown<ServingArea>().AllProductionMachines().at(index);
}

ProductionMachine& TownStaging::OpenMachine(int index, int level) {
    auto& money = Library::Load<ResourceSO>("currencies/Money");
    ProductionMachine& machine = Machine(index);
    const BigAmount balance = money.Current();
    money.SetCurrent(Formulas::ProductionUnlockCost(index));
    machine.Unlock();
    money.SetCurrent(balance);
    while (machine.Level() < level) machine.Upgrade(false);
    return machine;
}

Workshop& TownStaging::OpenWorkshop(Workshop& workshop) {
    auto& coins = Library::Load<ResourceSO>("currencies/Coin");
    const BigAmount balance = coins.Current();
    coins.SetCurrent(workshop.Detail().openCost);
    workshop.Panel().Handler().openCostButton->OnClick.Raise();
    coins.SetCurrent(balance);
    return workshop;
}

Server& TownStaging::Hire(bool inBox) {
    return InTown<ServingArea>().SpawnAIServer({Template::Load("town/serving/Server")}, inBox, true);
}

Villager& TownStaging::Settle() {
    return *Ref<Villager>(InTown<VillagerArea>().SpawnHuman(false));
}

void TownStaging::MakeTownBusy(int servers, int villagers) {
    const auto machines = std::ssize(InTown<ServingArea>().AllProductionMachines());
    for (int index = 0; index < machines; ++index) OpenMachine(index);
    for (const auto& scene : Scenes::All()) scene->Root().ForEachInChildren<Workshop>(OpenWorkshop);
    for (int count = 0; count < servers; ++count) Hire(false);
    while (villagers > 0 && InTown<VillagerArea>().SpawnHuman(false)) --villagers;
    GameEvents::OnTipLevelUp.Raise(1);
}

}  // namespace brindle
