/*
 * Plays small scenes on a test device, draws them, and checks colours at chosen points or counts
 * from the frame statistics. The fixture lays a grey floor under a camera that looks straight
 * down, and each test adds its own objects as a piece of JSON. A floor point goes through the main
 * camera to a screen point and then to a pixel of a fresh capture, so a change made between two
 * checks shows in the second.
 */
#include "engine/core/Screen.hpp"
#include "engine/scene/Library.hpp"
#include "engine/visual/Camera.hpp"
#include "engine/visual/ModelRenderer.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

/// A grey floor seen from straight above.
class Rendering : public Stage {
protected:
    Rendering() {
        files["Block.json"] = R"({"type": "Model", "colors": {"paint": "#c04020"},
            "parts": ["box 2 paint on 0 0 0 bevel 0"]})";
    }

    // The children follow a trailing comma, so they must hold at least one JSON member. The camera
    // draws the layer Default alone, which keeps objects on other layers out of its picture.
    void PlayFloor(const std::string& children) {
        Play(R"({"/Camera": {"position": [0, 20, 0], "rotation": [90, 0, 0], "Vignette": {},
                "Camera": {"size": 10, "layers": ["Default"]}},
            "/Floor": {"ModelRenderer": {"model": {"parts": ["plane 99 #808080"]}}},)" +
             children + "}");
    }

    // Points count up from the bottom of the screen and bitmap rows down from the top, so y is
    // flipped: y 0 reads row size.y - 1.
    glm::ivec3 OnScreen(Vec2 point) {
        const Bitmap shot = Device().Capture();
        const glm::ivec2 pixel(point * Screen::PixelsPerUnit());
        return shot.At(pixel.x, shot.size.y - 1 - pixel.y);
    }
    glm::ivec3 Seen(float x, float z) { return OnScreen(Camera::Main()->WorldToScreen({x, 0, z})); }

    // ElementsAre needs a container, so the pixel is copied into an array first. Each channel may
    // be off by 2: 0x80 accepts 126 to 130.
    static auto Shows(int red, int green, int blue) {
        const auto near = [](int channel) {
            return testing::AllOf(testing::Ge(channel - 2), testing::Le(channel + 2));
        };
        return testing::ResultOf([](glm::ivec3 pixel) { return std::array{pixel.r, pixel.g, pixel.b}; },
                                 testing::ElementsAre(near(red), near(green), near(blue)));
    }
    static auto ShowsFloor() { return Shows(0x80, 0x80, 0x80); }
    static auto ShowsBlock() { return Shows(0xc0, 0x40, 0x20); }
};

TEST_F(Rendering, SunlitColoursAreThePalettesAndShadowsFallEvenFromOutOfView) {
    // The view ends near x = -4.6. The block at -5.7 reaches to -4.7, so it is out of sight, yet
    // its shadow must darken the floor at -4.2. The scale of -1 mirrors the first block, which
    // must look no different for it.
    PlayFloor(R"("/Block": {"scale": [-1, 1, 1], "ModelRenderer": {"model": "Block"}},
        "/Beside": {"position": [-5.7, 0, 5], "ModelRenderer": {"model": "Block"}},
        "/Elsewhere": {"position": [0, 0, -5], "layer": "Hunt", "ModelRenderer": {"model": "Block"}})");
    EXPECT_THAT(Seen(0, 0), ShowsBlock());
    // Shadows fall towards positive x, so the floor on this side keeps its full colour.
    EXPECT_THAT(Seen(-1.5F, 0), ShowsFloor());
    EXPECT_LT(Seen(1.5F, 0.5F).r, 0x70);
    EXPECT_LT(Seen(-4.2F, 5.5F).r, 0x70);
    EXPECT_THAT(Seen(0, -5), ShowsFloor());
}

TEST_F(Rendering, ChangesToARendererShowInTheNextFrame) {
    PlayFloor(R"("/Block": {"ModelRenderer": {"model": "Block"}})");
    auto& block = At("Block").Get<ModelRenderer>();
    EXPECT_THAT(Seen(0, 0), ShowsBlock());
    block.Recolor("paint", {0, 1, 0});
    EXPECT_THAT(Seen(0, 0), Shows(0, 255, 0));
    // Tint multiplies and emission adds: (0, 1, 0) times (1, 0.5, 1) plus (0, 0, 1) is (0, 0.5,
    // 1), shown as 0, 128, 255.
    block.SetTint({1, 0.5F, 1});
    block.SetEmission({0, 0, 1});
    block.SetOutlineWidth(2);
    EXPECT_THAT(Seen(0, 0), Shows(0, 128, 255));
    // Just past the block's edge at -1, where the outline lies.
    EXPECT_THAT(Seen(-1.08F, 0), Shows(255, 255, 255));
    block.SetEnabled(false);
    EXPECT_THAT(Seen(0, 0), ShowsFloor());

    The<Vignette>().SetWeight(1);
    EXPECT_THAT(Seen(0, 0), ShowsFloor());
    EXPECT_LT(OnScreen({10, 10}).g, 0x40);
}

