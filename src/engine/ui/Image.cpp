/*
 * Paints images as whole or sliced quads, cut to their fill amount, and covers that leave a hole.
 * Image::Paint takes the face from its button if it has one, then sends bordered sprites to
 * PaintSliced and the rest, along with ring fills, to PaintWhole. CutoutUI reads the hole's screen
 * box both to paint and to catch touches, so the two follow it together.
 */
#include "engine/ui/Image.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/Button.hpp"

namespace brindle {
namespace {

constexpr Box2 kWholeSprite{Vec2(0), Vec2(1)};

// The part is in fractions of the box: 0 to 0.25 of a box from 0 to 200 is 0 to 50.
Box2 PartOf(const Box2& box, const Box2& part) {
    return {box.min + box.Size() * part.min, box.min + box.Size() * part.max};
}

Box2 Inscribed(const Box2& box, float aspect) {
    // A box of 200 by 100 with an aspect of 1 gives 100 by 100, centred.
    const Vec2 half = glm::min(box.Size(), Vec2(box.Size().y * aspect, box.Size().x / aspect)) / 2.0F;
    return {box.Center() - half, box.Center() + half};
}

/// The four lines, along each axis, that cut a box into nine.
std::array<Vec2, 4> SliceLines(const Box2& box, Vec2 low, Vec2 high) {
    return {box.min, box.min + low, box.max - high, box.max};
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("keepAspect", keepAspect);
    fields.Optional("fill", fill);
    fields.Optional("fillAmount", fillAmount);
    fields.Optional("borderScale", borderScale);
    fields.Expect(fillAmount >= 0 && fillAmount <= 1, "fillAmount", "a number from 0 to 1");
}

void Image::SetButton(Button* button) {
    _button = button;
}

Box2 Image::FilledPart() const {
    // A ring keeps the full box, as its amount is passed on in the vertices instead.
    return {Vec2(0), {fill == Fill::Bar ? fillAmount : 1, fill == Fill::Column ? fillAmount : 1}};
}

void Image::Paint(const Brush& brush) {
    // The amount counts only with a fill, so an image without one is drawn even at 0.
    if (fill != Fill::None && fillAmount == 0) return;
    const Sprite shown = _button ? _button->FaceFor(sprite) : sprite;
    const Box2 box = GetRect().LocalBox();
    if (shown.Entry() && shown.Entry()->IsSliced() && fill != Fill::Ring) {
        PaintSliced(brush, shown, PartOf(box, FilledPart()));
    } else {
        // Plain colour has no shape to keep and fills the rectangle.
        const bool hasShape = keepAspect && shown && shown != Sprite::White();
        PaintWhole(brush, shown, hasShape ? Inscribed(box, shown.Aspect()) : box);
    }
}

void Image::PaintWhole(const Brush& brush, Sprite shown, const Box2& box) const {
    const Box2 part = FilledPart();
    // The same part cuts both box and sprite, so a bar at 0.5 shows the sprite's left half rather
    // than squeezing it.
    QuadVertex* quad = brush.quads.Add(brush.placement.Corners(PartOf(box, part)), shown, part, brush.color);
    if (fill != Fill::Ring || fillAmount == 1) return;
    // These corners come in the same order as the quad's, which gives each vertex its own
    // direction from the centre.
    const QuadCorners ways = Placement().Corners({Vec2(-1), Vec2(1)});
    for (std::size_t corner = 0; corner < ways.size(); ++corner) {
        quad[corner].kind = QuadKind::Ring;
        quad[corner].detail = {ways[corner].x, ways[corner].y, fillAmount};
    }
}

void Image::PaintSliced(const Brush& brush, Sprite shown, const Box2& box) const {
    const AtlasEntry& entry = *shown.Entry();
    // The border runs left, top, right, bottom, while low holds the left and bottom sides, where
    // the box has its minimum.
    const Vec2 low(entry.border.x, entry.border.w);
    const Vec2 high(entry.border.z, entry.border.y);
    // Borders that do not fit shrink alike along both axes, which keeps round corners round.
    const Vec2 most = box.Size() / glm::max(low + high, 1.0F);
    // Borders of 20 on each side in a box 100 by 30 allow 2.5 and 0.75, so at a wanted scale of 1
    // they shrink to 15 and just fill the height.
    const float scale = std::min({entry.scale * borderScale, most.x, most.y});

    Box2 drawn = box;
    if (fill != Fill::None) {
        // A bar too short for its ends becomes a dot that shrinks, rather than a sliver.
        const int along = fill == Fill::Bar ? 0 : 1;
        const int across = 1 - along;
        const float fullScale = std::min(entry.scale * borderScale, most[across]);
        // A bar 20 long and 40 high with borders of 20 has scale 0.5 against a fullScale of 1, so
        // 10 comes off top and bottom and a dot of 20 by 20 is left.
        const float inset = fullScale > 0 ? box.Size()[across] * (1 - scale / fullScale) / 2 : 0;
        drawn.min[across] += inset;
        drawn.max[across] -= inset;
    }

    const auto lines = SliceLines(drawn, low * scale, high * scale);
    const auto parts = SliceLines(kWholeSprite, low / entry.size, high / entry.size);
    for (std::size_t y = 0; y + 1 < lines.size(); ++y) {
        for (std::size_t x = 0; x + 1 < lines.size(); ++x) {
            const Box2 slice{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            // Slices are empty where a side has no border or the borders take up the whole length.
            if (slice.Size().x == 0 || slice.Size().y == 0) continue;
            const Box2 part{{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}};
            brush.quads.Add(brush.placement.Corners(slice), shown, part, brush.color);
        }
    }
}

void CutoutUI::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Required("hole", hole);
    fields.Optional("radius", radius);
}

void CutoutUI::Paint(const Brush& brush) {
    // The hole is known in screen units, so the cover is painted in them too, as an upright box.
    const Box2 cover = brush.placement.Bounds(GetRect().LocalBox());
    const Box2 gap = hole ? hole->ScreenBox() : Box2();
    const Vec2 half = gap.Size() / 2.0F;
    // Corners are given relative to the hole's centre, and the radius is held to half its shorter
    // side: 40 in a gap 60 wide becomes 30.
    brush.quads.Add(Placement().Corners(cover), QuadKind::Cutout,
                    {cover.min - gap.Center(), cover.max - gap.Center()}, brush.color,
                    {half, std::min({radius, half.x, half.y})});
}

bool CutoutUI::Catches(Vec2 point) {
    // Touches pass through the hole's full box, and without a hole the whole rectangle catches
    // them.
    return IsRaycastTarget() && !(hole && hole->ScreenBox().Contains(point));
}

}  // namespace brindle
