/*
 * Turns pointer events into press, release, click and refusal, each raised for content and, except
 * for refusal, for code as well. Pointer down decides whether the press counts, and the later
 * steps go by what it noted. FaceFor and Deform only read that state to choose the sprite and the
 * placement.
 */
#include "engine/ui/Button.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

/// The smallest that a button without a pressed face gets under a finger.
constexpr float kLeastPressedScale = 0.92F;

}  // namespace

void Button::Describe(Fields& fields) {
    fields.Optional("onClick", onClick);
    fields.Optional("onPress", onPress);
    fields.Optional("onRelease", onRelease);
    fields.Optional("onRefused", onRefused);
    fields.Optional("interactable", interactable);
    fields.Optional("image", image);
    fields.Optional("pressedSprite", pressedSprite);
    fields.Optional("disabledSprite", disabledSprite);
    fields.Optional("sink", sink);
    fields.Optional("greys", greys);
    fields.Optional("reach", reach);
}

void Button::Expose(Operations& operations) {
    operations.Add("Click", this, &Button::Click);
    operations.Add("SetInteractable", this, &Button::SetInteractable);
}

void Button::OnCreate() {
    GetRect().parts.button = this;
    image = GetImage();
    if (image) image->SetButton(this);
}

void Button::OnDisable() {
    // A button disabled under a finger would otherwise stay pressed, so its press ends here as a
    // cancelled one.
    if (!Self().IsDestroyed()) OnPointerUp({.isCancelled = true});
}

void Button::Click() {
    onClick.Raise();
    OnClick.Raise();
}

void Button::OnPointerDown(const PointerData& /*pointer*/) {
    _wasRefused = !interactable;
    if (_wasRefused) return;
    _isPressed = true;
    onPress.Raise();
    OnPress.Raise();
}

void Button::OnPointerUp(const PointerData& pointer) {
    // A release is raised once for each accepted press; a refused press, or a second pointer up,
    // raises none.
    if (!std::exchange(_isPressed, false)) return;
    // Set before the events, so that their listeners find it up to date.
    _wasCancelled = pointer.isCancelled;
    onRelease.Raise();
    OnRelease.Raise();
}

void Button::OnPointerClick(const PointerData& /*pointer*/) {
    // The press decides: a button enabled since then still refuses this click, and one disabled
    // since then neither clicks nor refuses.
    if (_wasRefused) {
        onRefused.Raise();
    } else if (interactable) {
        Click();
    }
}

Sprite Button::PressedFace(Sprite resting) const {
    return pressedSprite ? pressedSprite : resting.Pressed();
}

Sprite Button::FaceFor(Sprite resting) const {
    if (!interactable) return disabledSprite ? disabledSprite : resting;
    const Sprite pressed = _isPressed && sink > 0 ? PressedFace(resting) : Sprite();
    return pressed ? pressed : resting;
}

void Button::Deform(Placement& whole, Placement& content) const {
    if (!_isPressed || !interactable || sink == 0) return;
    if (image && PressedFace(image->GetSprite())) {
        // With a pressed face, only the content moves, down along its own axis, to follow the
        // face.
        content.origin -= content.up * sink;
        return;
    }
    const Box2 box = GetRect().LocalBox();
    const float longestSide = std::max({box.Size().x, box.Size().y, 1.0F});
    // The longest side loses `sink` at each end: 200 units with a sink of 5 give 0.95, while a
    // sink of 10 would give 0.9 and is held at 0.92. Counting the side as at least 1 avoids
    // dividing by zero.
    const float scale = std::max(kLeastPressedScale, 1 - 2 * sink / longestSide);
    // The offset keeps the box's centre in place: a centre at 100 scaled by 0.95 lands on 95, and
    // the offset adds the missing 5.
    whole = content = whole * Placement{box.Center() * (1 - scale), {scale, 0}, {0, scale}};
}

}  // namespace brindle
