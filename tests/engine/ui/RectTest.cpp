/*
 * Lays out canvases from JSON and compares the boxes of their elements, as left, bottom, width and
 * height, with numbers worked out by hand. The screen is 1080 by 2340 units unless a test resizes
 * it, and y counts upwards. Tests then change the screen, a parent, a text or the set of active
 * children. Where layouts have to follow such a change, a frame is run before the next check, or
 * the layout is rebuilt directly.
 */
#include "engine/content/ContentError.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/Interfaces.hpp"

namespace brindle {
namespace {

using Rects = Interfaces;

TEST_F(Rects, ContentFormsLandWhereTheySay) {
    PlayCanvas(R"(
        "/Full": {"Image": {}},
        "/Middle": {"Rect": {"size": [200, 100], "at": [10, 20]}},
        "/Corner": {"Rect": {"anchor": "topRight", "size": 100, "margin": 20, "pivot": "center"}},
        "/Bar": {"Rect": {"anchor": "stretchBottom", "size": 200, "margin": [10, 0, 30, 40]},
            "/Plain": {"/Half": {"Rect": {"anchor": [0.5, 0, 1, 1]}}}})");
    // Middle is centred at 540 + 10 and 1170 + 20. Bar's margins are left, top, right and bottom,
    // so its width is 1080 - 10 - 30. Plain has no Rect in the content and fills Bar, so Half
    // begins at 10 + 520.
    EXPECT_THAT("Full", Covers(0, 0, 1080, 2340));
    EXPECT_THAT("Middle", Covers(450, 1140, 200, 100));
    EXPECT_THAT("Corner", Covers(960, 2220, 100, 100));
    EXPECT_THAT("Bar", Covers(10, 40, 1040, 200));
    EXPECT_THAT("Half", Covers(530, 40, 520, 200));
    EXPECT_EQ(At("Corner").Position(), Vec3(1010, 2270, 0));
}

TEST_F(Rects, AMovedElementKeepsToItsAnchorWhenTheScreenChanges) {
    PlayCanvas(R"("/Safe": {"SafeArea": {}, "/Icon": {"Rect": {"anchor": "top", "size": 100}}})");
    // The anchor is the middle of the top edge, (540, 2340), so this position is stored as an
    // offset of (60, -40). After the resize the safe area's top is 1440 - 90 = 1350, and the
    // icon's top edge comes to 1310.
    At("Icon").SetPosition({600, 2300, 0});
    Screen::SetPixels({1080, 1440}, {0, 0, 0, 90});
    RunFrames();
    EXPECT_EQ(At("Icon").Get<Rect>().AnchoredPosition(), Vec2(60, -40));
    EXPECT_THAT("Icon", Covers(550, 1210, 100, 100));
}

TEST_F(Rects, ACanvasWithALeastHeightShrinksOnASquatScreenOnly) {
    Play(R"({"/Screen": {"Canvas": {"minHeight": 1920},
        "/Full": {"Image": {}},
        "/Corner": {"Rect": {"anchor": "bottomRight", "size": 100, "margin": 20}, "Image": {}},
        "/Top": {"Rect": {"anchor": "top", "size": [200, 100]}}}})");
    EXPECT_THAT("Full", Covers(0, 0, 1080, 2340));
    EXPECT_THAT("Corner", Covers(960, 20, 100, 100));

    // This screen is 1080 by 1440 units. The canvas wants at least 1920, so its contents shrink by
    // 1440 / 1920 = 0.75: a size of 100 becomes 75 and a margin of 20 becomes 15.
    Screen::SetPixels({810, 1080});
    RunFrames();
    EXPECT_THAT("Full", Covers(0, 0, 1080, 1440));
    EXPECT_THAT("Corner", Covers(990, 15, 75, 75));
    EXPECT_THAT("Top", Covers(465, 1365, 150, 75));
    EXPECT_EQ(Interface::Raycast({1020, 50}).object, &At("Corner"));
    // Without the shrinking, Corner would begin at 960 and cover this point.
    EXPECT_EQ(Interface::Raycast({980, 50}).object, &At("Full"));
    // Positions are still in screen units. The pivot is the middle of the top edge, so the box
    // runs from 100 - 75 and 200 - 75.
    At("Top").SetPosition({100, 200, 0});
    EXPECT_THAT("Top", Covers(25, 125, 150, 75));
}

TEST_F(Rects, ANewParentKeepsTheAnchoringOrThePlace) {
    files["Badge.json"] = R"({"active": false, "Rect": {"anchor": "topLeft", "size": 50, "at": [5, -5]}})";
    PlayCanvas(R"("/Card": {"Rect": {"anchor": "bottomLeft", "size": 400}})");
    Object& badge = Template::Load("Badge").Instantiate(&At("Card"));
    EXPECT_THAT("Badge", Covers(5, 345, 50, 50));
    // The badge hangs from the top left of its parent, so keeping its anchored offset would move
    // it to the top of the screen. Keep::WorldPose changes the offset and leaves the place.
    badge.SetParent(At("Card").Parent(), Keep::WorldPose);
    badge.SetActive(true);
    EXPECT_THAT("Badge", Covers(5, 345, 50, 50));

    // A given place wins over the "at" of the template.
    Object& placed = Template::Load("Badge").Instantiate({700, 800, 0}, kNoRotation, &At("Card"));
    placed.SetActive(true);
    EXPECT_EQ(placed.Position(), Vec3(700, 800, 0));
}

