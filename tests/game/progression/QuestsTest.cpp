/*
 * Drives the quests from progress to claim, through restarts and moves between towns. Progress
 * comes either from real play, such as opening machines and serving orders, or from raising the
 * shared counters directly; a claim is a tap on the prize followed by a short run. The running
 * quest is read from the single QuestStep or from the text on screen. Town 0 is used for the
 * quests tied to its machines and bar, town 1 for the fixed first round and the shuffled ones
 * after it.
 */
#include <set>

#include "engine/scene/Library.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/hubs/QuestCounterSo.hpp"
#include "game/foundation/numbers/FormatNumber.hpp"
#include "game/progression/map/MapPanel.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/progression/quests/QuestStep.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/servers/ServerStates.hpp"
#include "game/settlement/workshops/Workshop.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

class Quests : public Town {
protected:
    static QuestStep& Step() { return The<QuestStep>(); }

    static void Count(const std::string& counter, int times) {
        while (times-- > 0) Library::Load<QuestCounterSo>("counters/" + counter).Raise();
    }

    void Claim() {
        Tap("QuestArea/Prize");
        RunFor(0.1);
    }

    /// Does enough of everything for any quest of a round, and returns the ids of those claimed.
    std::vector<std::string> Complete(int quests) {
        std::vector<std::string> ids;
        while (std::ssize(ids) < quests) {
            // Read before the claim, because claiming puts the next quest in this place.
            ids.push_back(Step().QuestInfo().Id());
            for (const char* counter : {"MachineUpgrade", "Sale", "Order", "ZombieKill"}) Count(counter, 200);
            // Sets the money to the quest's total and spends all of it, which serves a quest that
            // counts spending. The other kinds are served by the counters.
            Money().SetCurrent(Step().Total());
            Money().Decrease(Step().Total());
            Claim();
        }
        return ids;
    }
};

TEST_F(Quests, CountAcrossARestartAndPayTheAverageIncomeOnce) {
    Enter();
    OpenMachine(0, 4);
    // A machine at level 4 has counted 3, so opening it is not an upgrade. Level 6 therefore gives
    // the 5 that the quest asks for.
    Script("expect 3 / 5\nexpect-no-target QuestArea/Prize");
    Relaunch();
    Script("expect 3 / 5");

    OpenMachine(0, 5);
    // The panel states the prize as the town's income stands when it opens.
    Script("tap QuestArea/Goal\nwait 0.5");
    const BigAmount income = Machine().GetMachineUpgradeData().Income;
    EXPECT_EQ(At("Quest/Card/Body/Reward/Value").Get<Text>().PlainText(), " " + FormatNumber::Format(income));
    Script("tap Quest/Card/Close\nwait 0.5");

    // Raises the income after the panel was read. The claim must pay the income of this moment and
    // not the figure shown at level 5.
    OpenMachine(0, 6);
    const BigAmount before = Money().Current();
    Claim();
    EXPECT_EQ(Money().Current() - before, Machine().GetMachineUpgradeData().Income);
    Script("expect Sell 10 items\nexpect 0 / 10\nexpect-no-target QuestArea/Prize");
    Relaunch();
    Script("expect Sell 10 items");
}

TEST_F(Quests, NameNoPriceForThePrizeBeforeAMachineEarns) {
    Enter(1);
    const auto prize = [] { return At("Quest/Card/Body/Reward/Value").Get<Text>().PlainText(); };
    Script("tap QuestArea/Goal\nwait 0.5");
    EXPECT_EQ(prize(), " A sale's worth");
    Script("tap Quest/Card/Close\nwait 0.5");

    OpenMachine(0, 1);
    // The panel is closed and opened again because it works out its text when it opens.
    Script("tap QuestArea/Goal\nwait 0.5");
    EXPECT_EQ(prize(), " " + FormatNumber::Format(Machine().GetMachineUpgradeData().Income));
}

TEST_F(Quests, RunInOrderThenInReshuffledRoundsThatTakeInTheConditionalOnes) {
    Enter(1);
    std::vector<std::string> round{"MillfordSell20", "MillfordUpgrade10", "MillfordServe50",
                                   "MillfordUpgrade25", "Zombies"};
    OpenMachine();
    EXPECT_EQ(Complete(5), round);

    // Joins from the second round on, so a round now has six quests.
    round.emplace_back("Spend");
    std::set<std::vector<std::string>> orders;
    // Each round must hold the same six ids in some order. The set keeps distinct orders, and two
    // different ones among three rounds are enough, since a shuffle may repeat itself.
    for (int count = 0; count < 3; ++count) {
        const std::vector<std::string> order = Complete(6);
        EXPECT_THAT(order, testing::UnorderedElementsAreArray(round));
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1U);
}

