#pragma once

#include <optional>

#include "engine/scene/Component.hpp"
#include "engine/ui/Anchor.hpp"

namespace brindle {

class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class Sizer;

/// An element's rectangle, in screen units with y up. The object stands at the pivot, so on a screen canvas
/// its world position is its screen point; moving the object moves the anchored position and the other way
/// round. An element that needs a rectangle and has none gets one that fills its parent.
class Rect final : public Component {
public:
    /// The interface's other components on this object, kept here so that drawing need not search.
    struct Parts {
        std::vector<Graphic*> graphics;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Button* button = nullptr;
        Sizer* sizer = nullptr;
        /// Hides what its children draw outside it, and takes the touches that miss them.
        bool isViewport = false;
    };

    /// The object's rectangle, which is added if there is none.
    static Rect& Of(Object& object);

    /// The way from the anchor to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size();
    void SetSize(Vec2 size);
    Vec2 Pivot() const { return pivot.point; }
    const Anchor& GetAnchor() const { return anchor; }
    void SetAnchor(const Anchor& next);

    /// Around the pivot, before scale and rotation.
    Box2 LocalBox();
    /// Where it is on the screen, on a world canvas too.
    Box2 ScreenBox();

    /// Null at the top of a canvas.
    Rect* ParentRect();
    const std::vector<Rect*>& ChildRects();

    // For layouts and fitting.
    bool IgnoresLayout() const { return ignoreLayout; }
    bool IsInCell() const { return _cell.has_value(); }
    /// The size it asks for; nothing along an axis on which it stretches.
    Vec2 OwnSize() const;
    /// Fills that box of its parent, whatever its anchor says.
    void PutInCell(const Box2& cell);
    void FitTo(Fit fit, Vec2 size);
    /// Follows a change of its parent or of the screen.
    void Refresh();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnChildrenChanged() override;
    void OnParentChanged() override { Attach(); }

    Parts parts;

private:
    void ApplyMargins(const Margins& margins);
    void Attach();
    Rect* FindParentRect() const;
    void NoticeMove();
    void Measure();
    void Place();
    void Resolve();

    Anchor anchor;
    Alignment pivot;
    bool ignoreLayout = false;

    Vec2 _anchoredPosition{0};
    /// What is added to the span between the anchors.
    Vec2 _extraSize{0};
    std::optional<Box2> _cell;

    Vec2 _size{0};
    /// The point of the parent from which the anchored position counts.
    Vec2 _anchorPoint{0};
    /// Where the object was last put; if it is elsewhere, someone has moved it.
    Vec2 _placedAt{0};

    const Object* _attachedTo = nullptr;
    Ref<Rect> _parent;
    bool _fillsScreen = false;
    std::vector<Rect*> _children;
    bool _areChildrenKnown = false;
    bool _hearsOfChildren = false;
};

/// A component that lives on a rectangle.
class Element : public Component {
public:
    Rect& GetRect() const { return _rect ? *_rect : *(_rect = &Rect::Of(Self())); }

private:
    mutable Rect* _rect = nullptr;
};

}  // namespace brindle