TEST_F(Rects, ARowFollowsItsChildren) {
    PlayCanvas(R"("/Row": {"Rect": {"anchor": "bottomLeft", "size": [1000, 200]},
        "RowLayout": {"spacing": 20, "padding": 10, "expandWidth": true},
        "/A": {"Rect": {"size": 100}}, "/B": {"Rect": {"size": 100}, "active": false},
        "/C": {"Rect": {"anchor": "stretchY", "size": 200}},
        "/Dot": {"Rect": {"anchor": "topRight", "size": 30, "ignoreLayout": true}}})");
    // B is inactive and Dot opts out, so two children share the row. Padding and one gap leave
    // 1000 - 20 - 20 = 960; the 660 beyond their own 100 and 200 is split evenly, giving 430 and
    // 530.
    EXPECT_THAT("A", Covers(10, 50, 430, 100));
    EXPECT_THAT("C", Covers(460, 10, 530, 180));
    EXPECT_THAT("Dot", Covers(970, 170, 30, 30));

    auto& row = The<RowLayout>();
    row.SetExpand(false, false);
    row.SetAlignment(kAlignLeft);
    // Applies both settings at once, with no frame in between. C now follows A's own width: 10 +
    // 100 + 20.
    row.Rebuild();
    EXPECT_THAT("C", Covers(130, 10, 200, 180));

    At("B").SetActive(true);
    At("A").Destroy();
    At("C").SetSiblingIndex(0);
    RunFrames();
    EXPECT_THAT("C", Covers(10, 10, 200, 180));
    EXPECT_THAT("B", Covers(230, 50, 100, 100));
}

TEST_F(Rects, FittingReachesThroughNestedLayoutsInOneFrame) {
    PlayCanvas(R"("/Column": {"Rect": {"anchor": "topLeft", "size": 340}, "ColumnLayout": {"fit": "Height"},
        "/Grid": {"GridLayout": {"cell": 100, "spacing": 20, "fit": "Height", "align": "topLeft"},
            "/Tile": {"Rect": {}, "copies": [{}, {}, {}, {}]}},
        "/Note": {"Text": {"text": "one", "size": 50, "fit": "Height"}}})");
    // Three cells and two gaps fill the width of 340, so the fourth tile opens a second row and
    // the grid is 220 high. The note adds 50, which makes 270.
    EXPECT_THAT("Tile4", Covers(0, 2120, 100, 100));
    EXPECT_THAT("Column", Covers(0, 2070, 340, 270));

    At("Tile1").SetActive(false);
    The<Text>().SetText("one\ntwo");
    RunFrames();
    EXPECT_THAT("Tile4", Covers(240, 2240, 100, 100));
    EXPECT_THAT("Column", Covers(0, 2133, 340, 207));
}

TEST_F(Rects, APanelFitsItsListBetweenItsLeastAndMostHeights) {
    PlayCanvas(R"("/Panel": {"Rect": {"size": [400, 900]},
        "FitsList": {"list": "List", "frame": 100, "least": 300, "most": 700, "empty": 500},
        "/List": {"Rect": {"margin": [0, 60, 0, 40]}, "ScrollView": {"content": "Content"},
            "/Content": {"Rect": {"anchor": "stretchTop"}, "ColumnLayout": {"fit": "Height"},
                "/Row": {"Rect": {"size": [400, 100]}, "copies": [{}, {}, {}, {}, {}, {}, {}, {}]}}}})");
    const auto height = [] { return At("Panel").Get<Rect>().Size().y; };
    EXPECT_EQ(height(), 700);
    // Rows of 100 plus the frame of 100, kept between 300 and 700: eight rows would need 900 and
    // get 700, three get 400, and one is lifted from 200 to 300. No rows at all give the separate
    // "empty" height.
    const std::array<std::pair<int, float>, 3> expected{{{3, 400}, {1, 300}, {0, 500}}};
    for (const auto [rows, panel] : expected) {
        for (int row = 1; row <= 8; ++row) At(fmt::format("Row{}", row)).SetActive(row <= rows);
        RunFrames();
        EXPECT_EQ(height(), panel) << rows;
    }
}

TEST_F(Rects, ASliderMovesItsFillAndHandle) {
    PlayCanvas(R"("/Bar": {"Rect": {"anchor": "bottomLeft", "size": [400, 40]},
        "Slider": {"fill": "Fill", "handle": "Handle"},
        "/Fill": {"Image": {"fill": "Bar"}}, "/Handle": {"Rect": {"size": 40}}})");
    // A quarter of 400 is 100: the handle is centred there, and the fill is painted up to it. The
    // handle has no Image, so the painted bounds are those of the fill.
    The<Slider>().SetValue(0.25F);
    EXPECT_THAT("Handle", Covers(80, 0, 40, 40));
    EXPECT_THAT(PaintedBounds(), IsBox(0, 0, 100, 40));
}

TEST_F(Rects, AnUnknownSpriteIsAContentError) {
    // The misspelt sprite must stop the launch, so the call is wrapped for the matcher to catch
    // what it throws.
    EXPECT_THAT([&] { PlayCanvas(R"("/Icon": {"Image": {"sprite": "gemm"}})"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("a sprite of the atlas")));
}

}  // namespace
}  // namespace brindle
