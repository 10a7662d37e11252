/*
 * Plays the whole service loop: a villager queues, a server takes the order, makes it at a machine
 * slot, carries it over and is paid. The fixture counts sales through the server's sell event, and
 * the tests advance the game clock until a sale or a state change comes about. Others check how
 * orders are drawn, how servers and queues share the work, and what remains of servers and
 * machines after a restart or a town load.
 */
#include <map>
#include <set>

#include "engine/scene/Library.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/stats/StatController.hpp"
#include "game/progression/offers/UpgradeDataSO.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/servers/IntroductionBoxEffect.hpp"
#include "game/settlement/servers/Server.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/villagers/Villager.hpp"
#include "game/settlement/villagers/VillagerUpgradeSo.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

class Serving : public Town, public Owner {
protected:
    Serving() {
        GiveOrderServerState::OnSellProduct.Add(*this, [this] { ++sales; });
    }

    static ServingArea& Area() { return The<ServingArea>(); }
    static Server& Hero() { return *Area().HeroServer(); }

    static void SetHeroStat(const char* name, float value) {
        // Override replaces the value of the stat, so the tests need not know what it was before.
        At("HeroStats")
            .Get<StatController>()
            .GetStat(name)
            ->AddModifier({value, ModifierOperation::Override, false, false});
    }

    /// The most servers at work at once, over that long.
    int MostAtWork(double seconds) {
        int most = 0;
        // The condition returns false throughout, so RunUntil goes the full time and serves as a
        // sampler that looks at the servers on each check.
        RunUntil(seconds, [&most] {
            const auto& servers = Area().Servers();
            const auto atWork = std::count_if(servers.begin(), servers.end(), [](const Ref<Server>& server) {
                return server->State() == &server->produceState;
            });
            most = std::max(most, static_cast<int>(atWork));
            return false;
        });
        return most;
    }

    bool AwaitSale() {
        // The count is captured at the call, so a sale made earlier does not satisfy the wait.
        return RunUntil(90, [this, before = sales] { return sales > before; });
    }

    int sales = 0;
};

TEST_F(Serving, AnOrderWaitsForAMachineAndIsThenMadeCarriedAndPaidItemByItem) {
    Enter();
    Villager& villager = Settle();
    RunFor(30);
    ASSERT_EQ(Hero().State(), &Hero().takeOrderState);
    EXPECT_FALSE(Area().HasAnyOrder());

    std::vector<int> amounts;
    // Subscribed before the machine opens, so that no change is missed. There is one report per
    // item: an order for three has to report three times and end at 0.
    villager.OnOrderAmountChanged.Add(*this, [&](const Order& order) { amounts.push_back(order.Amount); });
    const BigAmount before = Money().Current();
    OpenMachine();
    ASSERT_TRUE(RunUntil(120, [&] { return villager.State() != &villager.orderState; }));

    ASSERT_EQ(std::ssize(amounts), villager.GetOrderData().order.initialAmount);
    EXPECT_EQ(amounts.back(), 0);
    EXPECT_FALSE(villager.IsReserve());
    EXPECT_EQ(Money().Current(), before + Machine().GetMachineUpgradeData().Income * sales);
}

TEST_F(Serving, APaymentTakesEveryMultiplierOnceAndTheBurstShowsIt) {
    Enter();
    auto& upgrades = Library::Load<VillagerUpgradeSo>("town/VillagerUpgrades");
    upgrades.SetLevelOfDevelopment(5);
    GameEvents::OnLootLevelUp.Raise(5);
    Settle();
    SetHeroStat("WorkerDoubleIncome", 100);
    SetHeroStat("WorkerProfit", 50);
    Money().AddMultiplier(2);
    Money().SetCurrent(0);
    OpenMachine();

    ASSERT_TRUE(AwaitSale());
    // The 8 is the first machine's starting income. It is multiplied by the villager's level, by 2
    // for the certain double income, by 1.5 for the 50 per cent profit and by 2 for the money
    // itself, so 48 times the villager's multiplier in total.
    const BigAmount paid = 8 * upgrades.GetVillagerUpgradeHandler(5).incomeMultiplier * 2 * 1.5 * 2;
    EXPECT_EQ(Money().Current(), paid);
    RunFor(0.5);
    EXPECT_TRUE(Shows("+" + FormatNumber::Format(paid)));
    EXPECT_TRUE(Shows("X2 Income!"));
}

TEST_F(Serving, StatsShortenTheWorkButNeverToNothing) {
    Enter();
    Settle();
    const float workTime = OpenMachine().GetMachineUpgradeData().WorkTime;
    // A sale has to pass first, because work already under way keeps the time it started with. The
    // timer is read at the next start, when the new stat has been applied.
    const auto nextWorkTime = [this] {
        EXPECT_TRUE(AwaitSale());
        EXPECT_TRUE(RunUntil(90, [] { return Hero().State() == &Hero().produceState; }));
        return Hero().WorkTimer().GetMax();
    };

    SetHeroStat("WorkerWorkTime", 25);
    EXPECT_FLOAT_EQ(nextWorkTime(), workTime * 0.75F);
    SetHeroStat("WorkerInstantWorkTime", 100);
    // A complete reduction stops at a hundredth of a second rather than at zero.
    EXPECT_FLOAT_EQ(nextWorkTime(), 0.01F);
    EXPECT_TRUE(RunUntil(10, [] { return Shows("Instant!"); }));
}

