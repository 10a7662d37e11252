/*
 * Rolls chests into the player's inventory and checks what arrives there, what the reveal screen
 * shows and where chests come from. A roll adds its items at once; the taps afterwards merely show
 * them, so tests compare the inventory right after a roll and then play through the reveal. Chest
 * data is swapped by adding or amending content before play begins, which pins the number or
 * rarity of the draws. Where the screen can't tell, the log lines of the rolls are counted.
 */
#include "engine/scene/Library.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/cards/RangerCardDatabase.hpp"
#include "game/rewards/chests/ChestData.hpp"
#include "game/rewards/chests/ChestManager.hpp"
#include "game/rewards/chests/ChestObj.hpp"
#include "game/rewards/chests/RandomChestLoot.hpp"
#include "game/rewards/progress/LevelProgress.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

class Chests : public Town {
protected:
    // Looked up afresh on each call, so no test holds on to an inventory across a change of scene.
    static Inventory& Bag() { return The<ServingArea>().PlayerInventory(); }
    static void Roll(std::string_view chest) {
        RandomChestLoot(Library::Load<ChestData>(chest), Bag()).GetRandomChestLoot();
    }
    static std::size_t ChestsOnStage() { return At("Chest Visual Parent").Children().size(); }
    // Looks at the first chest on the stage, so it throws or fails unless one is there: call it
    // after a roll.
    static const auto& Revealed() {
        return At("Chest Visual Parent")
            .Children()
            .front()
            ->Get<ChestWorldVisual>()
            .SubItemParent()
            .Children();
    }
};

TEST_F(Chests, RewardsComeAtOnceAndAreShownTapByTapEvenOverAnotherChest) {
    // The range [3, 3] fixes the number of items, so the sums and the "of 3" texts below are
    // exact.
    files["Three.json"] = R"({"extends": "chests/Epic", "itemRewardRange": [3, 3]})";
    PlayAsVeteran();
    const int before = Bag().Count();
    Roll("Three");
    Script("wait 1\ntouch 540 900");
    Roll("Three");
    // Both rolls have paid in full here, 3 + 3, although one tap was made on the first chest and
    // none on the second.
    EXPECT_EQ(Bag().Count(), before + 6);
    // Such as the taps on an upgrade button that were going on when the chest came.
    Script("touch 540 900\nwait 0.5\ntouch 540 900");
    // The second chest has been up for half a second and ignores both taps. The next 0.6 s take it
    // past that opening pause.
    EXPECT_TRUE(Revealed().empty());
    Script("wait 0.6");

    // The second tap of each round falls into the pause after a reveal.
    Script("repeat 3\ntouch 540 900\ntouch 540 900\nwait 1.1\nend\nwait 2\nexpect-no-target Chest/Claim");
    // Two rolls leave one chest on the stage: the later one has taken the earlier one's place.
    EXPECT_EQ(ChestsOnStage(), 1);
    // Three taps have revealed the three items; a fourth brings up the result. Waiting for the
    // newest item's name shows that the result belongs to the second chest.
    Script("touch 540 900\nuntil 2 " + Bag().Items().back()->Definition().displayName);
    EXPECT_EQ(At("Chest/Grid").Children().size(), 3);
    Script("tap-within 3 Chest/Claim\nwait 0.1\nexpect-target UpgradeButton");
    EXPECT_EQ(ChestsOnStage(), 0);
}

TEST_F(Chests, EachRewardComesOutNamedWithItsRarityAndPlaceAndTheResultBearsTheChestsName) {
    files["Three.json"] = R"({"extends": "chests/Epic", "itemRewardRange": [3, 3]})";
    PlayAsVeteran();
    Roll("Three");
    const std::vector<InventoryItem*> items = Bag().Items();
    // New items go to the end of the inventory, so the last three are this roll's, in the order in
    // which they are revealed.
    const std::vector<InventoryItem*> drawn(items.end() - 3, items.end());
    Script("wait 1");
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        Script("touch 540 900\nwait 1.1");
        const InventoryItemDefinitionSO& item = drawn[place - 1]->Definition();
        // Places count from 1 and the vector from 0. The second item, for instance, reads its
        // name, then its rarity and "2 of 3" on the next line.
        EXPECT_TRUE(Shows(fmt::format("{}\n{}   {} of 3", item.displayName, EnumName(item.rarity), place)));
    }
    Script("touch 540 900\nwait 2\nexpect Epic Chest");
    int tile = 0;
    for (const Object* shown : At("Chest/Grid").Children()) {
        const InventoryItemDefinitionSO& item = drawn[tile++]->Definition();
        EXPECT_EQ(shown->FindChild("Label")->Get<Text>().GetText(), item.displayName);
        EXPECT_EQ(shown->FindChild("Rarity")->Get<Text>().GetText(), EnumName(item.rarity));
    }
    // Guards the loop above, which would pass without a single check if the grid were empty.
    EXPECT_EQ(tile, 3);
    Script("tap-within 3 Chest/Claim");
}

