/*
 * Checks the upgrade offers from the lists they are built from to the panel that sells them. The
 * first test feeds small made-up content files to the list assets and calls Init on them directly;
 * the others play a veteran's game and buy through the panel, by script or by calling Upgrade.
 * They share the panel's first container, which stands for the cheapest offer and changes as
 * offers are bought. Around a purchase they also follow the advert box, the progress prizes, and
 * what a restart or a move keeps.
 */
#include "engine/scene/Library.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/progression/offers/UpgradeDataSO.hpp"
#include "game/progression/offers/UpgradePanel.hpp"
#include "game/rewards/progress/LevelProgress.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using testing::ElementsAre;

class Offers : public Stage {
protected:
    // Looked up anew on each call, so after a purchase it means the next offer. At least one offer
    // must be left, since the first container is null once the panel is empty.
    static UpgradeContainer& Cheapest() { return *The<UpgradePanel>().GetFirstContainer(); }

    /// Leaves the player without money, and so with an advert on offer.
    void BuyCheapest() {
        // Exactly the price, so the purchase brings the money to zero.
        Currency("Money").SetCurrent(Cheapest().GetData().finalCost);
        Script("tap-within 2 Upgrades/Card/Body/List/Content/" + Cheapest().Self().Name() + "/Buy");
    }

    static std::vector<std::string> PrizeIcons() {
        std::vector<std::string> names;
        At("LevelProgress/Bar/Prizes").ForEachInChildren<Image>([&](const Image& icon) {
            names.push_back(icon.GetSprite().Name());
        });
        return names;
    }
};

TEST_F(Offers, ListsGrowWithTheTownWrapTheirPricesAndKeepTheirIds) {
    files["resources/Upgrade Item Database.json"] = R"({"type": "UpgradeItemDatabase",
        "speedMultiplier": [2, 3, 4], "speedValue": 5, "incomeMultiplier": [{"value": 3, "factor": 10}],
        "undefinedMultiplier": [7], "taxMultiplier": [5], "taxValue": 4, "UpgradePanelItemsDictionary": {"Gun": {
            "speedDescriptions": ["a", "b"], "incomeDescriptions": ["c"], "undefinedDescriptions": ["d"]}}})";
    files["lists.json"] = R"({"each": {"upgradeItemPanelType": "Gun"}, "entries": {
        "Machine": {"type": "StatUpgradeDataSO"}, "Tax": {"type": "TaxUpgradeData"},
        "Servers": {"type": "SpawnServerUpgradeData", "serverPrefab": {}}}})";
    Play("{}");
    auto& machine = Library::Load<UpgradeDataSO>("lists/Machine");
    auto& servers = Library::Load<UpgradeDataSO>("lists/Servers");
    auto& tax = Library::Load<UpgradeDataSO>("lists/Tax");

    machine.Init({.machineCount = 1});
    // Marks the single offer of a one-machine town, to see where its id ends up once the list has
    // grown.
    machine.PanelList.at(0).id = "kept";
    struct Case {
        int machines, machineOffers, serverOffers;
    };
    // The same two assets are initialised again and again, and each size is that of the current
    // town alone: five machines give 6 offers, not 6 on top of the earlier 1 and 5.
    for (const Case& town : {Case{1, 1, 1}, Case{4, 5, 7}, Case{5, 6, 10}, Case{9, 11, 22}}) {
        machine.Init({.machineCount = town.machines, .machineIndex = 1});
        servers.Init({.machineCount = town.machines});
        EXPECT_EQ(std::ssize(machine.PanelList), town.machineOffers);
        EXPECT_EQ(std::ssize(servers.PanelList), town.serverOffers);
    }
    // The list now stands as the last case left it, with nine machines and 11 offers.
    const auto& offers = machine.PanelList;
    EXPECT_EQ(offers[0].title, "x3 Income");
    const auto speed = std::ranges::find(offers, UpgradeType::Speed, &UpgradePanelData::upgradeType);
    ASSERT_NE(speed, offers.end());
    // The 5 is the speedValue of the database above; the entries of speedMultiplier are 2, 3 and
    // 4.
    EXPECT_EQ(speed->title, "x5 Speed");
    EXPECT_EQ(speed->multiplierValue, 5);
    EXPECT_EQ(offers[0].finalCost, 2500);
    // The prices climb and then fall back: 500, 750 and 500 again.
    EXPECT_THAT((std::vector{offers[8].finalCost, offers[9].finalCost, offers[10].finalCost}),
                ElementsAre(500, 750, 500));
    // The marked offer has moved from index 0 to index 8 and its id went with it, while its
    // neighbours did not pick it up.
    EXPECT_THAT((std::vector{offers[0].id, offers[8].id, offers[9].id}), ElementsAre("", "kept", ""));
    tax.Init({.taxLevel = 3});
    EXPECT_EQ(tax.PanelList.at(0).finalCost, 50'000);
    // As with speed, the value comes from taxValue, 4, and not from the 5 in taxMultiplier.
    EXPECT_EQ(tax.PanelList.at(0).multiplierValue, 4);
}

