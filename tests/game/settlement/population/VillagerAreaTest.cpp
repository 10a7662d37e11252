#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/settlement/houses/House.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/workshops/Workshop.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

/// A workshop that nobody visits, and that is full when the test says so.
class Shed final : public Workshop {
public:
    bool GetIsUnlock() const override { return true; }
    const std::string& GetWorkShopName() const override { return Self().Name(); }
    void SetWaitingCapacity(int value) override { capacity = value; }
    bool IsMaxWaitingCapacity() const override { return isFull; }

    Vec3 GetDoor() override { return Position(); }
    void AddVillager(Villager&) override {}
    void RemoveVillager(Villager&) override {}
    void VillagerEnterWorkShop(VillagerWorkshopAnim&) override {}
    void PlayWorkEffect() override {}
    void StopWorkEffect() override {}
    void AddExperience(int) override {}

    int capacity = 0;
    bool isFull = false;
};

class Population : public Town {
protected:
    static VillagerArea& Area() { return The<VillagerArea>(); }

    static Shed& OpenShed(std::string name) {
        Shed& shed = Object::Create(std::move(name)).Add<Shed>();
        Area().AddWorkShop(shed);
        return shed;
    }

    /// The names of the next workshops handed out, with a dash for none.
    static std::string Turns(int count) {
        std::string names;
        for (; count > 0; --count) {
            const Workshop* next = Area().GetAvailableActiveWorkshop();
            names += next ? next->GetWorkShopName() : "-";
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
    EXPECT_EQ(Area().GetVillagerCount(), 1);
    EXPECT_EQ(Logged("Full House Limit"), 1);

    int beds = 0;
    for (const Ref<House>& house : Area().Houses()) beds += house->Capacity();
    for (int tries = 0; tries < beds; ++tries) Area().SpawnHuman(false);
    EXPECT_EQ(Area().GetVillagerCount(), beds);
    EXPECT_EQ(Logged("Not Found Empty Tent"), 1);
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

    SceneBootstrapper::OnResetData.Raise();
    Relaunch();
    Currency("Coin").SetCurrent(0);
    Area().CoinAdd(Vec3(0), 1);
    EXPECT_EQ(Currency("Coin").Current(), 1);
    EXPECT_EQ(Area().GetVillagerCount(), 2);
}

TEST_F(Population, PrioritiesCountFromTheNextRoundAndOutliveTheRemovalOfAnUnlistedWorkshop) {
    Enter();
    EXPECT_EQ(Turns(1), "-");
    Shed& first = OpenShed("A");
    Shed& second = OpenShed("B");
    Shed& third = OpenShed("C");
    EXPECT_EQ(first.capacity + second.capacity + third.capacity, Area().VillagerMaxCount());
    Area().RemoveWorkShop(third);

    Tap("GovernmentButton");
    RunFor(0.5);
    Tap("B/Priority");
    Tap("B/Priority");
    EXPECT_TRUE(Shows("High"));
    Area().RemoveWorkShop(third);
    EXPECT_EQ(Turns(6), "BABBBA");

    Tap("B/Priority");
    first.isFull = second.isFull = true;
    EXPECT_EQ(Turns(5), "BBBA-");
    second.isFull = false;
    EXPECT_EQ(Turns(1), "B");
    first.isFull = false;
    EXPECT_EQ(Turns(3), "BBA");
}

TEST_F(Population, AnUnlockSignGoesOnlyForWhoeverHasItsPriceAndTakesNothing) {
    Amend("town/Town.json", R"("/Gate")",
          R"("/Toll": {"extends": "town/UnlockSign", "place": [0, 0, 5]}, "/Gate")");
    Enter();
    const Ref<Object> sign = &At("Toll");
    Money().SetCurrent(99);
    Tap("Toll");
    EXPECT_TRUE(sign);
    Money().SetCurrent(100);
    Tap("Toll");
    RunFrames();
    EXPECT_FALSE(sign);
    EXPECT_EQ(Money().Current(), 100);
}

}  // namespace
}  // namespace brindle
