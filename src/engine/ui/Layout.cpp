/*
 * Settles where the children of a layout go and, if asked, how big the layout itself is. A run of
 * `Resize` gathers the children that count, lets `Measure` say what they need, fits the layout's
 * own rectangle to that, and has `Arrange` hand each child a box through `PutInCell`. Setters only
 * mark the layout as dirty, so several changes can share one run.
 */
#include "engine/ui/Layout.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

/// The length of `count` things in a line that are `total` long together.
float LengthWithGaps(float total, int count, float gap) {
    // Three things that are 30 long together, with a gap of 5, make 40. Without the limit an empty
    // line would be one gap shorter than nothing.
    return total + gap * static_cast<float>(std::max(count - 1, 0));
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("align", align);
    fields.Optional("fit", fit);
}

void Layout::SetAlignment(Alignment alignment) {
    align = alignment;
    MarkDirty();
}

void Layout::Rebuild() {
    MarkDirty();
    RunAll();
}

void Layout::Resize() {
    if (!IsEnabled()) return;
    Rect& rect = GetRect();
    _items.clear();
    for (Rect* child : rect.ChildRects()) {
        const Object& object = child->Self();
        if (object.IsActiveSelf() && !object.IsDestroyed() && !child->IgnoresLayout())
            _items.push_back(child);
    }
    // The items are measured in the room inside the padding, which is then added back. This has to
    // come before `Arrange`, since fitting may change the local box that is read there.
    if (fit != Fit::None) rect.FitTo(fit, Measure(_items, rect.Size() - padding.Total()) + padding.Total());
    Arrange(_items, padding.Inside(rect.LocalBox()));
}

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("expandWidth", expandWidth);
    fields.Optional("expandHeight", expandHeight);
}

void LineLayout::SetExpand(bool width, bool height) {
    expandWidth = width;
    expandHeight = height;
    MarkDirty();
}

bool LineLayout::Grows(const Rect& item, int axis) const {
    return (axis == 0 ? expandWidth : expandHeight) || item.GetAnchor().Stretches(axis);
}

Vec2 LineLayout::Measure(Items items, Vec2 /*room*/) const {
    Vec2 needed(0);
    for (const Rect* item : items) {
        needed[_axis] += item->OwnSize()[_axis];
        needed[1 - _axis] = std::max(needed[1 - _axis], item->OwnSize()[1 - _axis]);
    }
    needed[_axis] = LengthWithGaps(needed[_axis], static_cast<int>(items.size()), spacing);
    return needed;
}

void LineLayout::Arrange(Items items, const Box2& room) const {
    const int across = 1 - _axis;
    const auto growers =
        std::count_if(items.begin(), items.end(), [&](const Rect* item) { return Grows(*item, _axis); });
    const float needed = Measure(items, room.Size())[_axis];
    // In a room of 300, two growers that need 170 get 65 more each. If the room is too short the
    // growth is 0, and the line sticks out as its alignment has it.
    const float growth = growers > 0 ? std::max(room.Size()[_axis] - needed, 0.0F) / growers : 0;
    const float length = needed + growth * growers;

    const bool runsDown = _axis == 1;
    const float start = room.min[_axis] + (room.Size()[_axis] - length) * align.point[_axis];
    float done = 0;
    for (Rect* item : items) {
        Vec2 size = item->OwnSize();
        if (Grows(*item, _axis)) size[_axis] += growth;
        if (Grows(*item, across)) size[across] = std::max(room.Size()[across], 0.0F);
        Vec2 corner = room.min + (room.Size() - size) * align.point;
        // With y up, a column is counted from its top. In a length of 100 with a spacing of 10, a
        // first item 30 high starts at 70 and a second one 60 high at 0.
        corner[_axis] = start + (runsDown ? length - done - size[_axis] : done);
        item->PutInCell({corner, corner + size});
        done += size[_axis] + spacing;
    }
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Required("cell", cell);
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns);
    fields.Expect(cell.x > 0 && cell.y > 0, "cell", "a size above 0");
}

// A row has one gap fewer than it has cells, so one more gap is added to the width before
// dividing: 320 with cells of 100 and gaps of 10 gives 330 / 110, or 3. The slack keeps rounding
// from costing a column that fits exactly. The result is at least 1, as callers divide by it.
int GridLayout::ColumnsIn(float width) const {
    constexpr float kSlack = 0.01F;
    return columns > 0 ? columns
                       : std::max(static_cast<int>((width + spacing.x + kSlack) / (cell.x + spacing.x)), 1);
}

Vec2 GridLayout::Measure(Items items, Vec2 room) const {
    const int count = static_cast<int>(items.size());
    const int perRow = ColumnsIn(room.x);
    const int used = std::min(perRow, count);
    const int rows = (count + perRow - 1) / perRow;
    return {LengthWithGaps(cell.x * used, used, spacing.x), LengthWithGaps(cell.y * rows, rows, spacing.y)};
}

void GridLayout::Arrange(Items items, const Box2& room) const {
    const int perRow = ColumnsIn(room.Size().x);
    const Vec2 block = Measure(items, room.Size());
    // The bottom left corner of the top left cell; later rows count downwards from it.
    const Vec2 first = room.min + (room.Size() - block) * align.point + Vec2(0, block.y - cell.y);
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        const int row = index / perRow;
        const Vec2 corner = first + Vec2(index % perRow, -row) * (cell + spacing);
        items[index]->PutInCell({corner, corner + cell});
    }
}

}  // namespace brindle
