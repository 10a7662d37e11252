/*
 * Works the gear screens as a player would: it opens the inventory, taps tiles, equips items and
 * feeds them to one another. The fixture starts with an empty inventory on the open screen, so the
 * items on it are those that a test gives. Most tests then compare the screen with the items
 * behind it, above all after a selection, a town or a running feed has changed underneath. The
 * last test is run once for each way of cutting a feed short.
 */
#include "engine/scene/Library.hpp"
#include "engine/ui/Button.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/stats/StatDefinition.hpp"
#include "game/progression/map/MapPanel.hpp"
#include "game/rewards/wardrobe/InventoryPanel.hpp"
#include "game/settlement/servers/Server.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

class GearScreens : public Town {
protected:
    /// On the open inventory, emptied of the default items.
    void SetUp() override {
        // The game must be running before there is an inventory to empty, and it is emptied before
        // the screen opens.
        Enter();
        while (Owned().Count() > 0) Owned().RemoveItem(*Owned().Items().front());
        Script("tap InventoryButton\nwait 0.4");
    }

    static Inventory& Owned() { return The<ServingArea>().PlayerInventory(); }
    static InventoryItemUpgradeUI& Feeder() { return The<InventoryItemUpgradeUI>(); }
    static std::string TextAt(std::string_view path) { return At(path).Get<Text>().PlainText(); }

    InventoryItem& Give(std::string_view name, int level = 1) {
        InventoryItem& item = Owned().AddItem(Inventory::LoadDefinition(name));
        item.GetLevelSystem().SetLevel(level);
        // Lets the screens take in the new item and its level before the test goes on.
        RunFrames();
        return item;
    }

    // Tiles are named after their item, so a test should give an item of one name once.
    void Open(std::string_view name) { Script(fmt::format("tap Items/Content/ UI -- {}\nwait 0.4", name)); }
    void OpenUpgrade(std::string_view name) {
        Open(name);
        Script("tap ItemDetails/Card/Body/Upgrade\nwait 0.3");
    }
    void Pick(std::string_view name) { Tap(fmt::format("Fodder/Content/ UI -- {}", name)); }

    /// What the hero's next sale pays.
    double NextSale() {
        // Money is compared, not sales, so nothing else may pay money in the meantime. If no sale
        // comes within 120 s, the check fails and the result is 0.
        const BigAmount before = Money().Current();
        EXPECT_TRUE(RunUntil(120, [&] { return Money().Current() > before; }));
        return (Money().Current() - before).ToDouble();
    }
};

TEST_F(GearScreens, EquippingDressesBothFiguresAndRaisesTheIncome) {
    OpenMachine(0, 20);
    Settle();
    // Measured before the jacket exists, as the yardstick for the sale at the end.
    const double plainSale = NextSale();
    const InventoryItem& jacket = Give("Trail Jacket");
    EXPECT_TRUE(At("ShirtTab/Dot").IsActiveSelf());
    EXPECT_TRUE(At("InventoryButton/Dot").IsActiveSelf());

    Script("tap ShirtTab\nwait 0.4");
    Open("Trail Jacket");
    Tap("ItemDetails/Card/Body/Equip");

    EXPECT_FALSE(At("ShirtTab/Dot").IsActiveSelf());
    // The hero stands in two places, on the gear screen and at work in the town, and both must
    // wear the jacket.
    for (Object* figure : {&At("FittingRoom/Hero"), &The<ServingArea>().HeroServer()->Self()}) {
        EXPECT_EQ(figure->FindInChildren<ModelRenderer>()->Piece("shirt"),
                  jacket.Definition().item3DVisualMesh);
    }
    EXPECT_GT(NextSale(), plainSale);
}

TEST_F(GearScreens, ATabsRedDotGoesOffOnceItsItemsAreOnTheScreen) {
    Script("tap Inventory/Close\nwait 0.4");
    Give("Top Hat");
    Give("Trail Jacket");
    EXPECT_TRUE(At("HatTab/Dot").IsActiveSelf());
    // The gear opens on the hats, so their tab is never tapped.
    Script("tap InventoryButton\nwait 0.4");
    EXPECT_FALSE(At("HatTab/Dot").IsActiveSelf());
    // Opening the screen clears the mark of the hats alone; the shirts have not been seen yet.
    EXPECT_TRUE(At("ShirtTab/Dot").IsActiveSelf());
    // Tapping the slot on the hero shows the shirts as their tab would, and so clears their mark
    // too.
    Tap("ShirtSlot");
    EXPECT_FALSE(At("ShirtTab/Dot").IsActiveSelf());
}

