/*
 * Drives buttons, canvas groups, masks and scroll lists with one simulated finger. The fixture
 * feeds a touch phase by phase and lets frames pass after each, while watched buttons write what
 * happens to them into one shared string. Comparing that string checks both which events came and
 * in what order. A button has to be watched before the touch that is to be heard.
 */
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ScrollView.hpp"
#include "tests/support/Interfaces.hpp"

namespace brindle {
namespace {

constexpr Vec2 kScreenMiddle{540, 1170};

class Touches : public Interfaces {
protected:
    /// Notes presses as "v", releases as "^", cancelled ones as "x" and clicks as "!".
    Button& Watch(std::string_view path) {
        auto& button = At(path).Get<Button>();
        button.OnPress.Add(button, [this] { _heard += "v"; });
        // The event carries no word of how the press ended, so the button itself is asked while it
        // is being released.
        button.OnRelease.Add(button, [this, &button] { _heard += button.WasCancelled() ? "x" : "^"; });
        button.OnClick.Add(button, [this] { _heard += "!"; });
        return button;
    }

    // Reading also empties the record, so each check covers just what happened since the one
    // before.
    std::string Heard() { return std::exchange(_heard, {}); }

    void Finger(TouchPhase phase, Vec2 point) {
        Input::FeedTouch(0, phase, point);
        RunFrames();
    }

    std::string TapAt(Vec2 point) {
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point);
        return Heard();
    }

    /// Leaves the finger down.
    void Slide(Vec2 from, Vec2 way, int frames) {
        Finger(TouchPhase::Began, from);
        // With a way of 300 in 10 frames the finger moves 30 a step and ends exactly on the far
        // point. The 1.0F keeps the division from being one of whole numbers, which would give 0
        // until the last step.
        for (int frame = 1; frame <= frames; ++frame)
            Finger(TouchPhase::Moved, from + way * (1.0F * frame / frames));
    }

