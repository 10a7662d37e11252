/*
 * Covers who lives in a town and where they are sent: beds and the villager limit, the saved head
 * count, the round in which workshops are handed out, the tax, and the government panel that sets
 * priorities. Most tests enter a town, change the VillagerArea, and read the result from it, from
 * the screen or from the log. Relaunch brings the town back from its save.
 */
#include "engine/scene/Library.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/rewards/offline/OfflinePanel.hpp"
#include "game/settlement/houses/House.hpp"
#include "game/settlement/population/GovernmentPanel.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/workshops/Workshop.hpp"
#include "game/settlement/workshops/WorkshopUpgradeDatabase.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

class Population : public Town {
protected:
    static VillagerArea& Area() { return The<VillagerArea>(); }

    static Workshop& Open(std::string_view name) { return OpenWorkshop(At(name).Get<Workshop>()); }

    /// The initials of the next workshops handed out, with a dash for none.
    static std::string Turns(int count) {
        // Asking for a workshop uses up a turn, so this moves the round on for whatever the test
        // does next. In the expected strings S is the shooting range and G the gym.
        std::string names;
        for (; count > 0; --count) {
            const Workshop* next = Area().GetAvailableActiveWorkshop();
            names += next ? next->GetWorkShopName().front() : '-';
        }
        return names;
    }
};

TEST_F(Population, NewcomersFillTheHousesInOrderUpToTheLimitAndWakeAtHomeAfterARestart) {
    Enter();
    const int limit = Area().VillagerMaxCount();
    EXPECT_TRUE(Shows(fmt::format("2/{}", limit)));
    EXPECT_FALSE(Area().Houses().front()->IsActive());
    while (Area().SpawnHuman(true)) RunFrames();
    EXPECT_EQ(Area().GetVillagerCount(), limit);

    Relaunch();
    EXPECT_TRUE(Shows(fmt::format("{0}/{0}", limit)));
    EXPECT_TRUE(Area().IsVillagerLimit());
    // Walks villagers and houses side by side, moving to the next house once the current one is
    // full. With two beds a house, villagers 0 and 1 must be in the first and 2 and 3 in the
    // second.
    auto house = Area().Houses().begin();
    for (int taken = 0; const Ref<Villager>& villager : Area().Villagers()) {
        EXPECT_EQ(&villager->GetHouse(), house->Get());
        EXPECT_TRUE(villager->IsEnabled() && villager->GetHouse().IsActive());
        if (++taken < (*house)->Capacity()) continue;
        taken = 0;
        ++house;
    }
}

TEST_F(Population, ATownWithoutARadioHoldsOneNewcomerAndNobodyComesWithoutABed) {
    Amend("town/WorkshopUpgrades.json", R"("Radio")", R"("Fuel")");
    Enter();
    // Without its radio entry the town admits one villager, so the second of the usual two
    // newcomers is refused and logged.
    EXPECT_EQ(Area().GetVillagerCount(), 1);
    EXPECT_EQ(Logged("Full House Limit"), 1);

    int beds = 0;
    for (const Ref<House>& house : Area().Houses()) beds += house->Capacity();
    // Passing false gets past the limit but not past the beds. One bed is taken already, so of
    // these tries all but the last succeed, and that one is logged.
    for (int tries = 0; tries < beds; ++tries) Area().SpawnHuman(false);
    EXPECT_EQ(Area().GetVillagerCount(), beds);
    EXPECT_EQ(Logged("Not Found Empty Tent"), 1);
}

TEST_F(Population, EverySavedVillagerIsTriedAtStartEvenPastTheLastBed) {
    Enter();
    int beds = 0;
    for (const Ref<House>& house : Area().Houses()) beds += house->Capacity();
    // As after an update that left the town with fewer beds.
    Preferences::SetInt(Area().Id(), beds + 2);
    // The log still holds earlier messages after a relaunch, so the refusals are counted as a
    // difference.
    const int refused = Logged("Not Found Empty Tent");
    Relaunch();
    EXPECT_EQ(Area().GetVillagerCount(), beds);
    EXPECT_EQ(Logged("Not Found Empty Tent") - refused, 2);
    // The offline panel goes by the saved villagers, including the two who found no bed.
    EXPECT_EQ(The<OfflinePanel>().TotalHuman(), beds + 2);
}

/// A damaged save may hold any count: no more are tried than any town of the content admits.
TEST_F(Population, AHugeSavedCountIsTriedNoMoreOftenThanAnyTownAdmits) {
    Enter();
    int beds = 0;
    for (const Ref<House>& house : Area().Houses()) beds += house->Capacity();
    int largestLimit = 0;
    for (const LevelUpgradeData& town :
         Library::Load<WorkshopUpgradeDatabase>("town/WorkshopUpgrades").levelUpgrade) {
        largestLimit = std::max(largestLimit, town.VillagerLimit());
    }
    // The number of tries is cut to the largest limit of the listed towns, or to this town's beds
    // if those are more. Without a cap the start would loop some two billion times.
    Preferences::SetInt(Area().Id(), std::numeric_limits<int>::max());
    Relaunch();
    EXPECT_EQ(Area().GetVillagerCount(), beds);
    EXPECT_EQ(The<OfflinePanel>().TotalHuman(), std::max(beds, largestLimit));
    EXPECT_EQ(Logged("which this town cannot hold"), 1);
}

