/*
 * Changes sprites to show that a control is pressed or has taken on a new look. `ButtonPressed`
 * answers the pointer itself, by swapping an image and shifting parts. The two sprite swaps leave
 * presses to the `Button` on their own object and hand it the sprites to use, so that object needs
 * one.
 */
#include "game/foundation/controls/ButtonLooks.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void ButtonPressed::Describe(Fields& fields) {
    fields.Optional("clampValue", clampValue);
    fields.Required("buttonImage", buttonImage);
    fields.Required("downImage", downImage);
    fields.Required("upImage", upImage);
    fields.Optional("moveParent", moveParent);
}

// The shift is relative: a press passes `-clampValue` and a release `clampValue`, so a pair
// cancels out. With a `clampValue` of 4, a part at y 10 goes to 6 and back to 10.
void ButtonPressed::Display(Sprite face, float rise) const {
    buttonImage->SetSprite(face);
    for (const Ref<Rect>& part : moveParent) part->SetAnchoredY(part->AnchoredPosition().y + rise);
}

void ButtonSpriteSwap::Describe(Fields& fields) {
    ObjectView::Describe(fields);
    fields.Required("pressedSprite1", pressedSprite1);
    fields.Required("pressedSprite2", pressedSprite2);
}

void ButtonSpriteSwap::Expose(Operations& operations) {
    ObjectView::Expose(operations);
    operations.Add("ChangePressedSprite", this, &ButtonSpriteSwap::ChangePressedSprite);
}

// The flag starts false and is flipped first, so the first call sets `pressedSprite1` and the
// second `pressedSprite2`.
void ButtonSpriteSwap::ChangePressedSprite() {
    _isFirstInUse = !_isFirstInUse;
    Self().Get<Button>().SetPressedSprite(_isFirstInUse ? pressedSprite1 : pressedSprite2);
}

void ButtonSpriteSwapInstant::Describe(Fields& fields) {
    ObjectView::Describe(fields);
    fields.Required("up", up);
    fields.Required("down", down);
    fields.Required("newMapUp", newMapUp);
    fields.Required("newMapDown", newMapDown);
}

void ButtonSpriteSwapInstant::ChangeSprite(bool isNew) {
    auto& button = Self().Get<Button>();
    button.SetPressedSprite(isNew ? newMapDown : down);
    button.GetImage()->SetSprite(isNew ? newMapUp : up);
}

}  // namespace brindle
