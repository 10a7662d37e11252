/*
 * Drives the production machines of a town, from the price formulas up to the panels a player
 * touches. Levels come either through taps and holds, which spend money, or straight through
 * OpenMachine and Upgrade, and the tests then compare level, cost, income and slots. Where a
 * result has to come back from the save, Relaunch stands between the change and the check.
 */
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameFunc.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/settlement/machines/Formulas.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/machines/ProductionUpgradeUI.hpp"
#include "game/settlement/servers/IntroductionBoxEffect.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

TEST(Formulas, PricesGrowByMachineAndRoundUpByLevel) {
    EXPECT_EQ(Formulas::ProductionUnlockCost(3), 625'000);
    EXPECT_EQ(Formulas::ProductionInitCost(3), 375'000);
    EXPECT_EQ(Formulas::ProductionInitIncome(3), 512'000);
    EXPECT_EQ(Formulas::ProductionUpgradeCost(3), 4);
    EXPECT_EQ(Formulas::ProductionUpgradeCost(5), 7) << "the factor is a hair above 1.2";
    EXPECT_EQ(Formulas::ProductionUpgradeIncome(8), 9);
}

class Machines : public Town {
protected:
    static MachineUpgradeData& Data(int index = 0) { return Machine(index).GetMachineUpgradeData(); }
    static int TopLevel() { return Machine().Milestones().back(); }

    void TapMachine(int index = 0) {
        Tap(Machine(index).Self().Path());
        RunFor(0.3);
    }

    static int OpenSlots() {
        const std::vector<MachineSlot>& slots = Machine().Slots();
        return static_cast<int>(
            std::count_if(slots.begin(), slots.end(), [](auto& slot) { return slot.isUnlocked; }));
    }

    /// Spends the last of the money, which on the last stretch brings out the advert offer.
    void BuyOneLevel() {
        // The money equals the price exactly, so the hold pays for one level and cannot run on
        // into a second.
        Money().SetCurrent(Data().Cost);
        Hold("MachineUpgrade/Card/Buttons/Upgrade", 0.3);
    }
};

TEST_F(Machines, AreUnlockedAndUpgradedByTouchAsFarAsTheMoneyGoes) {
    Enter();
    Money().SetCurrent(4);
    TapMachine();
    EXPECT_TRUE(Shows("Water Machine"));
    EXPECT_FALSE(Machine().HasNotification());
    Tap("MachineUnlock/Card/Unlock");
    EXPECT_FALSE(Machine().GetProductionMachineData().IsUnlocked());

    // Unlocking takes 5 and levels 2 to 4 take 3, 4 and 5. The 6 left over is one short of the
    // next price, 7, which stops the hold at level 4 with the income grown from 8 to 11.
    Money().SetCurrent(5 + 3 + 4 + 5 + 6);
    EXPECT_TRUE(Machine().HasNotification());
    Tap("MachineUnlock/Card/Unlock");
    EXPECT_FALSE(Shows("Water Machine"));
    TapMachine();
    Hold("MachineUpgrade/Card/Buttons/Upgrade", 1);
    EXPECT_TRUE(Shows("Level 4"));
    EXPECT_TRUE(At("MachineUpgrade/Card/Buttons/Upgrade/Price/Icon").IsActive());
    EXPECT_EQ(Money().Current(), 6);
    EXPECT_FALSE(Machine().HasNotification());

    Relaunch();
    EXPECT_EQ(Machine().Level(), 4);
    EXPECT_EQ(Data().Cost, 7);
    EXPECT_EQ(Data().Income, 11);
}

TEST_F(Machines, TheFirstRewardDoublesTheIncomeAndBringsASlotInABox) {
    Enter();
    OpenMachine();
    TapMachine();
    BigAmount before;
    // Climbs one level at a time until a reward drops a box. The income from just before that
    // level is kept because the reward doubles it first and the ordinary step is applied to the
    // doubled value.
    while (!Scenes::FindFirst<IntroductionBoxEffect>()) {
        ASSERT_LT(Machine().Level(), TopLevel());
        before = Data().Income;
        Machine().Upgrade(false);
    }
    EXPECT_EQ(Data().Income, Formulas::ProductionUpgradeIncome(before * 2));
    EXPECT_TRUE(Shows("New Slot"));

    RunFor(2.1);
    EXPECT_FALSE(Machine().Slots()[1].Place->IsActive());
    Tap("DropBox");
    // The tap shows the new place at once, but the slot is not counted as unlocked until the box
    // has finished opening.
    EXPECT_TRUE(Machine().Slots()[1].Place->IsActive());
    EXPECT_EQ(OpenSlots(), 1);
    RunFor(2.1);
    EXPECT_EQ(OpenSlots(), 2);
}

TEST_F(Machines, ASecondSlotPrizeTakesTheNextSlotAndASavedCountIsCutToTheList) {
    Amend("scenes/Brindle.json", R"("town/milestones/To25")", R"("town/serving/ThreeSlots")");
    Enter();
    // The first town stands in for the sixth, where the fifth reward is a slot too.
    SceneSettingsSO& settings = The<SceneBootstrapper>().Settings();
    // Index 5 is the sixth town, so the list is made six long before that index is chosen. It goes
    // back to 0 once the climb past the rewards is done.
    settings.levelScene.resize(6);
    settings.SetLevel(5);
    OpenMachine(0, TopLevel());
    settings.SetLevel(0);
    RunFor(2.1);
    std::vector<IntroductionBoxEffect*> boxes;
    The<ServingArea>().Self().ForEachInChildren<IntroductionBoxEffect>(
        [&](auto& box) { boxes.push_back(&box); });
    for (IntroductionBoxEffect* box : boxes) box->OnSelect();
    RunFor(2.1);
    EXPECT_EQ(OpenSlots(), 3);

    // Seven is more than the list holds, so loading has to stop at its three slots.
    BrindleSave::Save(7, Machine().GetProductionMachineData().id + "slots");
    Relaunch();
    EXPECT_EQ(OpenSlots(), 3);
}

TEST_F(Machines, AMilestonePaysAGemOnlyThroughThePanel) {
    Enter();
    OpenMachine(0, Machine().Milestones()[1] - 1);
    // Read after the climb, so that nothing gained on the way enters the comparison.
    const BigAmount gems = Currency("Gem").Current();
    TapMachine();
    BuyOneLevel();
    EXPECT_EQ(Currency("Gem").Current(), gems + 1);

    OpenMachine(0, Machine().Milestones()[2] - 1).IncreaseIncome(2, ModifierOperation::Multiply, true);
    EXPECT_EQ(Currency("Gem").Current(), gems + 1);
}

TEST_F(Machines, AnIncomeOfferBoughtWhileLockedIsKept) {
    Enter();
    // Both offers come before their machine is unlocked. Machine 0 opens before the relaunch and
    // machine 1 after it, so the second offer has to survive in the save: 3 times 320 is 960,
    // while the cost stays 150.
    Machine(1).IncreaseIncome(3, ModifierOperation::Multiply, true);
    Machine(0).IncreaseIncome(2, ModifierOperation::Multiply, false);
    OpenMachine(0);
    Relaunch();
    OpenMachine(1);

    EXPECT_EQ(Data(0).Income, 2 * 8);
    EXPECT_EQ(Data(1).Income, 3 * 320);
    EXPECT_EQ(Data(1).Cost, 150);
}

TEST_F(Machines, AnIncomeOfferAtTheTopLevelLeavesTheMachineFinished) {
    Enter();
    OpenMachine(0, TopLevel()).IncreaseIncome(2, ModifierOperation::Multiply, true);
    Relaunch();
    TapMachine();
    EXPECT_TRUE(Machine().GetProductionMachineData().IsMax());
    EXPECT_TRUE(Shows("MAX"));
    EXPECT_FALSE(At("MachineUpgrade/Card/Buttons/Upgrade/Price/Icon").IsActive()) << "no price, so no money";
}

TEST_F(Machines, TheAdvertGivesOnlyTheLevelsThatAreLeftAndThenGoes) {
    Enter();
    OpenMachine(0, TopLevel() - 4);
    Currency("Ticket").SetCurrent(2);
    TapMachine();
    BuyOneLevel();
    Tap("Buttons/Advert");
    EXPECT_EQ(Machine().Level(), TopLevel());
    EXPECT_TRUE(Shows("MAX"));
    EXPECT_FALSE(At("Buttons/Advert").IsActive());

    // An extra reward at the top level must leave the second of the two tickets alone.
    The<ProductionUpgradeUI>().Rewarded();
    EXPECT_EQ(Currency("Ticket").Current(), 1);
}

TEST_F(Machines, BuyingTheTopLevelWithdrawsTheAdvertAndFinishesTheTown) {
    Enter();
    const int last = static_cast<int>(The<ServingArea>().AllProductionMachines().size()) - 1;
    OpenMachine(0, TopLevel() - 2);
    OpenMachine(last, TopLevel() - 6);
    EXPECT_FALSE(GameFunc::IsLastMachineUpgrade());
    // Raising the last machine from six to five levels below the top is enough to turn the answer,
    // although the first machine is unfinished and those between were not opened here.
    OpenMachine(last, TopLevel() - 5);
    EXPECT_TRUE(GameFunc::IsLastMachineUpgrade());

    TapMachine();
    BuyOneLevel();
    ASSERT_TRUE(At("Buttons/Advert").IsActive());
    BuyOneLevel();
    EXPECT_FALSE(At("Buttons/Advert").IsActive());

    EXPECT_FALSE(GameFunc::IsMaxProductionMachine());
    for (int index = 1; index <= last; ++index) OpenMachine(index, TopLevel());
    EXPECT_TRUE(GameFunc::IsMaxProductionMachine());
}

TEST_F(Machines, APanelLeftOpenClosesWithItsTownAndServesTheNext) {
    Enter();
    OpenMachine(0, 5);
    TapMachine();
    // The panel is still open on a level 5 machine when the town goes, so it must drop that
    // machine and later show the new one.
    The<SceneBootstrapper>().NewLevel();
    RunPastSplash();
    EXPECT_FALSE(Shows("Level 5"));

    OpenMachine();
    TapMachine();
    BuyOneLevel();
    EXPECT_TRUE(Shows("Level 2"));
}

}  // namespace
}  // namespace brindle
