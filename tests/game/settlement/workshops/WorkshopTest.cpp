#include <regex>

#include "engine/core/Screen.hpp"
#include "engine/scene/Library.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/settlement/villagers/VillagerUpgradeSo.hpp"
#include "game/settlement/workshops/Workshop.hpp"
#include "game/settlement/workshops/WorkshopUpgradeFeedback.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

class Workshops : public Town {
protected:
    static Workshop& Named(std::string_view name) { return At(name).Get<Workshop>(); }
    static int WorkLevel(const Workshop& workshop) { return workshop.Detail().workLevelSystem->Level(); }
    static VillagerUpgradeSo& Upgrades() { return Library::Load<VillagerUpgradeSo>("town/VillagerUpgrades"); }

    static bool IsAtWork(const Ref<Villager>& villager) {
        return villager->State() == &villager->workshopState && villager->workshopState.GetIsWorking();
    }

    /// The most villagers seen working at once over that long, sampled every tenth of a second.
    int MostAtWork(double seconds) {
        int most = 0;
        for (double left = seconds; left > 0; left -= 0.1) {
            RunFor(0.1);
            const auto& villagers = The<VillagerArea>().Villagers();
            most =
                std::max(most, static_cast<int>(std::count_if(villagers.begin(), villagers.end(), IsAtWork)));
        }
        return most;
    }

    /// The worker slots that the panel shows, and how many of them are under a lock.
    static std::pair<int, int> SlotsAndLocks(std::string_view panel) {
        std::pair<int, int> seen;
        for (int slot = 1; slot <= WorkshopPanelDetail::kMostWorkers; ++slot) {
            const std::string path = fmt::format("{}/Card/Body/Bought/Workers/Slot{}", panel, slot);
            seen.first += At(path).IsActive() ? 1 : 0;
            seen.second += At(path + "/Lock").IsActive() ? 1 : 0;
        }
        return seen;
    }

    static void FinishLevel(Workshop& workshop) {
        const int level = WorkLevel(workshop);
        while (WorkLevel(workshop) == level) workshop.AddExperience(1);
    }
};

TEST_F(Workshops, TheQuestCardFadesWhileAPopupRisesBehindIt) {
    Enter(1);
    Script("until 2 Sell 20 items");
    const auto cardAlpha = [] { return At("QuestArea/Goal").Get<CanvasGroup>().Alpha(); };
    const WorkshopUpgradeData levelUp{.upgradeIcon = {}, .upgradeText = "Level up!"};
    // Where the card is, at the height from which a popup starts to rise; and nearer the bottom of the
    // screen.
    const Ray toCard = Camera::Main()->ScreenToRay(Rect::Of(At("QuestArea/Goal")).ScreenBox().Center());
    const Vec3 behindCard = toCard.At((1.2F - toCard.origin.y) / toCard.direction.y);
    const Vec3 elsewhere = behindCard - Vec3(0, 0, 30);
    for (const auto& [where, alpha] : {std::pair{elsewhere, 1.0F}, std::pair{behindCard, 0.3F}}) {
        levelUp.ShowAt(The<PoolManager>(), where - Vec3(0, 1.2F, 0));
        RunFor(0.4);
        EXPECT_FLOAT_EQ(cardAlpha(), alpha);
        RunFor(3);
        EXPECT_EQ(WorkshopUpgradeFeedback::Shown().Count(), 0);
        EXPECT_FLOAT_EQ(cardAlpha(), 1);
    }
}

// On a tablet a popup rises into the level bar's height and over a building at the screen's side.
TEST_F(Workshops, APopupStaysWholeOnTheScreenAndTheLevelBarGivesWayToIt) {
    Device();
    Screen::SetPixels({768, 1024});
    Enter(1);
    const auto barAlpha = [] { return At("Town/ProgressArea").Get<CanvasGroup>().Alpha(); };
    const WorkshopUpgradeData income{.upgradeIcon = {}, .upgradeText = "Income x2"};
    const Box2 bar = Rect::Of(At("Town/ProgressArea")).ScreenBox();
    // From just under the bar, at either side of the screen and under the bar's middle.
    const float under = bar.min.y - 80;
    const std::pair<float, bool> cases[] = {{Screen::kWidth - 8, false}, {8, false}, {bar.Center().x, true}};
    for (const auto& [x, isUnderBar] : cases) {
        const Vec2 start(x, under);
        const Ray ray = Camera::Main()->ScreenToRay(start);
        income.ShowAt(The<PoolManager>(), ray.At((1.2F - ray.origin.y) / ray.direction.y) - Vec3(0, 1.2F, 0));
        float faded = 1;
        // From the end of its pop, through its rise.
        RunFor(0.2);
        for (int glance = 0; glance < 10; ++glance) {
            RunFor(0.2);
            WorkshopUpgradeFeedback::Shown().ForEach([](const WorkshopUpgradeFeedback& popup) {
                EXPECT_GE(popup.ScreenBox().min.x, 0);
                EXPECT_LE(popup.ScreenBox().max.x, Screen::kWidth);
            });
            faded = std::min(faded, barAlpha());
        }
        EXPECT_FLOAT_EQ(faded, isUnderBar ? 0.3F : 1) << start.x;
        RunFor(3);
    }
}