TEST_F(GearScreens, AnItemWithNothingOfItsKindToFeedItSaysSo) {
    Give("Top Hat");
    // The hat itself is the sole item of its kind, and it doesn't count as its own food.
    OpenUpgrade("Top Hat");
    EXPECT_TRUE(Shows("Nothing to feed it yet"));
    // The upgrade card lies over the details, so it has to be closed first.
    Script("tap ItemUpgrade/Card/Close\ntap-within 2 ItemDetails/Card/Close\nwait 0.4");
    Give("Ranch Hat");
    OpenUpgrade("Top Hat");
    EXPECT_FALSE(Shows("Nothing to feed it yet"));
}

TEST_F(GearScreens, DetailsFollowOnlyTheItemShown) {
    InventoryItem& first = Give("Top Hat");
    Give("Ranch Hat", 7);
    Open("Top Hat");
    Tap("ItemDetails/Card/Close");
    Open("Ranch Hat");

    // The hat shown earlier now changes in both ways that the details display. Details still
    // listening to it would show its level and an Unequip button.
    Owned().EquipItemToSlot(first);
    first.AddXP(1000);

    Script("expect Level 7 / 20\nexpect-no-target Unequip\ntap ItemDetails/Card/Body/Equip");
    // Equip acted on the hat on the screen, which took the slot from the first one.
    EXPECT_FALSE(first.IsEquipped());
}

TEST_F(GearScreens, StatRowsShowTheHeroOfTheCurrentTown) {
    InventoryItem& hat = Give("Top Hat");
    // The stat rows were first set up for the hero of the old town, so the move shows whether they
    // switch to the new one.
    The<MapPanel>().NextLevel();
    RunPastSplash();

    Owned().EquipItemToSlot(hat);

    const Object& rows = The<StatView>().StatContainerParent();
    ASSERT_EQ(rows.Children().size(), Library::Load<StatDatabase>("stats/Workers").AllDefinitions().size());
    // The profit is in the last row, with one decimal and a percent sign.
    EXPECT_EQ(rows.Children().back()->FindChild("Value")->Get<Text>().PlainText(),
              fmt::format("{:.1f}%", hat.UpgradeProfit()));
}

TEST_F(GearScreens, OnlyADragOnItsPictureTurnsTheHeroAndReopeningTurnsItBack) {
    const Object& hero = At("FittingRoom/Hero");
    const Quat atFirst = hero.LocalRotation();
    const auto dragAcross = [&](std::string_view path) {
        const Vec2 from = At(path).Get<Rect>().ScreenBox().Center();
        // A level drag 100 to the right in 0.3 s: the height, argument 1, is used for both ends.
        Script(fmt::format("drag {0} {1} {2} {1} 0.3", from.x, from.y, from.x + 100));
    };

    dragAcross("Shelf");
    EXPECT_EQ(hero.LocalRotation(), atFirst);
    dragAcross("HeroPicture");
    EXPECT_NE(hero.LocalRotation(), atFirst);
    Script("tap Inventory/Close\ntap InventoryButton");
    // Compared for equality, so reopening has to restore the very rotation and not just come near
    // it.
    EXPECT_EQ(hero.LocalRotation(), atFirst);
}

TEST_F(GearScreens, ATileWhoseFingerMovedOnTheWaySelectsNothingAndNothingSelectedFeedsNothing) {
    Give("Top Hat");
    Give("Wool Beanie");
    const auto pressAndSlide = [&](std::string_view path, float distance) {
        const Vec2 from = At(path).Get<Rect>().ScreenBox().Center();
        Script(fmt::format("drag {0} {1} {2} {1} 0.2\nwait 0.4", from.x, from.y, from.x + distance));
    };

    // A slide of 6 is taken for a scroll and one of 4 still for a tap, so the limit lies between
    // them. The fodder tiles below keep to the same rule.
    pressAndSlide("Items/Content/ UI -- Top Hat", 6);
    Script("expect-no-target ItemDetails/Card/Close");
    pressAndSlide("Items/Content/ UI -- Top Hat", 4);
    Script("expect-target ItemDetails/Card/Close\ntap ItemDetails/Card/Body/Upgrade\nwait 0.3");

    pressAndSlide("Fodder/Content/ UI -- Wool Beanie", 6);
    Script("expect 0 Selected");
    const Button& feed = At("Feed").Get<Button>();
    // With nothing selected the button is off, so an empty feed can't be started.
    EXPECT_FALSE(feed.IsInteractable());
    pressAndSlide("Fodder/Content/ UI -- Wool Beanie", 4);
    Script("expect 1 Selected");
    EXPECT_TRUE(feed.IsInteractable());
}

