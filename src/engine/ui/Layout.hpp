#pragma once

#include <span>

#include "engine/ui/Sizer.hpp"

namespace brindle {

/// Places the active children of its object, and can make its own rectangle fit them.
class Layout : public Element, public Sizer {
public:
    void SetAlignment(Alignment alignment);
    /// Arranges at once what would otherwise be arranged at the end of the frame.
    void Rebuild();

    void Describe(Fields& fields) override;
    void OnCreate() override { GetRect().parts.sizer = this; }
    void OnEnable() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }
    void OnDestroy() override { GetRect().parts.sizer = nullptr; }

protected:
    using Items = std::span<Rect* const>;

    /// The room that the items need, given how much there is.
    virtual Vec2 Measure(Items items, Vec2 room) const = 0;
    virtual void Arrange(Items items, const Box2& room) const = 0;

    Alignment align;

private:
    void Resize() override;

    Margins padding;
    Fit fit = Fit::None;

    std::vector<Rect*> _items;
};

/// A row or a column. A child keeps its size, but takes what room there is along an axis on which its anchor
/// stretches, or on which the layout expands.
class LineLayout : public Layout {
public:
    void SetExpand(bool width, bool height);

    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    Vec2 Measure(Items items, Vec2 room) const override;
    void Arrange(Items items, const Box2& room) const override;
    bool Grows(const Rect& item, int axis) const;

    float spacing = 0;
    bool expandWidth = false;
    bool expandHeight = false;

    int _axis;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells in rows, from the top left.
class GridLayout final : public Layout {
public:
    GridLayout() { align = {{0.5F, 1}}; }

    void Describe(Fields& fields) override;

private:
    Vec2 Measure(Items items, Vec2 room) const override;
    void Arrange(Items items, const Box2& room) const override;
    int ColumnsIn(float width) const;

    Vec2 cell{0};
    Vec2 spacing{0};
    /// As many as fit, unless set.
    int columns = 0;
};

}  // namespace brindle
