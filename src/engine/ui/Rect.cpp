/*
 * Keeps an element's size and the position of its object in step with its parent. `Measure`
 * derives the size and the anchor point, `Place` moves the object there, and `Resolve` does both
 * and passes a change of size on to the children. `Attach` comes first in most entry points, since
 * the parent is looked up on demand. `_placedAt` remembers the last position seen, by which
 * `NoticeMove` can tell that the object was moved from outside.
 */
#include "engine/ui/Rect.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Sizer.hpp"

namespace brindle {

Rect& Rect::Of(Object& object) {
    Rect* rect = object.Find<Rect>();
    return rect ? *rect : object.Add<Rect>();
}

void Rect::Describe(Fields& fields) {
    // A size means nothing on an axis that stretches, so giving one changes the default anchor to
    // the parent's middle. An anchor that is given as well still wins.
    if (fields.Has("size")) anchor = {Vec2(0.5F), Vec2(0.5F)};
    fields.Optional("anchor", anchor);
    pivot.point = (anchor.min + anchor.max) / 2.0F;
    fields.Optional("pivot", pivot);
    fields.Optional("size", _extraSize);
    fields.Optional("at", _anchoredPosition);
    fields.Optional("ignoreLayout", ignoreLayout);

    std::optional<Margins> margin;
    fields.Optional("margin", margin);
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        if (anchor.Stretches(axis)) _extraSize[axis] = 0;
    }
    if (margin) ApplyMargins(*margin);
    _placedAt = Vec2(Self().LocalPosition());
}

// Margins of 10 and 20 on a stretched axis with a centred pivot give an extra size of -30 and a
// shift of 10 - 15 = -5. In a parent of 200 the element then runs from 10 to 180. An axis anchored
// to a point at neither edge ignores its margin.
void Rect::ApplyMargins(const Margins& margins) {
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        if (anchor.Stretches(axis)) _extraSize[axis] = -margins.Total()[axis];
        if (anchor.Stretches(axis) || anchor.min[axis] == 0) {
            _anchoredPosition[axis] += margins.low[axis] + pivot.point[axis] * _extraSize[axis];
        } else if (anchor.min[axis] == 1) {
            _anchoredPosition[axis] -= margins.high[axis] + (1 - pivot.point[axis]) * _extraSize[axis];
        }
    }
}

Vec2 Rect::AnchoredPosition() {
    Attach();
    NoticeMove();
    return _anchoredPosition;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    Attach();
    _anchoredPosition = position;
    Place();
}

Vec2 Rect::Size() {
    Attach();
    return _size;
}

void Rect::SetSize(Vec2 size) {
    Attach();
    const Vec2 span = _parent ? _parent->_size * (anchor.max - anchor.min) : Vec2(0);
    _extraSize = size - span;
    // In a cell the size comes from the cell alone, so without this the new size would not show.
    if (_cell) _cell->max = _cell->min + size;
    Refresh();
    if (_parent && _parent->parts.sizer) _parent->parts.sizer->MarkDirty();
}

void Rect::SetAnchor(const Anchor& next) {
    Attach();
    anchor = next;
    Refresh();
}

Box2 Rect::LocalBox() {
    const Vec2 size = Size();
    return {-pivot.point * size, (1.0F - pivot.point) * size};
}

Box2 Rect::ScreenBox() {
    Placement placement;
    Rect* top = this;
    for (; top->ParentRect(); top = top->ParentRect())
        placement = Placement::Of(top->Self().LocalPose()) * placement;

    // Only the top uses its world pose; everything below is composed from local poses, so that a
    // world canvas is projected just once, at its root.
    Placement base = Placement::Of(top->Self().WorldPose());
    float depth = 0;
    if (const Canvas* canvas = top->parts.canvas; canvas && canvas->IsInWorld()) canvas->Project(base, depth);
    return (base * placement).Bounds(LocalBox());
}

Vec2 Rect::OwnSize() const {
    return {anchor.Stretches(0) ? 0 : _extraSize.x, anchor.Stretches(1) ? 0 : _extraSize.y};
}

void Rect::PutInCell(const Box2& cell) {
    Attach();
    _cell = cell;
    _anchoredPosition = Vec2(0);
    Resolve();
}

void Rect::FitTo(Fit fit, Vec2 size) {
    Attach();
    const Vec2 before = OwnSize();
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        if (!Fits(fit, axis)) continue;
        // The anchors close on the point that the pivot already counted from, so the element does
        // not jump: 0 and 1 with a pivot of 0.5 both become 0.5.
        anchor.min[axis] = anchor.max[axis] =
            std::lerp(anchor.min[axis], anchor.max[axis], pivot.point[axis]);
        _extraSize[axis] = size[axis];
    }
    Refresh();
    // The parent's layout hears of it only if the size really changed, so a repeated fit does not
    // keep waking it.
    if (OwnSize() != before && _parent && _parent->parts.sizer) _parent->parts.sizer->MarkDirty();
}

void Rect::Refresh() {
    Attach();
    NoticeMove();
    Resolve();
}

void Rect::NoticeMove() {
    const Vec2 position(Self().LocalPosition());
    // With the anchor point at 100, an object found at 130 gets an anchored position of 30.
    // `Refresh` calls this before measuring, so that the move counts from the old anchor point.
    if (std::exchange(_placedAt, position) != position) _anchoredPosition = position - _anchorPoint;
}

void Rect::Measure() {
    if (_fillsScreen) {
        // Its own units may be smaller than the screen's, in which it stands.
        _size = Screen::Size() * Self().Get<Canvas>().UnitsPerScreenUnit();
        _anchorPoint = Screen::Size() * pivot.point;
    } else if (_cell) {
        _size = _cell->Size();
        _anchorPoint = _cell->min + _size * pivot.point;
    } else {
        const Box2 frame = _parent ? _parent->LocalBox() : Box2();
        const Vec2 span = frame.Size() * (anchor.max - anchor.min);
        // Margins wider than the parent leave a size of 0, not a negative one.
        _size = glm::max(span + _extraSize, 0.0F);
        _anchorPoint = frame.min + frame.Size() * anchor.min + span * pivot.point;
    }
}

void Rect::Place() {
    // With nothing to hold on to, as at the top of a world canvas, the object stands where it was put.
    if (!_parent && !_fillsScreen) return;
    _placedAt = _anchorPoint + _anchoredPosition;
    Self().SetLocalPosition({_placedAt, Self().LocalPosition().z});
}

void Rect::Resolve() {
    const Vec2 before = _size;
    Measure();
    Place();
    // Children are placed relative to this object, so they follow a mere move by themselves.
    // Stopping here also ends the descent as soon as a size stays the same.
    if (_size == before) return;
    if (parts.sizer) parts.sizer->MarkDirty();
    // By object, since a child that attaches meanwhile may disturb the list of rectangles.
    for (const Object* child : Self().Children()) {
        if (Rect* rect = child->Find<Rect>(); rect && rect->_attachedTo == &Self()) rect->Refresh();
    }
}

}  // namespace brindle
