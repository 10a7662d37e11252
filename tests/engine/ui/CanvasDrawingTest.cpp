/*
 * Checks where canvases land on the screen, what a pointer hits there and which pixels they light.
 * World canvases are placed through the camera: with a size of 11.7 on a screen 2340 high, one
 * world unit is 100 screen units, and expected boxes follow from that. The last test draws several
 * kinds of element together and probes a single capture.
 */
#include "engine/ui/Canvas.hpp"
#include "engine/visual/Camera.hpp"
#include "tests/support/Interfaces.hpp"

namespace brindle {
namespace {

using CanvasDrawing = Interfaces;

// Reads from a capture already made, so many points can share one. Bitmap rows count from the top,
// hence the flipped y.
int RedAt(const Bitmap& shot, Vec2 point) {
    const glm::ivec2 pixel(point * Screen::PixelsPerUnit());
    return shot.At(pixel.x, shot.size.y - 1 - pixel.y).r;
}

TEST_F(CanvasDrawing, AWorldCanvasFollowsTheCameraBeneathTheScreen) {
    Play(R"({"/Camera": {"position": [0, 0, -10], "Camera": {"size": 11.7, "layers": ["Default"]}},
        "/Screen": {"Canvas": {}, "/Bar": {"Rect": {"anchor": "stretchTop", "size": 200}, "Image": {}}},
        "/Bubble": {"position": [1, 2, 0], "Canvas": {"world": true, "sortOrder": 9}, "Rect": {"size": 200}, "Image": {},
            "/Go": {"Rect": {"anchor": "topRight", "size": 50}, "Button": {}}}})");
    // The bubble's centre is at 540 + 100 and 1170 + 200. Half its size reaches 100 further, to
    // 740 and 1470, and Go fills the last 50 of each.
    EXPECT_THAT("Go", Covers(690, 1420, 50, 50));
    EXPECT_EQ(Interface::Raycast({700, 1430}).receiver, &At("Go"));
    // The bubble's own Image covers this point, yet nothing is hit.
    EXPECT_EQ(Interface::Raycast({640, 1370}).object, nullptr);

    // Lowering the camera by 8 raises the bubble by 800, behind the Bar. The Bar takes the hit in
    // spite of the bubble's sortOrder of 9.
    At("Camera").SetPosition({0, -8, -10});
    EXPECT_THAT("Go", Covers(690, 2220, 50, 50));
    EXPECT_EQ(Interface::Raycast({700, 2230}).object, &At("Bar"));

    EXPECT_TRUE(Interface::IsShown(At("Go")));
    // The camera does not draw this layer.
    At("Bubble").SetLayer(Layer::Named("Hunt"));
    EXPECT_FALSE(Interface::IsShown(At("Go")));
}

TEST_F(CanvasDrawing, AWorldCanvasThatKeepsItsTurnIsSeenAtASlant) {
    Play(R"({"/Camera": {"position": [0, 0, -10], "Camera": {"size": 11.7, "layers": ["Default"]}},
        "/Bubble": {"position": [1, 2, 0], "rotation": [0, 60, 0], "Canvas": {"world": true, "facesCamera": false},
            "Rect": {"size": 200}, "/Go": {"Rect": {"anchor": "topRight", "size": 50}, "Button": {}}}})");
    // The cosine of 60 degrees is 0.5, so Go's span of 50 to 100 from the centre shrinks to 25 to
    // 50: from 665 to 690. The tilt below does the same to its height.
    EXPECT_THAT("Go", Covers(665, 1420, 25, 50));
    At("Bubble").SetRotation(FromEuler({60, 0, 0}));
    EXPECT_THAT("Go", Covers(690, 1395, 50, 25));
    EXPECT_EQ(Interface::Raycast({700, 1400}).receiver, &At("Go"));

    At("Bubble").Get<Canvas>().SetFacesCamera(true);
    EXPECT_THAT("Go", Covers(690, 1420, 50, 50));
}

TEST_F(CanvasDrawing, RingsHolesClippingAndLettersReachTheScreenInOneCall) {
    PlayCanvas(R"("/Back": {"Image": {"color": "black"}},
        "/Ring": {"Rect": {"anchor": "bottomLeft", "size": 400}, "Image": {"fill": "Ring", "fillAmount": 0.3}},
        "/Mask": {"Rect": {"anchor": "bottomRight", "size": 400}, "CutoutUI": {"hole": "Hole"},
            "/Hole": {"Rect": {"size": 100}}},
        "/List": {"Rect": {"size": 200}, "ScrollView": {"content": "Tall"},
            "/Tall": {"Rect": {"anchor": "stretchTop", "size": 600}, "Image": {}}},
        "/Letter": {"Rect": {"anchor": "top", "size": 400}, "Text": {"text": "I", "size": 300}})");
    EXPECT_EQ(Device().DrawFrame().drawCalls, 1);

    const Bitmap shot = Device().Capture();
    // Three tenths of a ring are 108 degrees, so one of its three probes is lit. The list ends at
    // y = 1070, which cuts off the tall image at 1040. The last two points lie on the letter's
    // stem and beside it.
    const struct {
        Vec2 point;
        bool isLit;
    } probes[] = {{{300, 300}, true},   {{220, 100}, false}, {{100, 300}, false},
                  {{720, 40}, true},    {{880, 200}, false}, {{540, 1100}, true},
                  {{540, 1040}, false}, {{540, 2140}, true}, {{620, 2140}, false}};
    for (const auto& [point, isLit] : probes) {
        EXPECT_EQ(RedAt(shot, point) > 127, isLit) << point.x << ", " << point.y;
    }
}

}  // namespace
}  // namespace brindle