TEST_F(Serving, EarlierGoodsAreOrderedMoreOftenAndAnUnlockRefillsTheBag) {
    Enter(1);
    // With no machine open the answer is 1, not 0.
    EXPECT_EQ(GameFunc::GetAllProductionIncome(), 1);
    OpenMachine(2);
    // Draws from a bag that knows machine 2 alone, so that the later unlocks have a started bag to
    // replace.
    Area().GetOrder();
    OpenMachine(0);
    EXPECT_EQ(GameFunc::GetAllProductionIncome(), (12800 + 8) / 2);
    OpenMachine(1);

    std::map<EOrderType, int> drawn;
    // A bag holds nine orders: four for the machine opened first, three for the second and two for
    // the third. Two whole bags make the counts exact, and they follow the order of opening rather
    // than the index.
    for (int draw = 0; draw < 2 * 9; ++draw) ++drawn[Area().GetOrder().OrderType];
    const auto drawsOf = [&](int index) {
        return drawn[Machine(index).GetProductionMachineData().OrderType()];
    };
    EXPECT_EQ(std::vector({drawsOf(2), drawsOf(0), drawsOf(1)}), std::vector({8, 6, 4}));
}

TEST_F(Serving, VillagersSpreadOverTheQueuesAndEachIsTakenByOneServer) {
    Enter();
    Hire(false);
    std::set<VillagerQueueSystem*> queues;
    for (int count = 0; count < Area().QueueCount(); ++count) {
        Villager& villager = Settle();
        ASSERT_TRUE(RunUntil(1, [&] { return villager.Queue() != nullptr; }));
        queues.insert(villager.Queue());
    }
    EXPECT_EQ(std::ssize(queues), Area().QueueCount());

    // No machine is open, so orders cannot be finished and the reservations stay in place. Two
    // servers must then hold the fronts of two different queues.
    RunFor(30);
    const auto isTaken = [](const VillagerQueueSystem* queue) { return queue->Front()->IsReserve(); };
    EXPECT_EQ(std::count_if(queues.begin(), queues.end(), isTaken), 2);
}

TEST_F(Serving, EachSlotOfAMachineTakesOneServerAtATime) {
    Enter();
    // Three servers and four villagers are more than the slots can use, so the slots are what
    // limits the count. The hires arrive without a box, since the loop below takes the first box
    // it finds for the slot reward.
    Hire(false);
    Hire(false);
    for (int count = 0; count < 4; ++count) Settle();
    ProductionMachine& machine = OpenMachine();
    ASSERT_EQ(MostAtWork(120), 1);

    while (!Scenes::FindFirst<IntroductionBoxEffect>()) {
        ASSERT_LT(machine.Level(), machine.Milestones().back());
        machine.Upgrade(false);
    }
    RunFor(2.1);
    Tap("DropBox");
    RunFor(2.1);
    EXPECT_EQ(MostAtWork(120), 2);
}

TEST_F(Serving, ANewServerWaitsInItsBoxAndStaysUntilTheTownIsLeft) {
    Enter();
    const Server& server = Hire(true);
    RunFor(5);
    EXPECT_EQ(server.State(), nullptr);
    Tap("DropBox");
    EXPECT_TRUE(RunUntil(2.1, [&] { return server.State() != nullptr; }));
    RunFrames();
    EXPECT_EQ(Scenes::FindFirst<IntroductionBoxEffect>(), nullptr);

    Relaunch();
    EXPECT_EQ(Area().Servers().size(), 2U);
    OpenMachine(0, 30);
    // Loading a town by number starts it afresh, unlike the relaunch above: the hired server, the
    // machine's thirty levels and its second slot are gone.
    The<SceneBootstrapper>().SpecificLevelLoad(0);
    RunPastSplash();
    EXPECT_EQ(Area().Servers().size(), 1U);
    EXPECT_FALSE(Area().HasActiveProductionMachine());
    EXPECT_EQ(OpenMachine().Level(), 1);
    EXPECT_EQ(Machine().GetMachineUpgradeData().Income, 8);
    EXPECT_FALSE(Machine().Slots()[1].isUnlocked);
}

/// A damaged save may hold any number of servers; the town brings back no more than its offers hire.
TEST_F(Serving, ASavedServerCountIsHeldToWhatTheTownsOffersHire) {
    Enter();
    const auto hires =
        static_cast<int>(Library::Load<UpgradeDataSO>("resources/Level 1 Upgrades/Servers").PanelList.size());
    const std::pair<int, int> cases[] = {
        {hires, hires}, {hires + 1, hires}, {std::numeric_limits<int>::max(), hires}, {-3, 0}};
    for (const auto& [saved, brought] : cases) {
        BrindleSave::Save(saved, "AIServerCount");
        const int warned = Logged("which this town cannot hold");
        Relaunch();
        // The 1 is the hero server, who is not part of the saved count. A count of -3 brings back
        // nobody else and is warned about, just like one that is too high.
        EXPECT_EQ(Area().Servers().size(), static_cast<std::size_t>(1 + brought)) << saved;
        EXPECT_EQ(Logged("which this town cannot hold") - warned, saved == brought ? 0 : 1) << saved;
    }
}

}  // namespace
}  // namespace brindle
