/*
 * Plays the move from one town to the next: when it is offered, what the tap does to the scene and
 * the interface, and how the journey picture follows. The tests enter a town, set levels and money
 * directly, act through scripted taps or direct calls, and read the outcome back from named
 * objects in the scene. A test that moves on runs past the splash before it looks at the new town.
 * The last one plays nothing: it amends content files before the device opens and reads what the
 * content check reports.
 */
#include <gmock/gmock.h>

#include "engine/scene/ContentCheck.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "tests/support/Town.hpp"

namespace brindle {
namespace {

constexpr double kFirstJourneyPrice = 2e5;
constexpr int kFirstTownTopLevel = 25;

class Map : public Town {
protected:
    // Each call also checks that the dot on the town's own button agrees with the button on the
    // card, so a test that asks for one covers both.
    static bool OffersToMove() {
        const bool enabled = At("Map/Card/Body/MoveOn").Get<Button>().IsInteractable();
        EXPECT_EQ(At("RenovateButton/Dot").IsActiveSelf(), enabled);
        return enabled;
    }

    /// Checks that the journey shows the road as far as this town, counted from 1, and no further.
    static void ExpectJourneyAt(int current) {
        EXPECT_NO_THROW(At(fmt::format("Towns/Town{}/Marker", current)));
        for (int town = 1; town <= The<SceneBootstrapper>().Settings().LevelCount(); ++town) {
            SCOPED_TRACE(town);
            const bool reached = town <= current;
            EXPECT_EQ(At(fmt::format("Towns/Town{}/Picture", town)).IsActiveSelf(), reached);
            EXPECT_EQ(SpriteAt(fmt::format("Towns/Town{}", town)), reached ? "roundYellow" : "roundGrey");
            // Road N joins town N to town N + 1, so no road leads to the first town. With current
            // = 7, Road6 is yellow and Road7 is still grey.
            if (town == 1) continue;
            EXPECT_EQ(SpriteAt(fmt::format("Roads/Road{}", town - 1)), reached ? "fillYellow" : "capsule");
        }
    }

