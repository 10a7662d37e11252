#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Screen.hpp"

struct stbtt_fontinfo;

namespace brindle {

/// Lengths are shares of the font size.
struct Glyph {
    /// From the pen on the baseline, with room for the outline.
    Box2 box;
    /// Where it belongs on the glyph sheet, whether or not it has been drawn there yet.
    Box2 uv;
    float advance = 0;
    bool hasInk = false;
    /// The font file's own number for it.
    int shape = 0;
};

/// The game's one font: the Latin letters and the usual signs, as measures and as distance fields.
class Font {
public:
    static constexpr float kTexelsPerEm = 64;
    /// How far a distance field reaches to either side of an edge, in texels.
    static constexpr int kSpread = 14;
    static constexpr float kWidestOutline = 0.18F;
    static constexpr int kCellSize = 102;
    static constexpr int kCellsPerRow = 15;
    static constexpr int kSheetSize = 1536;

    /// Read on first use; throws `ContentError` when the baked file is missing.
    static const Font& Get();

    Font();
    ~Font();

    /// A question mark stands in for what the font lacks.
    int IndexOf(char32_t code) const;
    const Glyph& GlyphAt(int index) const { return _glyphs[index]; }
    float Kerning(int left, int right) const;
    float CapHeight() const { return _capHeight; }

    /// The top left of a glyph's cell on the sheet.
    static glm::ivec2 CellOf(int index) {
        return glm::ivec2(index % kCellsPerRow, index / kCellsPerRow) * kCellSize;
    }
    /// A whole cell, top row first: 128 on the edge, more inside. Slow.
    std::vector<std::uint8_t> DrawCell(int index) const;

private:
    Glyph Measure(char32_t code, int index) const;

    std::unique_ptr<stbtt_fontinfo> _info;
    float _emsPerUnit = 0;
    float _capHeight = 0;
    std::vector<char32_t> _codes;
    std::vector<Glyph> _glyphs;
};

}  // namespace brindle
