/*
 * Pans the camera along its own heading while a press is held, and zooms by changing the camera's
 * size. Start records the position that AfterFrame's bounds are measured from, and widens both
 * view and drag speed. CameraZoom also sets the drag factor that AfterFrame multiplies in.
 */
#include "game/foundation/camera/CameraMovement.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Clock.hpp"
#include "engine/core/Screen.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Text.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/camera/PlayerInputController.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {
namespace {

constexpr float kNearestZoomDragFactor = 0.3F;
/// The screen height from which a view no longer widens.
constexpr float kFramedScreenHeight = 1680;
/// The tallest screen, a 19.5:9 phone's, that sees a town's whole width; a taller one sees as much of it, and
/// more of its length.
constexpr float kTallestFramedScreenHeight = 2340;

}  // namespace

float ScreenWidening() {
    const float height = Screen::Size().y;
    // A height of 1344 gives 1680 / 1344 = 1.25 and one of 2808 gives 2808 / 2340 = 1.2. Between
    // 1680 and 2340 neither ratio exceeds 1, so the result is 1.
    return std::max({1.0F, kFramedScreenHeight / height, height / kTallestFramedScreenHeight});
}

void CameraMovement::Describe(Fields& fields) {
    fields.Optional("zoomRange", zoomRange);
    // Strict, because CameraZoom divides by the difference of the two ends.
    fields.Expect(zoomRange.x < zoomRange.y, "zoomRange", "the smaller size first");
    fields.Optional("zoomSpeed", zoomSpeed);
    fields.Optional("dragSpeed", dragSpeed);
    fields.Optional("minBounds", minBounds);
    fields.Optional("maxBounds", maxBounds);
    // std::clamp in AfterFrame is undefined when the low end exceeds the high one. Equal ends are
    // allowed and hold that axis at one place.
    fields.Expect(minBounds.x <= maxBounds.x && minBounds.y <= maxBounds.y, "maxBounds",
                  "at least minBounds");
    fields.Optional("dragSpeedText", dragSpeedText);
    fields.Optional("zoomSpeedText", zoomSpeedText);
}

void CameraMovement::Expose(Operations& operations) {
    operations.Add("CameraZoom", this, &CameraMovement::CameraZoom);
    operations.Add("SetDragSpeed", this, &CameraMovement::SetDragSpeed);
    operations.Add("SetZoomSpeed", this, &CameraMovement::SetZoomSpeed);
}

void CameraMovement::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntLoaded, &CameraMovement::DeActive);
    ListenWhileEnabled(SceneBootstrapper::OnZombieHuntUnLoaded, &CameraMovement::Active);
}

void CameraMovement::Start() {
    _camInitialPosition = Position();
    // The town's gate and its first machines stay in view between the counters and the buttons. The ground
    // still follows the finger.
    const float widening = ScreenWidening();
    auto& camera = Self().Get<Camera>();
    camera.SetSize(camera.Size() * widening);
    dragSpeed *= widening;
}

void CameraMovement::AfterFrame() {
    if (!_input->IsPressing()) return;
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float drag =
        -_input->GetCameraDragDelta().y * aspect * dragSpeed * _zoomDragFactor * Clock::Delta();
    const Vec3 wanted = Position() + Flat(Self().Forward()) * drag;
    const Vec3 start = _camInitialPosition;
    // The y of the bounds limits world z: with a start z of 5 and bounds of -3 and 8, z stays from
    // 2 to 13. Height is not clamped.
    Self().SetPosition({std::clamp(wanted.x, start.x + minBounds.x, start.x + maxBounds.x), wanted.y,
                        std::clamp(wanted.z, start.z + minBounds.y, start.z + maxBounds.y)});
}

void CameraMovement::Active() {
    _input->activeTouch = true;
}

void CameraMovement::DeActive() {
    _input->activeTouch = false;
}

void CameraMovement::CameraZoom(float zoomAmount) {
    auto& camera = Self().Get<Camera>();
    camera.SetSize(std::clamp(camera.Size() - Clock::Delta() * zoomAmount, zoomRange.x, zoomRange.y));
    // The clamp above keeps this from 0 to 1. With a range of 10 to 25, size 16 gives 6 / 15 = 0.4
    // and a drag factor of 0.3 + 0.7 * 0.4 = 0.58.
    const float farness = (camera.Size() - zoomRange.x) / (zoomRange.y - zoomRange.x);
    _zoomDragFactor = glm::mix(kNearestZoomDragFactor, 1.0F, farness);
}

void CameraMovement::SetDragSpeed(float value) {
    dragSpeed = value;
    if (dragSpeedText) dragSpeedText->SetText(fmt::format("drag = {}", value));
}

void CameraMovement::SetZoomSpeed(float value) {
    zoomSpeed = value;
    if (zoomSpeedText) zoomSpeedText->SetText(fmt::format("zoom = {}", value));
}

}  // namespace brindle
