/*
 * Follows villagers through their day and through what they leave behind. They carry goods home,
 * sleep, pay a coin and return to order, while town-wide levels set their speed, income, outfit
 * and tips. The tests wait on villager states and timers rather than on fixed times, then look at
 * the scene objects involved, such as the hands, the bedroll and the door leaf. Tip boxes and
 * bursts come from the pools, so those checks search beneath the PoolManager.
 */
#include "engine/navigation/NavAgent.hpp"
#include "engine/scene/Library.hpp"
#include "engine/ui/Text.hpp"
#include "engine/visual/ModelRenderer.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/hubs/QuestCounterSo.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/settlement/houses/House.hpp"
#include "game/settlement/villagers/InteractableDoor.hpp"
#include "game/settlement/villagers/TipBox.hpp"
#include "game/settlement/villagers/Villager.hpp"
#include "game/settlement/villagers/VillagerUpgradeSo.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

class Villagers : public Town, public Owner {
public:
    // Public because the test bodies, which are derived classes, take its address as a member of
    // Villagers, and C++ refuses that for a protected member.
    void CountTip() { ++tipsCounted; }

protected:
    static VillagerUpgradeSo& Upgrades() { return Library::Load<VillagerUpgradeSo>("town/VillagerUpgrades"); }

    static int TipBoxes() {
        int count = 0;
        The<PoolManager>().Self().ForEachInChildren<TipBox>(
            [&](const TipBox& box) { count += box.IsLive(); });
        return count;
    }

    void DropTips(int count, BigAmount amount) {
        for (auto& pools = The<PoolManager>(); count > 0; --count) {
            pools.TipBox().PullAt<TipBox>(Vec3(0)).Init(amount, At("Lane1/Tip"), pools);
            // Gives a tip time to settle on the pile before the next is dropped.
            RunFor(0.6);
        }
    }

    int tipsCounted = 0;
};

TEST_F(Villagers, CarryTheirGoodsHomeSleepPayACoinAndComeBack) {
    Enter();
    Villager& villager = Settle();
    OpenMachine();
    const Object& hands = *villager.Self().FindChild("Figure/Hands/Load");
    ASSERT_TRUE(RunUntil(120, [&] { return villager.State() == &villager.sleepState; }));
    EXPECT_EQ(std::ssize(hands.Children()), villager.GetOrderData().order.initialAmount);

    // Nearly the end of the sleep: by now the villager lies at the door with empty hands, and
    // waking can be awaited within the next five seconds.
    ASSERT_TRUE(RunUntil(60, [&] { return villager.SleepTimer().GetRatio() > 0.95F; }));
    // On a mat before the door.
    EXPECT_LT(glm::distance(villager.Position(), villager.GetHouse().GetDoor()), 1.2F);
    EXPECT_TRUE(villager.GetHouse().IsActive());
    EXPECT_TRUE(hands.Children().empty());

    const BigAmount coins = Currency("Coin").Current();
    ASSERT_TRUE(RunUntil(5, [&] { return villager.State() == &villager.orderState; }));
    EXPECT_GT(Currency("Coin").Current(), coins);
    // Sleeping moves the figure inside the villager, so it has to be back at its origin by the
    // time the next order starts.
    EXPECT_EQ(villager.Self().FindChild("Figure")->LocalPosition(), Vec3(0));
}

TEST_F(Villagers, InTheSnowSleepOnABedrollThatIsRolledUpEachMorning) {
    Enter(5);
    Villager& villager = Settle();
    OpenMachine();
    const Object& bedroll = *villager.Self().FindChild("Figure/Bedroll");
    RunFrames(2);
    EXPECT_FALSE(bedroll.IsActiveSelf());
    // The second night shows that the bedroll comes out again after having been put away once.
    for (int night = 0; night < 2; ++night) {
        ASSERT_TRUE(RunUntil(120, [&] { return villager.State() == &villager.sleepState; }));
        ASSERT_TRUE(RunUntil(60, [&] { return villager.SleepTimer().GetRatio() > 0.5F; }));
        EXPECT_TRUE(bedroll.IsActiveSelf()) << night;
        ASSERT_TRUE(RunUntil(10, [&] { return villager.State() != &villager.sleepState; }));
        EXPECT_FALSE(bedroll.IsActiveSelf()) << night;
    }
}

TEST_F(Villagers, InTheCitySlideTheirHousesDoorOpenAsTheyComeHome) {
    Enter(6);
    Villager& villager = Settle();
    OpenMachine();
    const Object& leaf = *villager.GetHouse().Self().FindChild("Model/Right/Leaf");
    ASSERT_TRUE(RunUntil(120, [&] { return villager.State() == &villager.sleepState; }));
    EXPECT_TRUE(RunUntil(60, [&] { return leaf.LocalPosition().x > 0.4F; }));
    // The leaf must come back to exactly 0, so that repeated openings cannot make it drift.
    EXPECT_TRUE(RunUntil(3, [&] { return leaf.LocalPosition().x == 0; }));
}

