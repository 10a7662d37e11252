#pragma once

#include "engine/ui/Image.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace brindle {

/// Takes the touches on its rectangle and on what it holds. Its content sinks while it is pressed and turns
/// grey while it is not interactable. What content wires to it runs first, and no code can take that away.
class Button final : public Element,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    /// For code: `OnClick.Add(this, &Panel::Hide)`; `OnClick.Clear()` leaves the wired calls.
    Event<> OnClick;
    Event<> OnPress;
    /// Follows every press, before the click if there is one; see `WasCancelled`.
    Event<> OnRelease;

    /// Does what a tap does, wired calls included, whether or not a finger could.
    void Click();

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool IsPressed() const { return _isPressed; }
    /// The latest press ended without a click, as when the list around the button began to scroll.
    bool WasCancelled() const { return _wasCancelled; }

    /// The button's face: the image on its own object unless content names another. May be null.
    Image* GetImage() const { return image ? image.Get() : Self().Find<Image>(); }
    void SetPressedSprite(Sprite sprite) { pressedSprite = sprite; }

    // For drawing and hit testing.
    Box2 TouchBox() const { return Grown(GetRect().LocalBox(), reach); }
    Sprite FaceFor(Sprite resting) const;
    bool IsGrey() const { return !interactable && greys; }
    /// Shows a press by moving the whole button or only what it holds.
    void Deform(Placement& whole, Placement& content) const;

    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;
    void OnPointerClick(const PointerData& pointer) override;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override { GetRect().parts.button = nullptr; }

private:
    Sprite PressedFace(Sprite resting) const;

    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;
    /// A tap while it is not interactable.
    Event<> onRefused;
    bool interactable = true;
    Ref<Image> image;
    /// Without one, the face's own pressed form.
    Sprite pressedSprite;
    Sprite disabledSprite;
    /// How far its content goes down; 0 for a button that does not show a press.
    float sink = 9;
    bool greys = true;
    /// How far beyond its rectangle it takes touches.
    float reach = 0;

    bool _isPressed = false;
    bool _wasCancelled = false;
    bool _wasRefused = false;
};

}  // namespace brindle
