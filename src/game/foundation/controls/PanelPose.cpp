/*
 * Sets the scale or rotation of interface objects from the screen's shape, the main camera or a
 * group's visibility. The three components are independent: one acts once at its start, the other
 * two look again after each frame.
 */
#include "game/foundation/controls/PanelPose.hpp"

#include "engine/core/Screen.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/visual/Camera.hpp"

namespace brindle {
namespace {

/// Height over width; anything squarer is a tablet.
constexpr float kSquarestPhone = 1.5F;

}  // namespace

void UIPanelScaler::Describe(Fields& fields) {
    fields.Required("tablet", tablet);
    fields.Required("phone", phone);
}

void UIPanelScaler::Start() {
    const Vec2 pixels(Screen::Pixels());
    const float ratio = pixels.y / pixels.x;
    // A 1000 by 2000 screen gives 2 times `phone`; 1500 by 2000 gives about 1.33 times `tablet`.
    const float scale = ratio * (ratio < kSquarestPhone ? tablet : phone);
    Self().SetLocalScale({scale, scale, 1});
}

void CanvasCameraLook::Describe(Fields& fields) {
    fields.Optional("oneTime", oneTime);
}

void CanvasCameraLook::AfterFrame() {
    const Camera* camera = Camera::Main();
    // Without a camera the turn is put off to a later frame, and `oneTime` is not used up.
    if (!camera) return;
    Self().SetRotation(LookRotation(camera->Self().Forward()));
    if (oneTime) Remove();
}

void PopIn::Describe(Fields& fields) {
    fields.Required("body", body);
    fields.Optional("fromScale", fromScale);
    fields.Optional("seconds", seconds);
}

void PopIn::AfterFrame() {
    const bool isShown = _group->Alpha() > 0;
    // The exchange stores the new state before either return, so just the change from hidden to
    // shown passes.
    if (std::exchange(_wasShown, isShown) || !isShown) return;
    _tween.Stop();
    body->SetLocalScale(Vec3(fromScale));
    _tween = Tween::Scale(*body, 1, seconds).Eased(Ease::OutBack).Unscaled();
}

}  // namespace brindle
