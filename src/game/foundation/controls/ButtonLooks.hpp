#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

/// Shows a press on something that is not a `Button`, which does so by itself.
class ButtonPressed final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerData& /*pointer*/) override { Display(downImage, -clampValue); }
    void OnPointerUp(const PointerData& /*pointer*/) override { Display(upImage, clampValue); }

private:
    void Display(Sprite face, float rise) const;

    float clampValue = 0;
    Ref<Image> buttonImage;
    Sprite downImage;
    Sprite upImage;
    std::vector<Ref<Rect>> moveParent;
};

/// Gives the button on its object one of two pressed faces, in turn.
class ButtonSpriteSwap final : public ObjectView {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void ChangePressedSprite();

private:
    Sprite pressedSprite1;
    Sprite pressedSprite2;

    bool _isFirstInUse = false;
};

/// Gives the button on its object its usual look, or the one that announces a new town.
class ButtonSpriteSwapInstant final : public ObjectView {
public:
    void Describe(Fields& fields) override;

    void ChangeSprite(bool isNew);

private:
    Sprite up;
    Sprite down;
    Sprite newMapUp;
    Sprite newMapDown;
};

}  // namespace brindle