TEST_F(Workshops, EachKindGivesItsBonusWhenBoughtAndWithEveryWorkLevel) {
    Enter(2);
    const std::pair<const char*, std::function<double()>> bonuses[] = {
        {"Bar", [] { return Upgrades().TipLevelOfDevelopment(); }},
        {"Gym", [] { return Upgrades().SpeedLevelOfDevelopment(); }},
        {"Range", [] { return Upgrades().LevelOfDevelopment(); }},
        {"Depot", [] { return Currency("Fuel").Current().ToDouble(); }},
        {"FrontRadio", [] { return The<VillagerArea>().GetVillagerCount(); }},
    };
    for (const auto& [name, bonus] : bonuses) {
        const double before = bonus();
        FinishLevel(OpenWorkshop(Named(fmt::format("Pinewatch/{}", name))));
        EXPECT_EQ(bonus(), before + 2) << name;
    }
}

TEST_F(Workshops, AutoLevelsShortenTheCycleToTwoSecondsAndOpenEverySlot) {
    PresetCurrency("Coin", 1000);
    Enter();
    Workshop& bar = OpenWorkshop(Named("Brindle/Bar"));
    EXPECT_EQ(bar.Detail().WorkCapacity(), 1);
    Script("tap Bar/Sign/Open\nwait 1");
    // A lock names the automatic work and the level of it that opens the slot.
    EXPECT_TRUE(Shows("Bartender\nLevel 9"));
    EXPECT_EQ(SlotsAndLocks("BarPanel"), std::pair(WorkshopPanelDetail::kMostWorkers, 4));
    while (bar.IsAffordable()) Tap("BarPanel/Card/Body/Bought/Auto/Upgrade");
    EXPECT_TRUE(Shows("MAX"));
    EXPECT_EQ(bar.Detail().time, 2);
    EXPECT_EQ(SlotsAndLocks("BarPanel"), std::pair(WorkshopPanelDetail::kMostWorkers, 0));
    EXPECT_EQ(bar.Detail().WorkCapacity(), WorkshopPanelDetail::kMostWorkers);
}

