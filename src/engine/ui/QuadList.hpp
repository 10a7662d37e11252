#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

/// What the fragment shader does with a quad. Each says what it reads from a vertex's `detail`.
enum class QuadKind : std::uint8_t {
    Sprite,
    Glyph,   ///< x: how far the letter's edge is moved outwards, in texels.
    Ring,    ///< A sprite cut like a clock face. xy: the way from its centre; z: the share that shows.
    Cutout,  ///< Plain colour but for a hole. `uv`: the way from its centre; xy: half its size; z: its
             ///< radius.
};

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Vec3 detail;
    /// Left, bottom, right, top.
    Vec4 clip;
    std::array<std::uint8_t, 4> color;
    QuadKind kind;
    bool isPicture;
    bool isGrey;
    bool isAdditive;
};

/// Bottom left, bottom right, top right, top left.
using QuadCorners = std::array<Vec3, 4>;

/// Textured quads in the order in which they are drawn, in screen units or in the world. Whoever draws it
/// keeps it from frame to frame, so filling it allocates nothing.
class QuadList {
public:
    static constexpr std::size_t kMostGlyphs = 256;
    static constexpr Box2 kNoClip{Vec2(-1e6F), Vec2(1e6F)};

    /// Applies to the quads added from now on.
    struct Style {
        Box2 clip = kNoClip;
        bool isGrey = false;
        /// Adds light instead of covering.
        bool isAdditive = false;
    };

    /// A quad whose coordinates run from 0 to 1 over a picture, wherever the renderer keeps that.
    struct PictureUse {
        std::size_t quad;
        const Picture* picture;
    };

    void Clear();

    /// A whole sprite; an empty one is plain colour.
    void Add(const QuadCorners& corners, Sprite sprite, Color color) { Add(corners, sprite, kWhole, color); }
    /// A part of a sprite, from (0, 0) at its bottom left to (1, 1). Returns the quad's four vertices.
    QuadVertex* Add(const QuadCorners& corners, Sprite sprite, Box2 part, Color color);
    QuadVertex* Add(const QuadCorners& corners, QuadKind kind, Box2 uv, Color color, Vec3 detail);
    void UseGlyph(int index) { _glyphs.set(index); }

    std::size_t Count() const { return _vertices.size() / 4; }
    const std::vector<QuadVertex>& Vertices() const { return _vertices; }
    const std::vector<PictureUse>& Pictures() const { return _pictures; }
    const std::bitset<kMostGlyphs>& Glyphs() const { return _glyphs; }

    Style style;

private:
    static constexpr Box2 kWhole{Vec2(0), Vec2(1)};

    std::vector<QuadVertex> _vertices;
    std::vector<PictureUse> _pictures;
    std::bitset<kMostGlyphs> _glyphs;
};

}  // namespace brindle
