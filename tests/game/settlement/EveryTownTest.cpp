#include <set>

#include "engine/navigation/Navigation.hpp"
#include "game/settlement/houses/House.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/workshops/Workshop.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

constexpr int kTownCount = 8;

/// The town whose index is the parameter.
class EveryTown : public Town, public Owner, public testing::WithParamInterface<int> {};

TEST_P(EveryTown, EachMachineTakesATapAndAFullTownIsServedAndGetsHome) {
    Enter(GetParam());
    for (const Ref<ProductionMachine>& machine : The<ServingArea>().AllProductionMachines()) {
        Script(fmt::format("tap Serving/{}\nwait 0.5\ntouch 20 900\nwait 0.5", machine->Self().Name()));
    }

    const Vec3 square{0, 0, 2};
    for (const Ref<House>& house : The<VillagerArea>().Houses()) {
        const AreaMask areas =
            AreaMask::Named("WalkableVillager") | AreaMask::Named(house->GetHouseAreaMask());
        EXPECT_TRUE(Navigation::CanReach(square, house->GetDoor(), areas)) << house->Path();
    }

    MakeTownBusy(9, 50);
    std::set<const Villager*> served;
    for (const Ref<Villager>& villager : The<VillagerArea>().Villagers()) {
        villager->OnOrderCompleted.Add(*this, [&served, who = villager.Get()] { served.insert(who); });
    }
    RunFor(300);
    EXPECT_EQ(served.size(), The<VillagerArea>().Villagers().size());
    EXPECT_EQ(Logged("cannot reach"), 0);
}

TEST_P(EveryTown, EachWorkshopTakesATapAndCanBeWalkedTo) {
    Enter(GetParam());
    const AreaMask streets = AreaMask::Named("WalkableVillager");
    The<VillagerArea>().Self().Parent()->ForEachInChildren<Workshop>([&](Workshop& workshop) {
        Tap(workshop.Self().Path());
        RunFor(1);
        EXPECT_TRUE(workshop.Panel().IsShown()) << workshop.Path();
        Tap(workshop.Panel().Handler().close->Self().Path());
        RunFor(1);
        EXPECT_TRUE(Navigation::CanReach({0, 0, 2}, workshop.GetDoor(), streets)) << workshop.Path();
    });
}

INSTANTIATE_TEST_SUITE_P(Index, EveryTown, testing::Range(0, kTownCount), testing::PrintToStringParamName());

}  // namespace
}  // namespace brindle
