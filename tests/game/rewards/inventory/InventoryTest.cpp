/*
 * Follows gear from its definitions through the inventory to the hero's stats and looks. Tests
 * give items by name, equip or feed them, and then read the profit stat and the hat model from the
 * scene rather than from the item. Restarts and moves between towns come in between, as bonuses
 * must neither get lost nor be added twice there. One test writes the save by hand to see how
 * records that make no sense are read.
 */
#include "engine/visual/ModelRenderer.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/stats/StatController.hpp"
#include "game/rewards/inventory/Inventory.hpp"
#include "game/settlement/servers/Server.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

using testing::ElementsAre;

class Gear : public Town {
protected:
    static Inventory& Bag() { return The<ServingArea>().PlayerInventory(); }
    static InventoryItem& Give(std::string_view name) {
        return Bag().AddItem(Inventory::LoadDefinition(name));
    }
    static float Profit(std::string_view stats) {
        return At(stats).Get<StatController>().GetStat(StatConstants::WorkerProfit)->Value();
    }
    // Goes through the current serving area each time, as a move to another town may bring another
    // hero.
    static Model* HeroHat() {
        return The<ServingArea>().HeroServer()->Self().FindInChildren<ModelRenderer>()->Piece("hat");
    }
};

TEST_F(Gear, DefaultItemsComeOnceAndEveryTypeExistsInEveryRarity) {
    PlayAsVeteran();
    const int count = Bag().Count();
    for (const EInventoryItemType type : Inventory::GetExistingCategories()) {
        EXPECT_THAT(Bag().GetItemsByType(type).size(), testing::AllOf(testing::Ge(1), testing::Le(3)));
    }
    Restart();
    RunPastSplash();
    // The default items are not handed out a second time on the next start.
    EXPECT_EQ(Bag().Count(), count);

    std::set<std::pair<EInventoryItemType, EInventoryItemRarity>> kinds;
    std::set<std::string> ids;
    for (const InventoryItemDefinitionSO* item : Inventory::GetAllExistingItems()) {
        kinds.emplace(item->type, item->rarity);
        // An insert reports false for an id that is already in the set, so a duplicate fails here
        // with the item's name.
        EXPECT_TRUE(ids.insert(item->id).second) << item->displayName;
    }
    EXPECT_EQ(kinds.size(), 16);
}

TEST_F(Gear, BonusesAndLooksFollowTheSlotOnTheHeroAloneAfterAnyNumberOfMoves) {
    PlayAsVeteran();
    // Taken before anything is worn, to compare with once the crown is gone.
    Model* bareHead = HeroHat();
    InventoryItem& cap = Give("Trucker Cap");
    InventoryItem& crown = Give("Golden Crown");
    Bag().EquipItemToSlot(cap);
    for (int move = 0; move < 3; ++move) {
        The<SceneBootstrapper>().NewLevel();
        RunPastSplash();
    }
    // Equal to one bonus of the cap. Were it added again in each town, the three moves would show
    // a multiple.
    EXPECT_EQ(Profit("HeroStats"), cap.UpgradeProfit());

    crown.UpgradeProfitValue(1);
    Bag().EquipItemToSlot(crown);
    // Equipping the same item twice must leave one bonus, and the cap must have made way for it.
    Bag().EquipItemToSlot(crown);
    EXPECT_FALSE(cap.IsEquipped());
    // A raise of 1 stands for 100 percent, so the worth is twice the base value.
    EXPECT_EQ(Profit("HeroStats"),
              2 * crown.GetPersistentStatModifier(StatConstants::WorkerProfit)->modifyValue);
    EXPECT_EQ(Profit("ServerStats"), 0);
    EXPECT_EQ(HeroHat(), crown.Definition().item3DVisualMesh);

    // The crown is still worn when it is removed, so removal has to take off both its bonus and
    // its model.
    Bag().RemoveItem(crown);
    EXPECT_EQ(Profit("HeroStats"), 0);
    EXPECT_EQ(HeroHat(), bareHead);
}

TEST_F(Gear, ExperienceClimbsTheTableAndRunsPastItsEndToTheTopLevel) {
    Amend("gear.json",
          "[10, 15, 20, 25, 35, 45, 55, 65, 80, 95, 110, 125, 140, 155, 175, 195, 215, 235, 260, 285]",
          "[10, 15, 20, 25, 35]");
    PlayAsVeteran();
    InventoryItem& cap = Give("Trucker Cap");
    int upgrades = 0;
    cap.OnUpgraded.Add(At("Boot"), [&] { ++upgrades; });

    cap.AddXP(30);
    // Levels 1 and 2 cost 10 + 15 = 25 of the 30 points, which leaves 5 at level 3.
    EXPECT_EQ(std::pair(cap.CurrentLevel(), cap.CurrentExperience()), std::pair(3, 5));
    // Past the table's end every level asks for nothing, which the level system counts as a point gained.
    cap.AddXP(100);
    // 5 + 100 = 105 points pay 20, 25 and 35 for levels 3 to 5, leaving 25 at level 6. The 14 free
    // steps from there to level 20 add a point apiece: 39.
    const auto topLevel = std::pair(InventoryItem::kMaxLevel, 105 - 20 - 25 - 35 + 14);
    EXPECT_EQ(std::pair(cap.CurrentLevel(), cap.CurrentExperience()), topLevel);
    cap.AddXP(50);
    EXPECT_EQ(std::pair(cap.CurrentLevel(), cap.CurrentExperience()), topLevel);
    // One call per AddXP, however many levels it climbs, and also for the one at the top level.
    EXPECT_EQ(upgrades, 3);
}

TEST_F(Gear, ASaveIsRestoredInOrderWithoutWhatItCannotMean) {
    Preset([] {
        const std::string cap = Inventory::LoadDefinition("Trucker Cap").id;
        const auto record = [](std::string_view id, int level) {
            return fmt::format(R"({{"IsEquipped": true, "CurrentLevel": {}, "CurrentXP": 4, "Id": "{}", )"
                               R"("UpgradeProfit": 6.5}})",
                               level, id);
        };
        // Three records, all marked as equipped: a cap with a level beyond the top, an id that has
        // no definition, and a second cap.
        SaveSystem::DataSave(fmt::format("[{}, {}, {}]", record(cap, 99), record("lost", 1), record(cap, 3)),
                             "inventory");
    });
    PlayPastSplash();
    EXPECT_EQ(Logged("Definition with ID lost not found."), 1);
    // The second start reads what the first one made of the save, so the repair must last.
    Restart();
    RunPastSplash();

    const std::vector<InventoryItem*> items = Bag().Items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->CurrentLevel(), InventoryItem::kMaxLevel);
    // Both caps claim the same slot and the later record wins it, so the first comes back
    // unequipped and its 6.5 is not added to the profit.
    EXPECT_FALSE(items[0]->IsEquipped());
    EXPECT_EQ(items[1]->CurrentLevel(), 3);
    EXPECT_EQ(items[1]->CurrentExperience(), 4);
    EXPECT_EQ(Profit("HeroStats"), 6.5F);

    InventoryItem& crown = Give("Golden Crown");
    // The equipped cap leads although the crown is rarer; after it, rarity decides.
    EXPECT_THAT(Bag().GetOrderedItemsByRarity(), ElementsAre(items[1], &crown, items[0]));
}

}  // namespace
}  // namespace brindle