TEST_F(Workshops, OneThatCanGiveNoMoreSaysSoAndSellsNoAutoLevel) {
    PresetCurrency("Coin", 1000);
    Enter(1);
    Workshop& gym = OpenWorkshop(Named("Millford/Gym"));
    while (!gym.Detail().workLevelSystem->IsMaxLevel()) gym.AddExperience(1);
    // Below its top level, but the villagers are as rich as they get.
    Workshop& range = OpenWorkshop(Named("Millford/Range"));
    VillagerUpgradeSo& upgrades = Upgrades();
    while (!upgrades.IsDoneUpgrade()) upgrades.SetLevelOfDevelopment(upgrades.LevelOfDevelopment() + 1);

    const auto text = [](std::string_view panel, std::string_view path) {
        return At(fmt::format("{}/Card/Body/Bought/{}", panel, path)).Get<Text>().GetText();
    };
    const std::pair<Workshop*, std::string_view> finished[] = {{&gym, "GymPanel"}, {&range, "LootPanel"}};
    for (const auto& [workshop, panel] : finished) {
        SCOPED_TRACE(panel);
        workshop->OnSelect();
        RunFor(0.5);
        EXPECT_EQ(text(panel, "Bonus/Value"), "Max");
        EXPECT_EQ(text(panel, "Auto/Upgrade/Price/Value"), "MAX");
        EXPECT_FALSE(At(fmt::format("{}/Card/Body/Bought/Auto/Upgrade/Price/Icon", panel)).IsActive());
        EXPECT_FALSE(workshop->IsAffordable());
        EXPECT_EQ(text(panel, "Auto/Cycle/Next"), text(panel, "Auto/Cycle/Now"));
        // Says what it counts, and reads full.
        std::smatch figures;
        const std::string bar = text(panel, "Progress/Bar/Label");
        ASSERT_TRUE(std::regex_match(bar, figures, std::regex("Work done ([0-9]+) / ([0-9]+)"))) << bar;
        EXPECT_EQ(figures[1], figures[2]) << "a full bar";
        // Slots that no auto level can open any more are left out, and no lock names a level for sale.
        const auto [slots, locks] = SlotsAndLocks(panel);
        EXPECT_EQ(slots, workshop->Detail().WorkCapacity());
        EXPECT_EQ(locks, 0);
        workshop->OnDeselect();
    }
    const int level = WorkLevel(range);
    range.AddExperience(100);
    EXPECT_EQ(WorkLevel(range), level);

    // A full town: the front radio calls nobody more, but its crew still fires at the zombies.
    Workshop& radio = OpenWorkshop(Named("Millford/FrontRadio"));
    VillagerArea& area = The<VillagerArea>();
    while (area.SpawnHuman(true)) RunFrames();
    ASSERT_TRUE(area.IsVillagerLimit());
    const int villagers = area.GetVillagerCount();
    FinishLevel(radio);
    EXPECT_EQ(area.GetVillagerCount(), villagers);
    radio.OnSelect();
    RunFor(0.5);
    EXPECT_EQ(text("RadioPanel", "Bonus/Value"), "Max");
    EXPECT_TRUE(radio.IsAffordable());
    radio.OnDeselect();

    Workshop& depot = OpenWorkshop(Named("Millford/Depot"));
    depot.OnSelect();
    RunFor(0.5);
    EXPECT_FALSE(At("FuelPanel/Card/Body/Bought/Bonus").IsActive()) << "it has no bonus line";
    EXPECT_TRUE(depot.IsAffordable());
}

TEST_F(Workshops, VillagersWorkNoMoreAtOnceThanTheOpenSlots) {
    Enter();
    MakeTownBusy(3, 8);
    EXPECT_EQ(MostAtWork(120), 1);
    Workshop& bar = Named("Brindle/Bar");
    Currency("Coin").SetCurrent(1000);
    Script("tap Bar/Sign/Open\ntap-within 2 BarPanel/Card/Body/Bought/Auto/Upgrade");
    Tap("BarPanel/Card/Body/Bought/Auto/Upgrade");
    EXPECT_EQ(bar.Detail().WorkCapacity(), 2);
    EXPECT_EQ(MostAtWork(120), 2);
}

TEST_F(Workshops, ItsSignOpensNothingWhileTheHuntIsLoaded) {
    Enter();
    const WorkshopPanel& panel = Named("Brindle/Bar").Panel();
    // The bar starts low on the screen, where the hunt's drawer covers it; the town is deaf to a pan while
    // the hunt is in.
    Script("drag 540 800 540 1400 0.5");
    SceneBootstrapper::OnZombieHuntLoaded.Raise();
    Tap("Bar/Sign/Open");
    RunFor(0.5);
    EXPECT_FALSE(panel.IsShown());

    SceneBootstrapper::OnZombieHuntUnLoaded.Raise();
    Tap("Bar/Sign/Open");
    EXPECT_TRUE(panel.IsShown());
}

TEST_F(Workshops, AfterAMoveThePanelServesOnlyTheNewTownAtOneCycleAtATime) {
    PresetCurrency("Coin", 1000);
    Enter(1);
    OpenWorkshop(Named("Gym"));
    RunFor(7);
    The<SceneBootstrapper>().NewLevel();
    RunPastSplash();

    Workshop& gym = Named("Pinewatch/Gym");
    EXPECT_FALSE(gym.GetIsUnlock());
    Currency("Coin").SetCurrent(gym.Detail().openCost * 3);
    Script("tap Gym/Sign/Open\ntap-within 2 GymPanel/Card/Body/ForSale/Build");
    EXPECT_EQ(Currency("Coin").Current(), gym.Detail().openCost * 2);
    const int cost = gym.Detail().Cost();
    Tap("GymPanel/Card/Body/Bought/Auto/Upgrade");
    EXPECT_EQ(Currency("Coin").Current(), gym.Detail().openCost * 2 - cost);

    // No machine is open, so that no villager gets as far as work.
    RunFor(14);
    EXPECT_EQ(gym.Detail().workLevelSystem->Experience(), 0);
    RunFor(18);
    EXPECT_EQ(gym.Detail().workLevelSystem->Experience(), 2);
}

}  // namespace
}  // namespace brindle
