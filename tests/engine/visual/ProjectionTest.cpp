/*
 * Checks which camera counts as the main one, and that the ways between world and screen agree
 * with each other. The same point is taken through WorldToScreen, the drawing matrix and
 * ScreenToRay, for a flat and a perspective camera.
 */
#include "engine/core/Screen.hpp"
#include "engine/visual/Camera.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using Projection = Stage;

TEST_F(Projection, TheMainCameraIsTheScreensOfHighestPriority) {
    // Chest has the highest priority but draws into a target of its own, so it is passed over,
    // even when no other camera is left.
    Play(R"({"/Hunt": {"Camera": {"priority": 1}}, "/Town": {"Camera": {}},
        "/Chest": {"Camera": {"priority": 5, "target": {}}}})");
    EXPECT_EQ(&Camera::Main()->Self(), &At("Hunt"));
    At("Hunt").SetActive(false);
    EXPECT_EQ(&Camera::Main()->Self(), &At("Town"));
    At("Town").SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Projection, ScreenPointsRaysAndDrawingAgree) {
    Play(R"({"/Flat": {"position": [1, 20, -15], "rotation": [50, 0, 0], "Camera": {}},
        "/Deep": {"position": [-9, 12, 1], "rotation": [40, 80, 0], "Camera": {"orthographic": false}}})");
    const Vec3 point(3, 1, 2);
    for (const char* name : {"Flat", "Deep"}) {
        SCOPED_TRACE(name);
        const Camera& camera = At(name).Get<Camera>();
        const Vec3 onScreen = camera.WorldToScreen(point);
        const Vec4 drawn = camera.ViewProjection() * Vec4(point, 1);
        // Dividing by w gives coordinates from -1 to 1. Adding 1 and halving makes them shares of
        // the screen, so 0 lands in its middle.
        EXPECT_LT(glm::distance(Vec2(onScreen), (Vec2(drawn) / drawn.w + 1.0F) / 2.0F * Screen::Size()),
                  0.1F);
        const Ray ray = camera.ScreenToRay(onScreen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3F);
        // The depth is signed: a point 3 behind the camera gives -3.
        EXPECT_NEAR(camera.WorldToScreen(camera.Position() - At(name).Forward() * 3.0F).z, -3, 1e-4);
    }
}

}  // namespace
}  // namespace brindle