TEST_F(Population, ComingToTownTakesATurnOfTheRoundOfWorkshops) {
    Enter(1);
    Open("Gym");
    Open("Range");
    std::string handed;
    for (int count = 0; count < 3; ++count) {
        // The flag alternates between true and false to show that both kinds of arrival take a
        // turn. The range comes first although the gym was opened before it, and the later turns
        // go on from where the third villager left the round.
        const Villager* villager = Area().SpawnHuman(count % 2 == 0);
        ASSERT_TRUE(villager);
        const Workshop* workshop = villager->CurrentWorkshop();
        handed += workshop ? workshop->GetWorkShopName().front() : '-';
    }
    EXPECT_EQ(handed, "SGS");
    EXPECT_EQ(Turns(3), "GSG");
}

TEST_F(Population, TheTaxAndTheCountLastUntilTheTownIsLeft) {
    Enter();
    Area().SpawnHuman(true);
    Area().IncreaseTaxMultiplier(2);
    Relaunch();
    Currency("Coin").SetCurrent(0);
    Area().CoinAdd(Vec3(0), 1);
    RunFor(0.5);
    EXPECT_EQ(Currency("Coin").Current(), 2);
    EXPECT_TRUE(Shows("+2"));
    EXPECT_EQ(Area().GetVillagerCount(), 3);

    // Raising the reset event is what separates leaving the town from a plain restart: the doubled
    // tax falls back to 1 and the third villager is gone.
    SceneBootstrapper::OnResetData.Raise();
    Relaunch();
    Currency("Coin").SetCurrent(0);
    Area().CoinAdd(Vec3(0), 1);
    EXPECT_EQ(Currency("Coin").Current(), 1);
    EXPECT_EQ(Area().GetVillagerCount(), 2);
}

TEST_F(Population, PrioritiesCountFromTheNextRoundAndOutliveTheRemovalOfAnUnlistedWorkshop) {
    Enter(1);
    EXPECT_EQ(Turns(1), "-");
    Workshop& first = Open("Gym");
    Workshop& second = Open("Range");
    Workshop& third = Open("Depot");
    EXPECT_EQ(first.WaitingCapacity() + second.WaitingCapacity() + third.WaitingCapacity(),
              Area().VillagerMaxCount());
    Area().RemoveWorkShop(third);

    Tap("GovernmentButton");
    RunFor(0.5);
    Tap("Shooting Range/Priority");
    Tap("Shooting Range/Priority");
    EXPECT_TRUE(Shows("High"));
    // The depot has already been taken out, so this second removal finds nothing and must not
    // disturb the priority just set.
    Area().RemoveWorkShop(third);
    // The first two turns, SG, belong to a round drawn up before the taps. High priority then
    // gives the range three turns to the gym's one.
    EXPECT_EQ(Turns(6), "SGSSSG");

    Tap("Shooting Range/Priority");
    first.SetWaitingCapacity(0);
    second.SetWaitingCapacity(0);
    // The next round was drawn up before the third tap and before the capacities fell to 0, so
    // SSSG is still handed out. The round after it finds no room anywhere and gives a dash.
    EXPECT_EQ(Turns(5), "SSSG-");
    second.SetWaitingCapacity(1);
    EXPECT_EQ(Turns(1), "S");
    first.SetWaitingCapacity(1);
    // The leading S was drawn up while the gym had no room. The next round has both workshops, and
    // the range is back to a single turn.
    EXPECT_EQ(Turns(3), "SSG");
}

TEST_F(Population, AWorkshopAtItsTopLevelLeavesTheRoundOnceAndLeavesThePrioritiesAlone) {
    Enter(1);
    Workshop& gym = Open("Gym");
    Open("Range");
    while (!gym.Detail().workLevelSystem->IsMaxLevel()) gym.AddExperience(1);
    // Its next automatic point finds it at the top.
    RunFor(16);
    EXPECT_EQ(The<GovernmentPanel>().GetInfoContainer().size(), 1);

    Tap("GovernmentButton");
    RunFor(0.5);
    // One tap lifts the range to Medium, and the gym's repeated attempts to leave the round must
    // not reset that.
    Tap("Shooting Range/Priority");
    // Each of these cycles finds it at the top again.
    RunFor(32);
    EXPECT_TRUE(Shows("Medium"));
}

TEST_F(Population, TheCouncilAsksForAWorkshopOnlyUntilOneIsBought) {
    Enter();
    Script("tap GovernmentButton\nwait 0.5");
    EXPECT_TRUE(Shows("Build a workshop in town"));
    Tap("Government/Card/Close");
    Workshop& bar = Open("Brindle/Bar");
    while (!bar.Detail().workLevelSystem->IsMaxLevel()) bar.AddExperience(1);
    // Its next automatic point finds it at the top.
    RunFor(16);
    Script("tap GovernmentButton\nwait 0.5");
    EXPECT_TRUE(Shows("yours have learnt all they can"));
    EXPECT_FALSE(Shows("Build a workshop in town"));
}

TEST_F(Population, AnUnlockSignGoesOnlyForWhoeverHasItsPriceInAPuffAndTakesNothing) {
    Amend("town/Town.json", R"("/Gate")",
          R"("/Toll": {"extends": "town/UnlockSign", "place": [0, 0, 5]}, "/Gate")");
    Enter();
    // The reference turns false once the sign is destroyed, so its parent is fetched beforehand
    // for finding the puff later.
    const Ref<Object> sign = &At("Toll");
    const Object& town = *sign->Parent();
    Money().SetCurrent(99);
    Tap("Toll");
    EXPECT_TRUE(sign);
    EXPECT_EQ(town.FindChild("Cloud"), nullptr);
    Money().SetCurrent(100);
    Tap("Toll");
    RunFrames();
    EXPECT_FALSE(sign);
    EXPECT_EQ(Money().Current(), 100);
    const Object* puff = town.FindChild("Cloud");
    ASSERT_NE(puff, nullptr);
    EXPECT_LT(glm::distance(puff->Position(), Vec3(0, 0, 5)), 0.01F);
}

}  // namespace
}  // namespace brindle