TEST_F(Villagers, FollowTheTownsLevelsWhichEndWithTheIncomeTableAndAtAMove) {
    Enter();
    const Villager& villager = Settle();
    VillagerUpgradeSo& upgrades = Upgrades();
    // A thousand steps go far beyond the table, and the setter has to stop by itself at the last
    // level that has an entry.
    for (int step = 0; step < 1000; ++step)
        upgrades.SetSpeedLevelOfDevelopment(upgrades.SpeedLevelOfDevelopment() + 1);
    const int top = upgrades.SpeedLevelOfDevelopment();
    EXPECT_TRUE(upgrades.IsDone(top + 1) && !upgrades.IsDone(top));

    GameEvents::OnSpeedLevelUp.Raise(top + 100);
    GameEvents::OnLootLevelUp.Raise(2);
    // This level has no entry, so income and outfit stay at those of level 2 instead of jumping to
    // the top. The speed event far past the end likewise leaves the top speed.
    GameEvents::OnLootLevelUp.Raise(top + 1);
    EXPECT_EQ(villager.Agent().Speed(), upgrades.GetVillagerUpgradeSpeedHandler(top).speed);
    EXPECT_EQ(villager.GetVillagerUpgradeIncome(), upgrades.GetVillagerUpgradeHandler(2).incomeMultiplier);
    EXPECT_EQ(villager.Self().FindInChildren<ModelRenderer>()->Piece("outfit"),
              upgrades.GetVillagerUpgradeHandler(2).material);

    Relaunch();
    EXPECT_EQ(Upgrades().SpeedLevelOfDevelopment(), top);
    The<SceneBootstrapper>().NewLevel();
    EXPECT_EQ(Upgrades().SpeedLevelOfDevelopment(), 0);
}

TEST_F(Villagers, TipOnlyFromTheFirstTipLevelOn) {
    Enter();
    Villager& villager = Settle();
    OpenMachine();
    for (int item = 0; item < 100; ++item) villager.GiveMoney(1);
    EXPECT_EQ(TipBoxes(), 0);

    villager.UpdateTipPercentLevel(1);
    for (int item = 0; item < 100; ++item) villager.GiveMoney(1);
    const VillagerUpgradeTipHandler& tip = Upgrades().GetVillagerUpgradeTipHandler(1);
    // The chance is a percentage and there are 100 items, so the expected number of boxes equals
    // the percentage. The draw is random, hence the wide margin: at 10 per cent, 2 to 18 boxes
    // would pass.
    EXPECT_NEAR(TipBoxes(), tip.tipPercentage, tip.tipPercentage * 0.8);
    // A tip is a third of the machine's starting income of 8, times the multiplier of the tip
    // level.
    EXPECT_FLOAT_EQ(villager.TipValue().ToFloat(), 8.0F / 3 * tip.tipMultiplier);
}

TEST_F(Villagers, ARicherVillagersBurstShowsWhatWasPaidAndNoMore) {
    Enter();
    Villager& villager = Settle();
    villager.UpdateIncomeLevel(4);
    ASSERT_GT(villager.GetVillagerUpgradeIncome(), 1);
    // The payment has already counted the villager's multiplier in.
    villager.GiveMoney(100);
    std::vector<std::string> shown;
    The<PoolManager>().Self().ForEachInChildren<Text>([&](const Text& text) {
        // Pooled texts keep their last wording while inactive, so those are left out.
        if (text.Self().IsActive()) shown.push_back(text.GetText());
    });
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "+100"), 1);
    // This would appear if a multiplier of 1.8 were applied to the 100 a second time.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "+180"), 0);
}

TEST_F(Villagers, APileOfTipsStaysSmallAndOneTapPaysEachOfThemOnce) {
    Enter();
    Library::Load<QuestCounterSo>("counters/Tip").Register(this, &Villagers::CountTip);
    Money().SetCurrent(0);
    DropTips(12, 10);
    // Twelve drops leave no more boxes than a full pile, so the money of the rest must be held by
    // those boxes. One tap then pays 12 times 10 and counts twelve tips.
    EXPECT_EQ(TipBoxes(), static_cast<int>(TipBox::kFullPile));

    Script("tap-within 1 TipBox");
    EXPECT_EQ(Money().Current(), 120);
    EXPECT_EQ(tipsCounted, 12);
    EXPECT_EQ(TipBoxes(), 0);

    DropTips(1, 10);
    The<SceneBootstrapper>().NewLevel();
    EXPECT_EQ(TipBoxes(), 0);
}

TEST_F(Villagers, ADoorOpensOnceForWhoeverComesNearAndClosesByItself) {
    // The stranger stands in front of the door from the start but aims at another scene, so it
    // must not open. The resident aims at the scene being played and starts out of reach.
    Play(R"({
        "/Door": {"place": [0, 0, 3], "BoxCollider": {"size": [2, 4, 0.2]}, "/Left": {}, "/Right": {},
                  "InteractableDoor": {"doors": ["Left", "Right"], "valueAmount": 0.5}},
        "/Stranger": {"place": [0, 0, 2], "VillagerThrowRay": {"targetScenes": ["Brindle"]}},
        "/Resident": {"VillagerThrowRay": {"targetScenes": ["Test"]}}})");
    RunFor(0.5);
    EXPECT_EQ(At("Left").LocalPosition().x, 0);

    At("Resident").SetPosition({0, 0, 2});
    RunFor(1.5);
    // The leaves part by 0.5 in opposite directions. Staying near for a second and a half must not
    // add a further step.
    EXPECT_EQ(At("Left").LocalPosition().x, 0.5F);
    EXPECT_EQ(At("Right").LocalPosition().x, -0.5F);
    At("Resident").SetPosition(Vec3(0));
    RunFor(1);
    EXPECT_EQ(At("Right").LocalPosition().x, 0);
}

}  // namespace
}  // namespace brindle