TEST_F(GearScreens, ExperienceBelongsToTheSelection) {
    const InventoryItem& hat = Give("Top Hat");
    Give("Golden Crown", 10);
    Give("Wool Beanie");
    OpenUpgrade("Top Hat");
    Pick("Golden Crown");
    // Closing the upgrade card drops the selection. The tap on Feed after reopening must therefore
    // use up nothing, and all 3 items remain.
    Script("tap ItemUpgrade/Card/Close\ntap ItemDetails/Card/Body/Upgrade\nwait 0.3\ntap Feed");
    EXPECT_EQ(Owned().Count(), 3);

    Pick("Wool Beanie");
    Script("tap Feed\nwait 0.5");

    EXPECT_EQ(hat.CurrentLevel(), 1);
    // Exactly the worth of one Common item at level 1. Anything left over from the crown, at level
    // 10, would show here or as a higher level.
    EXPECT_EQ(hat.CurrentExperience(),
              Inventory::GetUpgradeDatabase().GetXPValueByRarity(EInventoryItemRarity::Common));
}

TEST_F(GearScreens, ThePreviewStaysTrueAfterDeselectingBeyondTheTopLevel) {
    // One level below the top, so that either of the two others can be more than enough.
    Give("Trucker Cap", InventoryItem::kMaxLevel - 1);
    Give("Golden Crown", 10);
    Give("Top Hat", InventoryItem::kMaxLevel);
    OpenUpgrade("Trucker Cap");
    const std::string atFirst = TextAt("ItemUpgrade/Card/Body/Experience/Label");

    Pick("Top Hat");
    Pick("Golden Crown");
    Pick("Golden Crown");
    // The Top Hat is still selected and fills the last level by itself, so taking the crown back
    // must not lower the preview.
    EXPECT_TRUE(Shows("Level 19 > 20 / 20"));

    Pick("Top Hat");
    // Counts the levels to be gained, not the level reached, so an empty selection gives 0. The
    // experience cut off at the top must not be subtracted twice, or the label would differ from
    // the first one.
    EXPECT_EQ(Feeder().GetPotentialLevel(), 0);
    EXPECT_EQ(TextAt("ItemUpgrade/Card/Body/Experience/Label"), atFirst);
}

// The parameter is the script that runs while a feed is under way.
class Feeding : public GearScreens, public testing::WithParamInterface<const char*> {};

TEST_P(Feeding, GivesItsGainOnceWhateverCutsItShort) {
    InventoryItem& hat = Give("Top Hat");
    // An equipped item may be fed as well, and it must leave the inventory like the other.
    Owned().EquipItemToSlot(Give("Golden Crown", 3));
    Give("Ranch Hat", 2);
    OpenUpgrade("Top Hat");
    Pick("Golden Crown");
    Pick("Ranch Hat");
    // Level and profit are worked out while the selection still stands, since feeding uses it up.
    const int level = 1 + Feeder().GetPotentialLevel();
    const float profit = hat.GetTargetProfitValue(Feeder().GetTotalProfitPercentage());

    At("Feed").Get<Button>().Click();
    RunFrames(2);
    // The gain must still be on its way after two frames; if it had arrived, the script below
    // would interrupt nothing.
    ASSERT_LT(hat.CurrentLevel(), level);
    Script(GetParam());

    ASSERT_EQ(Owned().Count(), 1);
    // The item is fetched again because one of the scripts restarts the game, after which the old
    // reference can't be relied on.
    EXPECT_EQ(Owned().Items().front()->CurrentLevel(), level);
    EXPECT_FLOAT_EQ(Owned().Items().front()->UpgradeProfit(), profit);
    // No leftovers of the feed's animation may stay on the icon.
    EXPECT_EQ(At("ItemUpgrade/Card/Body/Frame/Icon").Children().size(), 0);
}

// The four ways: a second tap on Feed, closing the card, leaving the game for a moment, and
// restarting it.
INSTANTIATE_TEST_SUITE_P(By, Feeding,
                         testing::Values("tap Feed\nwait 1", "tap ItemUpgrade/Card/Close\nwait 1",
                                         "pause\nresume\nwait 1", "restart 1\nwait 4"));

}  // namespace
}  // namespace brindle