TEST_F(Offers, EachKindTakesEffect) {
    PlayAsVeteran();
    ProductionMachine& water = At("Water").Get<ProductionMachine>();
    Currency("Money").SetCurrent(1e30);
    Script("tap Water\ntap-within 1 Unlock");
    // A copy taken before the purchases, as the income and work time below are compared with it.
    const MachineUpgradeData before = water.GetMachineUpgradeData();

    while (The<UpgradePanel>().GetFirstContainer()) Cheapest().Upgrade();
    const BigAmount coins = Currency("Coin").Current();
    The<VillagerArea>().CoinAdd(Vec3(0), 1);
    EXPECT_EQ(Currency("Coin").Current(), coins + 2) << "a night's sleep pays double";
    EXPECT_GT(water.GetMachineUpgradeData().Income, before.Income);
    EXPECT_EQ(water.GetMachineUpgradeData().WorkTime, before.WorkTime / 2);
    EXPECT_EQ(water.Level(), 2);
    EXPECT_EQ(std::ssize(The<ServingArea>().Servers()), 4);
    EXPECT_FALSE(The<UpgradePanel>().HasNotification());
}

TEST_F(Offers, TheAdvertBoxCannotSellWhatWasBoughtMeanwhile) {
    PlayAsVeteran();
    Currency("Ticket").SetCurrent(2);
    Script("tap UpgradeButton");
    BuyCheapest();
    // Kept by reference, because Cheapest() will mean another offer once this one is bought.
    const UpgradePanelData& offered = Cheapest().GetData();
    int effects = 0;
    Cheapest().GetData().OnUpgraded.Add(At("Boot"), [&] { ++effects; });
    Script("expect-target AdvertOffer/Watch");

    Currency("Money").SetCurrent(1e30);
    Cheapest().Upgrade();
    Script("expect-no-target AdvertOffer/Watch");
    // Clicks the button directly, past the check that a finger could reach it, so a late click
    // must neither apply the upgrade again nor take a ticket.
    At("AdvertOffer/Watch").Get<Button>().Click();
    EXPECT_TRUE(offered.IsUpgraded());
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(Currency("Ticket").Current(), 2);

    // The counterpart: an offer nobody bought meanwhile is given for the advert, and one of the
    // two tickets goes.
    BuyCheapest();
    const UpgradePanelData& free = Cheapest().GetData();
    Script("tap AdvertOffer/Watch\nexpect-no-target AdvertOffer/Watch");
    EXPECT_TRUE(free.IsUpgraded());
    EXPECT_EQ(Currency("Ticket").Current(), 1);
}

TEST_F(Offers, ARestartMovesNoPrizeAndAMovePutsEverythingBackOnSale) {
    PlayAsVeteran();
    const int total = The<LevelProgress>().TotalProgress();
    const std::string firstId = Cheapest().GetData().id;
    Script("tap UpgradeButton");
    BuyCheapest();
    // Half of the total, rounded up: a total of 25 would give 25 - 12 = 13. The experience added
    // next stops one short of it, whatever the purchase has already earned.
    const int gemPoint = total - total / 2;
    The<LevelProgress>().AddExperience(gemPoint - 1 -
                                       static_cast<int>(BrindleSave::Load("LevelProgress", 0.0F)));

    Restart();
    RunPastSplash();
    EXPECT_EQ(The<LevelProgress>().TotalProgress(), total);
    EXPECT_NE(Cheapest().GetData().id, firstId);
    EXPECT_EQ(PrizeIcons().at(0), "gem");
    const BigAmount gems = Currency("Gem").Current();
    // The first point reaches the prize and the second goes past it, yet just one gem may be paid.
    The<LevelProgress>().AddExperience(1);
    The<LevelProgress>().AddExperience(1);
    EXPECT_EQ(Currency("Gem").Current(), gems + 1);
    EXPECT_EQ(PrizeIcons().at(0), "tick");

    The<SceneBootstrapper>().SpecificLevelLoad(0);
    // Taken before another frame runs, so it holds what storage would contain if the game were
    // killed right after the move began.
    const std::optional<std::string> leftByAKill = Device().Memory().current;
    RunPastSplash();
    RunFor(2);
    EXPECT_EQ(The<LevelProgress>().TotalProgress(), total);
    EXPECT_EQ(Cheapest().GetData().id, firstId);
    // The bar holds exactly two prizes again, and neither shows as collected.
    EXPECT_THAT(PrizeIcons(), ElementsAre("gem", testing::Ne("tick")));

    // The move's one write holds every offer back on sale.
    Device().Quit();
    // Put back after the quit, so that nothing written while quitting can replace it.
    Device().Memory().current = leftByAKill;
    PlayPastSplash();
    RunFor(2);
    EXPECT_EQ(Cheapest().GetData().id, firstId);
}

}  // namespace
}  // namespace brindle
