/*
 * Measures a fixed set of characters from the font file once, then answers lookups from two
 * parallel lists, the codes and their glyphs. A glyph's index in these lists also decides its cell
 * on the sheet, so Measure can give its texture coordinates before DrawCell has produced any
 * pixels. Lengths become shares of the font size by way of _emsPerUnit.
 */
#include "engine/ui/text/Font.hpp"

#include <array>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/content/ContentError.hpp"
#include "engine/core/LaunchLocal.hpp"
#include "engine/scene/Library.hpp"

namespace brindle {
namespace {

constexpr std::string_view kFontFile = "art/font.ttf";
constexpr std::uint8_t kEdgeValue = 128;

/// First and last characters, in rising order: ASCII, Latin-1, dashes, quotes, the bullet, the ellipsis,
/// minus.
constexpr std::array<std::array<char32_t, 2>, 7> kCharacterRanges{{{0x20, 0x7e},
                                                                   {0xa0, 0xff},
                                                                   {0x2013, 0x2014},
                                                                   {0x2018, 0x201d},
                                                                   {0x2022, 0x2022},
                                                                   {0x2026, 0x2026},
                                                                   {0x2212, 0x2212}}};

LaunchLocal<Font> gameFont;

}  // namespace

const Font& Font::Get() {
    return *gameFont;
}

Font::Font() : _info(std::make_unique<stbtt_fontinfo>()) {
    const std::string* file = Library::GetContent().FindFile(kFontFile);
    // stb_truetype does not copy the file but keeps reading from these bytes, so they must outlive
    // the font.
    if (!file || !stbtt_InitFont(_info.get(), reinterpret_cast<const unsigned char*>(file->data()), 0)) {
        throw ContentError("art/font.ttf: expected a font; run the art bake");
    }
    _emsPerUnit = stbtt_ScaleForMappingEmToPixels(_info.get(), 1);
    int top = 0;
    // The top of a flat capital serves as the height of all: 700 units in a font of 1000 per em
    // give 0.7.
    stbtt_GetCodepointBox(_info.get(), 'H', nullptr, nullptr, nullptr, &top);
    _capHeight = top * _emsPerUnit;

    // The ranges must rise, because IndexOf searches _codes by halves. They hold 202 characters,
    // which fit the 15 * 15 = 225 cells of the sheet.
    for (const auto& range : kCharacterRanges) {
        for (char32_t code = range[0]; code <= range[1]; ++code) {
            const Glyph glyph = Measure(code, static_cast<int>(_glyphs.size()));
            // Shape 0 is the font's sign for a missing character. Skipping it uses up no index, so
            // the cells stay without holes.
            if (glyph.shape == 0) continue;
            _codes.push_back(code);
            _glyphs.push_back(glyph);
        }
    }
}

// Defined here because the unique_ptr needs the complete stbtt_fontinfo to delete it, and the
// header only declares that type.
Font::~Font() = default;

Glyph Font::Measure(char32_t code, int index) const {
    Glyph glyph;
    glyph.shape = stbtt_FindGlyphIndex(_info.get(), static_cast<int>(code));
    int advance = 0;
    stbtt_GetGlyphHMetrics(_info.get(), glyph.shape, &advance, nullptr);
    glyph.advance = advance * _emsPerUnit;

    // In texels, with y down.
    glm::ivec2 low(0);
    glm::ivec2 high(0);
    const float scale = _emsPerUnit * kTexelsPerEm;
    stbtt_GetGlyphBitmapBox(_info.get(), glyph.shape, scale, scale, &low.x, &low.y, &high.x, &high.y);
    glyph.hasInk = low.x != high.x && low.y != high.y;
    const Vec2 corner(low - kSpread);
    const Vec2 size(glm::min(high - low + 2 * kSpread, kCellSize));
    // Flips y to point up. A shape from (3, -45) to (23, 0) gets the corner (-11, -59) and the
    // size (48, 73), so its box reaches from -14 to 59 texels around the baseline.
    glyph.box = {Vec2(corner.x, -corner.y - size.y) / kTexelsPerEm,
                 Vec2(corner.x + size.x, -corner.y) / kTexelsPerEm};
    const Vec2 cell(CellOf(index));
    // On the sheet y points down, so the bottom left corner has the larger y, as in the sprites'
    // coordinates.
    glyph.uv = {(cell + Vec2(0, size.y)) / float{kSheetSize}, (cell + Vec2(size.x, 0)) / float{kSheetSize}};
    return glyph;
}

int Font::IndexOf(char32_t code) const {
    const auto found = std::lower_bound(_codes.begin(), _codes.end(), code);
    // Looks up the question mark instead; should that be missing too, index 0 ends the recursion.
    if (found == _codes.end() || *found != code) return code == '?' ? 0 : IndexOf('?');
    return static_cast<int>(found - _codes.begin());
}

float Font::Kerning(int left, int right) const {
    return stbtt_GetGlyphKernAdvance(_info.get(), _glyphs[left].shape, _glyphs[right].shape) * _emsPerUnit;
}

std::vector<std::uint8_t> Font::DrawCell(int index) const {
    std::vector<std::uint8_t> cell(kCellSize * kCellSize);
    // Starts at zero because stb_truetype returns null for a shape without ink and leaves the size
    // alone; the loop then copies nothing and the cell stays blank.
    glm::ivec2 size(0);
    // The value falls by 128 / 14, about 9.1, per texel, and so reaches 0 just where the spread
    // ends.
    std::uint8_t* field =
        stbtt_GetGlyphSDF(_info.get(), _emsPerUnit * kTexelsPerEm, _glyphs[index].shape, kSpread, kEdgeValue,
                          float{kEdgeValue} / kSpread, &size.x, &size.y, nullptr, nullptr);
    for (int row = 0; row < std::min(size.y, kCellSize); ++row) {
        // Rows are copied singly, since the field is as wide as its glyph while the cell has a
        // fixed width. What lies beyond the field stays 0, meaning far outside.
        std::copy_n(field + row * size.x, std::min(size.x, kCellSize), &cell[row * kCellSize]);
    }
    stbtt_FreeSDF(field, nullptr);
    return cell;
}

}  // namespace brindle
