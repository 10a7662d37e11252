/*
 * Tries ever smaller scales until the broken lines fit the room, then places the letters at the
 * scale it ended with. Lines are measured at full size and multiplied by the scale at the end, so
 * the letters themselves are never resized. Position breaks the lines again with the width that
 * TryScale left behind and therefore gets the same lines.
 */
#include "engine/ui/text/Paragraph.hpp"

#include <limits>

#include "engine/ui/text/Font.hpp"

namespace brindle {
namespace {

/// Between lines, as a share of the lower one's size.
constexpr float kLineGap = 0.14F;
constexpr float kShrinkStep = 0.96F;
constexpr float kSmallestScale = 0.05F;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

float LimitOf(float room) {
    constexpr float kSlack = 0.01F;
    // The slack lets a rectangle that was fitted to the text hold it again despite rounding.
    return room > 0 ? room + kSlack : kUnlimited;
}

}  // namespace

void Paragraph::Typeset(const Rules& rules) {
    bool fits = false;
    for (float scale = 1; !fits && scale >= std::max(rules.leastScale, kSmallestScale);
         scale *= kShrinkStep) {
        fits = TryScale(scale, false, rules);
    }
    // Starts over at full size, now with wrapping if that is allowed. If nothing fits, the last
    // scale tried stays in force and the text overflows.
    for (float scale = 1; !fits && scale >= kSmallestScale; scale *= kShrinkStep) {
        fits = TryScale(scale, rules.wraps, rules);
    }
    Position(rules);
}

/// Lines end at a line break, or at the last space that fits; a word is never split.
Paragraph::Line Paragraph::BreakLine(std::size_t first, float width) const {
    Line line{first, 0, 0};
    std::optional<Line> atSpace;
    float pen = 0;
    while (line.end < letters.size()) {
        const Letter& letter = letters[line.end++];
        if (letter.code == '\n') {
            // An empty line has only its line break to take a height from.
            if (line.height == 0) line.height = letter.size;
            break;
        }
        pen += letter.advance;
        line.height = std::max(line.height, letter.size);
        if (letter.code == ' ') {
            // Remembers the line up to and including this space, while its width leaves the space
            // out. Spaces at the start are no place to break, as the line would be empty.
            if (line.width > 0) atSpace = line;
        } else if (pen > width && atSpace) {
            // With a width of 100, a word of 60, a space of 10 and another word of 60, the pen
            // passes 100 within the second word; the line ends after the space with a width of 60.
            return *atSpace;
        } else {
            line.width = pen;
        }
    }
    return line;
}

bool Paragraph::TryScale(float scale, bool wraps, const Rules& rules) {
    _scale = scale;
    // Turns the room into full-size lengths: 200 at a scale of 0.5 with a rim of 4 leaves 400 - 8
    // = 392, slack aside.
    _lineWidth = wraps ? LimitOf(rules.room.x) / scale - 2 * rules.rim : kUnlimited;
    Vec2 size(0);
    for (std::size_t first = 0; first < letters.size();) {
        const Line line = BreakLine(first, _lineWidth);
        size.x = std::max(size.x, line.width + 2 * rules.rim);
        // The first line has no gap above it, so two lines of 40 take 40 + 45.6 = 85.6.
        size.y += line.height * (first > 0 ? 1 + kLineGap : 1);
        first = line.end;
    }
    _size = size * scale;
    return _size.x <= LimitOf(rules.room.x) && _size.y <= LimitOf(rules.room.y);
}

void Paragraph::Position(const Rules& rules) {
    // Capitals and digits sit in the middle of their line.
    const float baseline = (1 + Font::Get().CapHeight()) / 2;
    float top = 0;
    for (std::size_t first = 0; first < letters.size();) {
        const Line line = BreakLine(first, _lineWidth);
        if (first > 0) top -= line.height * kLineGap;
        float pen = rules.rim + (_size.x / _scale - 2 * rules.rim - line.width) * rules.alignment;
        for (; first < line.end; ++first) {
            letters[first].position = Vec2(pen, top - line.height * baseline) * _scale;
            pen += letters[first].advance;
        }
        top -= line.height;
    }
}

}  // namespace brindle