TEST_F(Chests, ADrawOfARarityWithoutItemsIsSkipped) {
    files["Lucky.json"] =
        R"({"extends": "chests/Epic", "chanceContextList": [{"rarity": "Epic", "chance": 1}]})";
    PlayAsVeteran();
    // With all items Common, the chest's sole chance, Epic at 1, has nothing to pick from.
    for (InventoryItemDefinitionSO* item : Inventory::GetAllExistingItems())
        item->rarity = EInventoryItemRarity::Common;
    const int before = Bag().Count();
    Roll("Lucky");
    // One tap leads straight to the result, since there is no item to reveal on the way.
    Script("wait 1\ntouch 540 900\ntap-within 3 Chest/Claim");
    EXPECT_EQ(Bag().Count(), before);
}

TEST_F(Chests, TheStoresFreeChestAndTheBarsChestAreRolledAlike) {
    // Both amendments together make a roll's outcome certain: two items, both Legendary. A source
    // that rolled from other data would break the counts below.
    Amend("chests.json", R"("itemRewardRange": [1, 2],)", R"("itemRewardRange": [2, 2],)");
    Amend("chests.json", R"([{ "rarity": "Rare", "chance": 0.15 }, { "rarity": "Common", "chance": 1 }])",
          R"([{ "rarity": "Legendary", "chance": 1 }])");
    PlayAsVeteran();
    const auto legendaries = [] {
        return std::ranges::count_if(Bag().Items(), [](const InventoryItem* item) {
            return item->Definition().rarity == EInventoryItemRarity::Legendary;
        });
    };
    const auto before = legendaries();
    Script("tap StoreButton\ntap-within 1 FreeChest/Claim");
    EXPECT_EQ(legendaries(), before + 2);
    auto& bar = The<LevelProgress>();
    for (int point = 0; point < bar.TotalProgress(); ++point) bar.AddExperience(1);
    // Two from the store and two from the full bar, so both sources went through the same data.
    EXPECT_EQ(legendaries(), before + 4);
    EXPECT_EQ(Logged("Random Item Amount: 2"), 2);
}

TEST_F(Chests, ALegendaryChestNearlyAlwaysHoldsALegendaryItem) {
    PlayAsVeteran();
    const auto legendaries = [] {
        return std::ranges::count_if(Bag().Items(), [](const InventoryItem* item) {
            return item->Definition().rarity == EInventoryItemRarity::Legendary;
        });
    };
    constexpr int kChests = 100;
    int lucky = 0;
    for (int chest = 0; chest < kChests; ++chest) {
        const auto before = legendaries();
        Roll("chests/Legendary");
        // Counts chests, not items: one with two Legendary items still adds 1.
        lucky += legendaries() > before ? 1 : 0;
    }
    // The draws are random, so the bound leaves room for bad luck: 85 of 100 chests must hold one.
    EXPECT_GE(lucky, kChests * 85 / 100);
}

TEST_F(Chests, TheFullBarPaysTheTownsChestOnce) {
    PlayAsVeteran();
    auto& bar = The<LevelProgress>();
    // Five points beyond the full bar must not pay a second chest.
    for (int point = 0; point < bar.TotalProgress() + 5; ++point) bar.AddExperience(1);
    EXPECT_EQ(Logged("Random Item Amount"), 1);
    EXPECT_TRUE(The<ChestRewardUI>().IsShown());
}

TEST_F(Chests, TheHuntsChestUnlocksACardForAsLongAsOneIsLocked) {
    files["Scout.json"] =
        R"({"type": "RangerCardDatabase", "id": "scout", "gameRank": "Rare", "rangerObj": {},
        "rangerIcon": "ranger", "defaultRangerData": {"level": 2}, "baseDamage": 7, "baseDamageMultiplier": 2,
        "rangerHealth": 100, "incomePerUpgrade": 2})";
    // One ranger card and no vehicle cards, so a single win uses up all there is to unlock.
    files["Prize.json"] = R"({"ChestObj": {"chest": "chests/Hunt", "gameRankDataBase": "Ranks",
        "resourceChestReward": {"resource": "currencies/Gem", "chestRewardUIData": {"sprite": "gem", "amount": 5}},
        "rangerCardDatabases": ["Scout"], "vehicleRangerCardDatabases": []}})";
    PlayAsVeteran();
    auto& card = Library::Load<RangerCardDatabase>("Scout");
    card.Load();
    const BigAmount gems = Currency("Gem").Current();
    const auto& chest = Template::Load("Prize").Instantiate().Get<ChestObj>();
    chest.ChestWin();
    // The first win unlocks the card. The second finds none locked and pays the 5 gems instead,
    // which is why the balance grows by 5 and not by 10.
    chest.ChestWin();
    EXPECT_TRUE(card.IsUnlocked());
    EXPECT_EQ(Currency("Gem").Current(), gems + 5);
    card.SetValues();
    EXPECT_EQ(card.rangerData.cost, 87);
    EXPECT_EQ(card.rangerData.damage, 11);
}

}  // namespace
}  // namespace brindle
