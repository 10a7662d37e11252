#pragma once

#include "engine/ui/Canvas.hpp"

namespace brindle {

/// How an element appears, given all that is above it.
struct Appearance {
    Placement placement;
    Box2 clip = QuadList::kNoClip;
    float alpha = 1;
    bool isGrey = false;
    bool isInteractable = true;
    bool blocksRaycasts = true;
    bool isInWorld = false;
};

/// Meets the elements that show, in the order of drawing. It must not change the scene.
class CanvasVisitor {
public:
    virtual void Visit(Rect& rect, const Appearance& appearance) = 0;

protected:
    ~CanvasVisitor() = default;
};

/// Passes over what is inactive, faded or scaled to nothing, and over cells that are scrolled out of sight.
/// A pressed button is only deformed for the eye: it keeps its place for the finger.
void WalkCanvases(CanvasVisitor& visitor, bool showsPresses);

/// Nothing for an element that is hidden, or on no canvas.
std::optional<Appearance> AppearanceOf(Rect& rect);

/// The part of a box of the element that is on the screen and not clipped; it may be empty.
Box2 VisiblePart(const Box2& box, const Appearance& appearance);

}  // namespace brindle