TEST_F(Rendering, VarietyCostsNoDrawCallsAndWhatIsOutOfViewNoTriangles) {
    files["Globe.json"] = R"({"type": "Model", "parts": ["ball .3 white sides 40 on 0 0 0"]})";
    PlayFloor(R"("/Block": {"ModelRenderer": {"model": "Block"}})");
    // The baseline of floor and block alone, for both counts below.
    const DrawStats alone = Device().DrawFrame();
    Object& crowd = Object::Create("Crowd");
    crowd.SetPosition({0, 0, 5});
    // Enough to outgrow the store of triangles.
    for (int number = 0; number < 30; ++number) {
        auto& globe = Object::Create("Globe", &crowd).Add<ModelRenderer>();
        globe.SetModel(&Library::Load<Model>("Globe"));
        globe.Recolor("white", {number / 30.0F, 0, 0});
    }
    EXPECT_EQ(Device().DrawFrame().drawCalls, alone.drawCalls);
    EXPECT_THAT(Seen(0, 0), ShowsBlock());
    crowd.SetPosition({40, 0, 0});
    EXPECT_EQ(Device().DrawFrame().triangles, alone.triangles);
}

// A scene's first frames share out the building of its meshes, where one frame would build them all in one
// long loop, and a picture waits for the last of them.
TEST_F(Rendering, NewMeshesAreBuiltOverAFewFramesAndAPictureShowsThemAll) {
    files["Globe.json"] = R"({"type": "Model", "parts": ["ball .3 white sides 40 on 0 0 0"]})";
    PlayFloor(R"("/Block": {"position": [5, 0, 5], "ModelRenderer": {"model": "Block"}})");
    // Each a mesh of its own, in a colour of its own, and the block last of all.
    const auto crowd = [](float red) {
        for (int number = 0; number < 40; ++number) {
            auto& globe = Object::Create("Globe").Add<ModelRenderer>();
            globe.SetModel(&Library::Load<Model>("Globe"));
            globe.Recolor("white", {red, number / 40.0F, 0});
            const int row = number / 8;
            const int column = number % 8;
            globe.Self().SetPosition({static_cast<float>(column) - 4, 0, static_cast<float>(row) - 8});
        }
        auto& block = Object::Create("Last").Add<ModelRenderer>();
        block.SetModel(&Library::Load<Model>("Block"));
        block.Recolor("paint", {0, 0, red});
        block.Self().SetPosition({0, 0, 6});
    };

    crowd(0.5F);
    // Counts the frames that leave models waiting, the first included; the frame that clears the
    // queue is not counted.
    int frames = 1;
    EXPECT_GT(Device().DrawFrame().waitingModels, 0);
    while (Device().DrawFrame().waitingModels > 0) ASSERT_LT(++frames, 40);
    EXPECT_GE(frames, 3);

    // Another red makes these colours new, so their meshes cannot be those of the first crowd. No
    // frame is drawn before the check, which leaves all the building to the capture.
    crowd(1);
    EXPECT_THAT(Seen(0, 6), Shows(0, 0, 255));
    EXPECT_EQ(Device().DrawFrame().waitingModels, 0);
}

TEST_F(Rendering, APortraitIsPaintedOnceAndACamerasTextureOnlyWhileShown) {
    files["pictures/Window.json"] = R"({"type": "RenderTexture", "size": 64})";
    PlayFloor(R"("/Studio": {"layer": "Hunt", "/Block": {"ModelRenderer": {"model": "Block"}},
            "/Lens": {"position": [0, 9, 0], "rotation": [90, 0, 0],
                "Camera": {"size": 2, "layers": ["Hunt"], "target": "pictures/Window"}}},
        "/Screen": {"Canvas": {},
            "/Still": {"Rect": {"anchor": "bottomLeft", "size": 400},
                "Image": {"sprite": {"model": "Block", "rotation": [90, 0, 0], "outline": 10}}},
            "/Live": {"active": false, "Rect": {"anchor": "bottomRight", "size": 400}, "Image": {"sprite": "pictures/Window"}}})");
    // The first frame also paints the portrait for Still, which later frames reuse. Live is
    // inactive, so the Lens has no picture to paint yet.
    const int firstCalls = Device().DrawFrame().drawCalls;
    const int steadyCalls = Device().DrawFrame().drawCalls;
    EXPECT_LT(steadyCalls, firstCalls);
    EXPECT_THAT(OnScreen({200, 200}), ShowsBlock());
    EXPECT_THAT(OnScreen({14, 200}), Shows(0x2b, 0x22, 0x30));

    At("Live").SetActive(true);
    RunFrames();
    EXPECT_GT(Device().DrawFrame().drawCalls, steadyCalls);
    EXPECT_THAT(OnScreen({880, 200}), ShowsBlock());
    // The Lens sees 2 units to either side of its centre on a picture 400 wide. This point is 40
    // from the left edge, which is -1.6 in the studio and so beyond the block's edge at -1.
    EXPECT_THAT(OnScreen({720, 200}), ShowsFloor());
    At("Block").SetActive(false);
    EXPECT_THAT(OnScreen({880, 200}), ShowsFloor());
}

TEST_F(Rendering, ANewRendererAndARelaunchDrawTheSamePicture) {
    const std::string children = R"("/Block": {"ModelRenderer": {"model": "Block"}},
        "/Screen": {"Canvas": {}, "/Still": {"Rect": {"anchor": "top", "size": 400}, "Image": {"sprite": {"model": "Block"}}}})";
    PlayFloor(children);
    const Bitmap first = Device().Capture();
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both sets of pixels on a mismatch.
    EXPECT_TRUE(OffscreenDisplay().Capture().pixels == first.pixels);
    PlayFloor(children);
    EXPECT_TRUE(Device().Capture().pixels == first.pixels);
}

}  // namespace
}  // namespace brindle