    static std::string SpriteAt(std::string_view path) { return At(path).Get<Image>().GetSprite().Name(); }
};

TEST_F(Map, MovingOnTakesEveryTopLevelAndThePriceInEitherOrder) {
    Enter();
    OpenMachine(0, kFirstTownTopLevel);
    // One level short, so the 1e9 set next cannot open the way by itself.
    ProductionMachine& last = OpenMachine(1, kFirstTownTopLevel - 1);
    Money().SetCurrent(1e9);
    EXPECT_FALSE(OffersToMove());

    Script("tap Serving/MedicalKit\ntap-within 2 MachineUpgrade/Card/Buttons/Upgrade");
    ASSERT_EQ(last.Level(), kFirstTownTopLevel);
    EXPECT_TRUE(OffersToMove());
    // The price is an inclusive bound: 199,999 is refused and 200,000 is enough.
    Money().SetCurrent(kFirstJourneyPrice - 1);
    EXPECT_FALSE(OffersToMove());
    Money().SetCurrent(kFirstJourneyPrice);
    EXPECT_TRUE(OffersToMove());

    Relaunch();
    EXPECT_TRUE(OffersToMove());
    Script("tap RenovateButton\ntap-within 2 MoveOn");
    RunPastSplash();
    EXPECT_EQ(Scenes::Active().Name(), "Millford");
    // The new town's machines have not been raised, so no sum of money makes up for their levels.
    Money().SetCurrent(1e30);
    EXPECT_FALSE(OffersToMove());
}

TEST_F(Map, TheInterfaceLeavesWithTheOldTownAtTheTapAndReturnsAfterTheSplash) {
    Enter();
    OpenMachine(0, kFirstTownTopLevel);
    OpenMachine(1, kFirstTownTopLevel);
    Money().SetCurrent(kFirstJourneyPrice);
    const auto alpha = [] { return At("Boot/Interface").Get<CanvasGroup>().Alpha(); };
    Script("tap RenovateButton\ntap-within 2 MoveOn");
    // Read before the splash is run, because the interface must be gone at the tap itself and not
    // just by the time the next town loads.
    EXPECT_EQ(alpha(), 0);
    RunPastSplash();
    EXPECT_EQ(Scenes::Active().Name(), "Millford");
    EXPECT_EQ(alpha(), 1);
}

TEST_F(Map, AnIncomeOfferCanBringTheLastLevel) {
    Enter();
    // This time the missing level belongs to the first machine, and it comes from the offers panel
    // instead of the machine's own card.
    OpenMachine(0, kFirstTownTopLevel - 1);
    OpenMachine(1, kFirstTownTopLevel);
    Money().SetCurrent(1e9);
    EXPECT_FALSE(OffersToMove());
    Script("tap UpgradeButton\ntap-within 2 IncomeOffer/Buy");
    EXPECT_TRUE(OffersToMove());
}

TEST_F(Map, TheJourneyFollowsThePlayerAndStartsOverAfterTheLastTown) {
    const auto saysANewRoundBegins = [] {
        return At("Map/Card/Body/Note").Get<Text>().GetText().find("a new round begins") != std::string::npos;
    };
    // Enter counts towns from 0 and the journey counts from 1, so index 6 is town 7.
    Enter(6);
    ExpectJourneyAt(7);
    EXPECT_FALSE(saysANewRoundBegins());
    The<SceneBootstrapper>().NewLevel();
    RunPastSplash();
    ExpectJourneyAt(8);
    EXPECT_EQ(SpriteAt("Map/Card/Body/Here/Icon"), "townFactory");
    EXPECT_EQ(SpriteAt("Map/Card/Body/There/Icon"), "townForest");
    EXPECT_TRUE(saysANewRoundBegins());
    // The note must come from where the player stands and not from the move just made, so it has
    // to survive a restart.
    Relaunch();
    EXPECT_TRUE(saysANewRoundBegins());

    // From the eighth town the next level is the first one again, and the roads go back to grey.
    The<SceneBootstrapper>().NewLevel();
    RunPastSplash();
    ExpectJourneyAt(1);
    EXPECT_FALSE(saysANewRoundBegins());
}

TEST_F(Map, ATappedTownShowsItsNameUntilTheJourneyIsClosed) {
    Enter();
    // Every town is captioned too; this is the bubble over the tapped one.
    const Object& name = At("Journey/Card/Body/Name");
    // Gives no text while the bubble is hidden, so one comparison covers both its state and its
    // label.
    const auto named = [&name] {
        return name.IsActiveSelf() ? name.FindChild("Label")->Get<Text>().GetText() : std::string();
    };
    Script("tap RenovateButton\ntap-within 2 JourneyButton\ntap-within 2 Towns/Town2");
    EXPECT_EQ(named(), "Millford");
    // The Next Town card under the journey shows nothing at its sides, not even its close button.
    const auto nextTownAlpha = [] { return At("Map/Card").Get<CanvasGroup>().Alpha(); };
    EXPECT_EQ(nextTownAlpha(), 0);
    Script("expect-no-target Map/Card/Close");
    Tap("Towns/Town4");
    EXPECT_EQ(named(), "Dustbowl");
    Script("tap Journey/Card/Close\nwait 0.1");
    EXPECT_EQ(nextTownAlpha(), 1);
    // Reopening the journey must not bring back the bubble of the town tapped before it was
    // closed.
    Script("tap-within 2 JourneyButton\nwait 1");
    EXPECT_EQ(named(), "");
}

TEST_F(Map, TheCheckWantsAPlaceAndARoadOnTheJourneyForEveryTown) {
    using testing::HasSubstr;
    // Each amendment drops the last entry of a list: one town's place, one road and one road
    // sprite. The number of towns stays as it was, so both lists come out one too short.
    Amend("ui/progress/Journey.json", R"("Town7", "Town8"])", R"("Town7"])");
    Amend("ui/progress/Journey.json", R"("Road6", "Road7"])", R"("Road6"])");
    Amend("ui/progress/Journey.json", R"("fillYellow", "fillYellow"])", R"("fillYellow"])");
    Device().Open();
    // Exactly one message is expected, and it has to name both lists.
    EXPECT_THAT(ContentCheck::Run(), testing::ElementsAre(testing::AllOf(
                                         HasSubstr("MapInfoPanel.points: expected one for each town"),
                                         HasSubstr("MapInfoPanel.tiles: expected one for each road"))));
}

}  // namespace
}  // namespace brindle