    /// A window of 600 by 600 on 500 tiles, three in a row.
    Rect& PlayList() {
        // One copy stands here already, so the loop adds 499 to make 500.
        std::string copies = "{}";
        for (int tile = 1; tile < 500; ++tile) copies += ", {}";
        PlayCanvas(R"("/List": {"Rect": {"size": 600}, "ScrollView": {"content": "Tiles"},
            "/Tiles": {"Rect": {"anchor": "stretchTop"}, "GridLayout": {"cell": 200, "fit": "Height"},
                "/Tile": {"Image": {}, "Button": {}, "copies": [)" +
                   copies + "]}}}");
        return The<ScrollView>().GetContent();
    }

private:
    std::string _heard;
};

TEST_F(Touches, AButtonClicksOnlyWhenReleasedOnIt) {
    PlayCanvas(R"("/Go": {"Rect": {"size": 200}, "Button": {}, "/Icon": {"Image": {"sprite": "gem"}}})");
    Button& button = Watch("Go");
    // The button is 200 wide around the middle and so reaches 100 to each side: 99 is still on it,
    // 110 is not.
    EXPECT_EQ(TapAt(kScreenMiddle + 99.0F), "v^!");
    EXPECT_TRUE(Interface::IsPointerOverUI());
    EXPECT_EQ(TapAt(kScreenMiddle + 110.0F), "");
    EXPECT_FALSE(Interface::IsPointerOverUI());

    // The finger leaves the button by 200 before it lifts, so the press ends as cancelled and no
    // click follows.
    Slide(kScreenMiddle, {300, 0}, 3);
    Finger(TouchPhase::Ended, kScreenMiddle + Vec2(300, 0));
    EXPECT_EQ(Heard(), "vx");

    Finger(TouchPhase::Began, kScreenMiddle);
    Finger(TouchPhase::Canceled, kScreenMiddle);
    EXPECT_EQ(Heard(), "vx");

    Finger(TouchPhase::Began, kScreenMiddle);
    // Switching a held button off cancels the press at once, without waiting for the finger to
    // lift.
    button.SetActive(false);
    EXPECT_EQ(Heard(), "vx");
}

TEST_F(Touches, ReplacingListenersKeepsTheWiredCalls) {
    PlayCanvas(R"("/Lamp": {}, "/Go": {"Button": {"onClick": ["Lamp.Deactivate", "Go.Destroy"]}})");
    // This also drops the click listener that Watch has just added, which is why the tap below has
    // no "!". The calls wired in the content still run and put out the lamp.
    Watch("Go").OnClick.Clear();
    EXPECT_EQ(TapAt(kScreenMiddle), "v^");
    EXPECT_FALSE(At("Lamp").IsActive());
    // The first tap destroyed the button through its second wired call, so nothing is left to hear
    // this one.
    EXPECT_EQ(TapAt(kScreenMiddle), "");
}

TEST_F(Touches, GroupsAndRefusalDecideWhoGetsATap) {
    PlayCanvas(R"("/Below": {"Button": {}}, "/Panel": {"CanvasGroup": {}, "/Above": {"Button": {}}})");
    Watch("Below");
    auto& group = The<CanvasGroup>();
    At("Above").Get<Button>().SetInteractable(false);
    // A button that refuses still stops the tap from reaching the one below it, and neither of the
    // two is listed as a target.
    EXPECT_EQ(TapAt(kScreenMiddle), "");
    EXPECT_THAT(Interface::Targets(), testing::IsEmpty());

    Watch("Above").SetInteractable(true);
    group.SetInteractable(false);
    EXPECT_EQ(TapAt(kScreenMiddle), "");
    // Refusing alone kept the tap from Below. Once the group stops blocking as well, the tap falls
    // through its button to the one underneath.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(TapAt(kScreenMiddle), "v^!");
    EXPECT_THAT(Interface::Targets(),
                testing::ElementsAre(testing::Field(&Interface::Target::object, &At("Below"))));
}

TEST_F(Touches, AButtonsReachTakesNoTapFromAnotherButtonDrawnThere) {
    // Left spans x from -110 to -10 and Right from 10 to 110, both 50 up and down. The reach of 40
    // carries Right on to -30, so the point at -20 lies on Left and within Right's reach at once.
    // The card covers y from 70 to 170, and the point at 80 is on it, 30 above Right.
    PlayCanvas(R"("/Card": {"Rect": {"size": 100, "at": [60, 120]}, "Image": {}},
        "/Left": {"Rect": {"size": 100, "at": [-60, 0]}, "Button": {}},
        "/Right": {"Rect": {"size": 100, "at": [60, 0]}, "Button": {"reach": 40}})");
    std::string clicked;
    for (const char* name : {"Left", "Right"}) {
        auto& button = At(name).Get<Button>();
        button.OnClick.Add(button, [&clicked, name] { clicked = name; });
    }
    const auto tapped = [&](Vec2 point) {
        clicked.clear();
        TapAt(kScreenMiddle + point);
        return clicked;
    };
    EXPECT_EQ(tapped({-20, 0}), "Left");
    // Over a card, or over nothing, the reach still forgives a finger that lands beside the button.
    EXPECT_EQ(tapped({60, 80}), "Right");
    EXPECT_EQ(tapped({60, -80}), "Right");
}

TEST_F(Touches, OnlyTheHoleOfAMaskLetsTouchesThroughWhateverTheTreesOrder) {
    // The mask comes first in the tree, but its sort order puts it above the button. Its hole
    // reaches 50 from the middle, so a touch 60 off lands on the mask and is stopped.
    PlayCanvas(
        R"("/Mask": {"Canvas": {"sortOrder": 1}, "CutoutUI": {"hole": "Hole"}, "/Hole": {"Rect": {"size": 100}}},
        "/Go": {"Button": {}})");
    Watch("Go");
    EXPECT_EQ(TapAt(kScreenMiddle + 60.0F), "");
    EXPECT_EQ(TapAt(kScreenMiddle), "v^!");
}

TEST_F(Touches, ADragFromAButtonScrollsAndGlidesOn) {
    Rect& tiles = PlayList();
    // With three tiles of 200 in a row, the fifth is the middle one of the second row, right at
    // the centre of the window.
    Watch("Tile5");
    EXPECT_EQ(TapAt(kScreenMiddle), "v^!");
    Slide(kScreenMiddle, {0, 300}, 10);
    // Within its ends the list follows the finger one to one.
    EXPECT_NEAR(tiles.AnchoredPosition().y, 300, 0.1F);
    Finger(TouchPhase::Ended, kScreenMiddle + Vec2(0, 300));
    // Once the drag scrolls, the button's press is cancelled, so lifting the finger causes no
    // click.
    EXPECT_EQ(Heard(), "vx");

    ASSERT_TRUE(RunUntil(5, [] { return !The<ScrollView>().IsMoving(); }));
    // The finger accounts for 300 of this; the rest is the glide after it was lifted.
    EXPECT_GT(tiles.AnchoredPosition().y, 800);
    // At most four rows of three, 12 tiles, can show in a window three rows high. The limit leaves
    // some room but would catch a list that paints all 500.
    EXPECT_LE(Painted().Count(), 18U);
    // The window ends 300 above the middle. Tiles scrolled past that edge must not catch touches
    // there.
    EXPECT_EQ(Interface::Raycast(kScreenMiddle + Vec2(0, 320)).object, nullptr);
}

TEST_F(Touches, AListResistsBeyondItsEndsAndSpringsBack) {
    Rect& tiles = PlayList();
    Slide(kScreenMiddle, {0, -400}, 10);
    // The list already stands at its start, so a pull of 400 the wrong way moves it by less than
    // half of that.
    EXPECT_THAT(tiles.AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Finger(TouchPhase::Ended, kScreenMiddle - Vec2(0, 400));
    RunFor(1.5);
    EXPECT_NEAR(tiles.AnchoredPosition().y, 0, 0.1F);

    Input::FeedScroll({0, -1000}, kScreenMiddle);
    RunFrames();
    // 500 tiles make 166 full rows and a last one of two, so the last tile sits in the middle
    // column, at x 440. The window's lower edge is at 1170 - 300 = 870.
    EXPECT_THAT("Tile500", Covers(440, 870, 200, 200));

    // As when a filter leaves only a few.
    for (Object* tile : tiles.Self().Children()) tile->SetActive(tile->SiblingIndex() < 3);
    RunFor(1.5);
    // Three tiles fill one row, shorter than the window, so the list has to come back from its far
    // end by itself. The first tile then stands at the top left: x 540 - 300, y 1470 - 200.
    EXPECT_THAT("Tile1", Covers(240, 1270, 200, 200));
}

}  // namespace
}  // namespace brindle