TEST_F(Quests, GoOnWithTheQuestThatRanAfterARestart) {
    Enter(1);
    OpenMachine();
    // Three claims leave the fourth quest running when the game restarts.
    EXPECT_EQ(Complete(3),
              (std::vector<std::string>{"MillfordSell20", "MillfordUpgrade10", "MillfordServe50"}));
    Relaunch();
    // The quest that ran goes on.
    EXPECT_EQ(Complete(1), std::vector<std::string>{"MillfordUpgrade25"});
    // After it, the finished ones of this round come round again.
    Script("expect Sell 20 items");
    // Some progress in the new round, so that the second restart has both a quest and a count to
    // bring back.
    Count("Sale", 2);
    Relaunch();
    Script("expect Sell 20 items\nexpect 2 / 20");
}

TEST_F(Quests, LeaveTheRunningQuestBehindInTheTownThatWasLeft) {
    Enter(1);
    // Four claims bring up the fifth and last quest of the first round.
    Complete(4);
    // The zombies' quest has the same id in every town.
    Script("expect Shoot 5 zombies");
    Count("ZombieKill", 2);
    Relaunch();
    Script("expect Shoot 5 zombies\nexpect 2 / 5");

    The<MapPanel>().NextLevel();
    RunPastSplash();
    // The new town starts with its own first quest at zero. Neither the old quest nor its count of
    // 2 may follow, and the restart below must not bring them back.
    Script("until 2 Buy 10 machine levels\nexpect 0 / 10\nexpect-no Shoot 5 zombies");
    Relaunch();
    Script("until 2 Buy 10 machine levels\nexpect-no Shoot 5 zombies");
}

TEST_F(Quests, ServingCountsAnOrderOnceHoweverManyItemsItHad) {
    Enter(1);
    // Serving is the third quest of this town, so two claims lead to it.
    Complete(2);
    Script("expect Serve 25 orders");
    OpenMachine();
    Hire(false);
    for (int count = 0; count < 4; ++count) Settle();
    int sold = 0;
    // Declared after the counter that the handler refers to, so it is destroyed before that
    // counter.
    const Owner owner;
    GiveOrderServerState::OnSellProduct.Add(owner, [&sold] { ++sold; });
    const auto served = [] { return static_cast<int>(Step().Current().ToDouble()); };
    ASSERT_TRUE(RunUntil(300, [&] { return served() >= 6; }));
    // Orders ask for one to three items, and some of these asked for more than one.
    EXPECT_GT(sold, served());
    Script(fmt::format("expect {} / 25", served()));
}

TEST_F(Quests, AskForTipsOnceTheBarIsBuilt) {
    Enter();
    // The bar stands before the four claims, so the quest about tips can take its turn after them.
    OpenWorkshop(At("Brindle/Bar").Get<Workshop>());
    Relaunch();
    Complete(4);
    Script("expect Collect 3 tips");
}

TEST_F(Quests, EndWithTheLastQuestWhenEveryMachineIsAtItsTop) {
    Enter();
    // The last milestone is the machine's highest level.
    const int top = Machine().Milestones().back();
    // A machine reaches its top on its card.
    const auto raiseToTop = [&](int index) {
        Tap(OpenMachine(index, top - 1).Self().Path());
        Money().SetCurrent(Machine(index).GetMachineUpgradeData().Cost);
        Script("wait 0.3\nhold 0.3 MachineUpgrade/Card/Buttons/Upgrade");
    };
    raiseToTop(0);
    // The second machine stays one level short, so the closing quest comes up but cannot be
    // claimed yet.
    OpenMachine(1, top - 1);
    Claim();
    Script("expect Bring every machine\nexpect-no-target QuestArea/Prize");

    raiseToTop(1);
    Claim();
    // With the last quest claimed neither goal nor prize is left, and a restart must not start
    // another round. The next town still begins with its own quests.
    Script("expect-no-target QuestArea/Goal\nexpect-no-target QuestArea/Prize");
    Relaunch();
    Script("expect-no-target QuestArea/Goal\nexpect-no-target QuestArea/Prize");

    The<MapPanel>().NextLevel();
    RunPastSplash();
    Script("until 2 Sell 20 items\nexpect 0 / 20");
}

TEST_F(Quests, OneLeftUnclaimedAtAMoveLeavesNoClaimButton) {
    Enter();
    // Meets the first quest's goal of 5 without claiming it, so its prize is on screen when the
    // town is left.
    Count("MachineUpgrade", 5);
    Script("expect-target QuestArea/Prize");

    The<MapPanel>().NextLevel();
    RunPastSplash();
    Script("until 2 0 / 20\nexpect-no-target QuestArea/Prize");
}

}  // namespace
}  // namespace brindle
