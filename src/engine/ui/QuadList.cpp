/*
 * Stores each quad as four vertices in the order of its corners. The current style is copied into
 * every vertex, so a later change of style leaves earlier quads as they are.
 */
#include "engine/ui/QuadList.hpp"

namespace brindle {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255));
}

}  // namespace

void QuadList::Clear() {
    _vertices.clear();
    _pictures.clear();
    _glyphs.reset();
    style = {};
}

QuadVertex* QuadList::Add(const QuadCorners& corners, Sprite sprite, Box2 part, Color color) {
    if (const Picture* picture = sprite.GetPicture()) {
        // The count is taken before the quad is added, which makes it that quad's index.
        _pictures.push_back({Count(), picture});
        QuadVertex* quad = Add(corners, QuadKind::Sprite, part, color, Vec3(0));
        for (std::size_t corner = 0; corner < corners.size(); ++corner) quad[corner].isPicture = true;
        return quad;
    }
    const Box2& whole = (sprite ? sprite : Sprite::White()).Entry()->uv;
    // If the sprite spans 0.25 to 0.75, a part that ends at 0.5 ends at 0.5 there too.
    const Box2 uv{whole.min + whole.Size() * part.min, whole.min + whole.Size() * part.max};
    return Add(corners, QuadKind::Sprite, uv, color, Vec3(0));
}

QuadVertex* QuadList::Add(const QuadCorners& corners, QuadKind kind, Box2 uv, Color color, Vec3 detail) {
    const std::array<Vec2, 4> coordinates{uv.min, Vec2(uv.max.x, uv.min.y), uv.max, Vec2(uv.min.x, uv.max.y)};
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    const Vec4 clip(style.clip.min, style.clip.max);
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        _vertices.push_back({corners[corner], coordinates[corner], detail, clip, bytes, kind, false,
                             style.isGrey, style.isAdditive});
    }
    // Valid only until the next quad is added, which may move the vertices.
    return &_vertices[_vertices.size() - corners.size()];
}

}  // namespace brindle
