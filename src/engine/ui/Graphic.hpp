#pragma once

#include "engine/ui/Placement.hpp"
#include "engine/ui/Rect.hpp"

namespace brindle {

/// What a graphic paints with. The list's style already holds the clipping and greying.
struct Brush {
    QuadList& quads;
    Placement placement;
    /// The graphic's colour, faded by the groups above it.
    Color color;
};

/// Something that is drawn on a canvas, in its rectangle: after its parent and its earlier siblings.
class Graphic : public Element {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    bool IsRaycastTarget() const { return raycast; }
    void SetRaycastTarget(bool value) { raycast = value; }

    virtual void Paint(const Brush& brush) = 0;
    /// Whether a touch at that point of the screen, which is inside the rectangle, ends here.
    virtual bool Catches(Vec2 /*point*/) { return raycast; }

    /// An override calls these too.
    void Describe(Fields& fields) override;
    void OnCreate() override { GetRect().parts.graphics.push_back(this); }
    void OnDestroy() override { std::erase(GetRect().parts.graphics, this); }

private:
    Color color;
    bool raycast = false;
};

}  // namespace brindle
