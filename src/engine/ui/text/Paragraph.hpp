#pragma once

#include <vector>

#include "engine/ui/text/RichText.hpp"

namespace brindle {

/// Breaks letters into lines and finds the largest size at which they fit.
class Paragraph {
public:
    struct Rules {
        /// An axis of no length sets no limit.
        Vec2 room;
        /// How far it shrinks before it wraps, as a factor.
        float leastScale;
        bool wraps;
        /// 0 for lines that start at the left, 1 for lines that end at the right.
        float alignment;
        /// Kept free on both sides, at full size.
        float rim;
    };

    /// Gives each letter its `position`, counted from the paragraph's top left.
    void Typeset(const Rules& rules);

    Vec2 Size() const { return _size; }
    /// What the letters' sizes are to be multiplied by.
    float Scale() const { return _scale; }

    std::vector<Letter> letters;

private:
    struct Line {
        std::size_t end;
        float width;
        float height;
    };

    Line BreakLine(std::size_t first, float width) const;
    bool TryScale(float scale, bool wraps, const Rules& rules);
    void Position(const Rules& rules);

    Vec2 _size{0};
    float _scale = 1;
    float _lineWidth = 0;
};

}  // namespace brindle
