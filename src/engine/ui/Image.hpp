#pragma once

#include "engine/ui/Graphic.hpp"

namespace brindle {

/// How an image shows an amount: growing from the left, from the bottom, or clockwise from the top.
enum class Fill { None, Bar, Column, Ring };

/// Draws a sprite, or plain colour without one. A sprite with borders is sliced to fill the rectangle; any
/// other keeps its shape unless told not to.
class Image final : public Graphic {
public:
    Image() { SetRaycastTarget(true); }

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = value; }
    void SetKeepAspect(bool value) { keepAspect = value; }

    float FillAmount() const { return fillAmount; }
    /// Held to 0..1.
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0F) : 0; }

    /// The button whose state may put another sprite in this one's place.
    void SetButton(Button* button);

    void Describe(Fields& fields) override;
    void Paint(const Brush& brush) override;

private:
    Box2 FilledPart() const;
    void PaintSliced(const Brush& brush, Sprite shown, const Box2& box) const;
    void PaintWhole(const Brush& brush, Sprite shown, const Box2& box) const;

    Sprite sprite;
    bool keepAspect = true;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// Makes the corners of a sliced sprite larger or smaller.
    float borderScale = 1;

    Ref<Button> _button;
};

/// Covers its rectangle with its colour, but for a rounded hole that touches pass through.
class CutoutUI final : public Graphic {
public:
    CutoutUI() { SetRaycastTarget(true); }

    void Describe(Fields& fields) override;
    void Paint(const Brush& brush) override;
    bool Catches(Vec2 point) override;

private:
    Ref<Rect> hole;
    float radius = 40;
};

}  // namespace brindle
