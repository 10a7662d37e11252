#pragma once

#include "engine/core/Screen.hpp"

namespace brindle {

class Value;

/// Where an element holds on to its parent, from (0, 0) at the bottom left to (1, 1). Along an axis on which
/// the two points differ, it stretches. In content: "top", "bottomLeft", "stretch", ... or the numbers.
struct Anchor {
    Vec2 min{0};
    Vec2 max{1};

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};

/// A point of a rectangle, from (0, 0) to (1, 1). In content: an anchor's name, or the numbers.
struct Alignment {
    Vec2 point{0.5F};
};

inline constexpr Alignment kAlignLeft{{0, 0.5F}};
inline constexpr Alignment kAlignCenter{{0.5F, 0.5F}};
inline constexpr Alignment kAlignRight{{1, 0.5F}};

/// Room along the edges. In content: one number, [sides, top and bottom], or [left, top, right, bottom].
struct Margins {
    Vec2 low{0};   ///< Left and bottom.
    Vec2 high{0};  ///< Right and top.

    Vec2 Total() const { return low + high; }
    Box2 Inside(const Box2& box) const { return {box.min + low, box.max - high}; }
};

/// The axes along which an element takes the size of what it holds.
enum class Fit { None, Width, Height, Both };

inline bool Fits(Fit fit, int axis) {
    return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
}

void Read(const Value& value, Anchor& anchor);
void Read(const Value& value, Alignment& alignment);
void Read(const Value& value, Margins& margins);

}  // namespace brindle
