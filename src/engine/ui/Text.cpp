/*
 * Turns tagged text into letters, has its Paragraph place them, and paints them as quads. Parsing
 * and typesetting are put off until something measures or paints, and both results are kept until
 * Invalidate drops them or the room changes. With a fit set, the text is also its rectangle's
 * sizer, so a change of text marks it and Resize later fits the rectangle to the paragraph.
 */
#include "engine/ui/Text.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/text/Font.hpp"

namespace brindle {
namespace {

// As shares of the font size.
constexpr float kUsualOutline = 0.11F;
constexpr float kUsualShadow = 0.06F;
constexpr float kBoldGrowth = 0.018F;

// An edge at half opacity is drawn at 0.5 cubed, or 0.125 of its own alpha.
constexpr float kEdgeFadePower = 3;
constexpr Color kUsualOutlineColor{0.169F, 0.133F, 0.188F};
constexpr std::string_view kUsualInlineSprite = "arrowNext";

bool IsLight(Color color) {
    return std::max({color.r, color.g, color.b}) > 0.7F;
}

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", text);
    fields.Optional("size", size);
    fields.Optional("minSize", minSize);
    fields.Optional("wrap", wrap);
    fields.Optional("align", align);
    fields.Optional("fit", fit);
    fields.Optional("maxWidth", maxWidth);
    // The order matters here: the colour, read by Graphic::Describe, decides the usual outline,
    // and the outline as finally read decides the usual shadow.
    outline = IsLight(GetColor()) ? kUsualOutline : 0;
    fields.Optional("outline", outline);
    shadow = outline > 0 ? kUsualShadow : 0;
    fields.Optional("shadow", shadow);
    outlineColor = kUsualOutlineColor;
    fields.Optional("outlineColor", outlineColor);
    if (!fields.Has("sprites")) sprites = {Sprite::Find(kUsualInlineSprite)};
    fields.Optional("sprites", sprites);
    fields.Expect(size > 0, "size", "a size above 0");
    fields.Expect(outline >= 0 && outline <= Font::kWidestOutline, "outline",
                  "a share of the size, from 0 to 0.18");
}

void Text::OnCreate() {
    Graphic::OnCreate();
    if (fit == Fit::None) return;
    GetRect().parts.sizer = this;
    MarkDirty();
}

void Text::OnDestroy() {
    Graphic::OnDestroy();
    if (fit != Fit::None) GetRect().parts.sizer = nullptr;
}

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Invalidate();
}

void Text::SetInk(Color ink) {
    SetColor(ink);
    outline = IsLight(ink) ? kUsualOutline : 0;
    shadow = IsLight(ink) ? kUsualShadow : 0;
}

std::string Text::PlainText() const {
    return StripTags(text);
}

void Text::Invalidate() {
    // The letters depend on the text and their positions on the room as well, so both caches must
    // go.
    _isParsed = false;
    _typesetFor.reset();
    if (fit != Fit::None) MarkDirty();
}

void Text::Typeset(Vec2 room) {
    if (!std::exchange(_isParsed, true)) ParseRichText(text, size, sprites, _paragraph.letters);
    // Stores the new room and compares the old one in a single step; an empty optional equals no
    // room, which forces a layout after Invalidate.
    if (std::exchange(_typesetFor, room) == room) return;
    // The smallest size is passed as a factor: 30 for a size of 40 gives 0.75. Without one the
    // factor is 1, so wrapping is tried as soon as the full size fails.
    _paragraph.Typeset({room, minSize.value_or(size) / size, wrap, align.point.x, outline * size});
}

void Text::Resize() {
    const Vec2 room = GetRect().Size();
    // An axis that is fitted must not be limited by the rectangle's present size, or the text
    // could not grow. Width is held to maxWidth instead, and a height of 0 sets no limit.
    Typeset({Fits(fit, 0) ? maxWidth : room.x, Fits(fit, 1) ? 0 : room.y});
    // Rounded up, so that the rectangle is not a fraction too small for the text it was measured
    // from.
    GetRect().FitTo(fit, glm::ceil(_paragraph.Size()));
}

Box2 Text::InkBox() {
    Typeset();
    const Box2 box = GetRect().LocalBox();
    // The free space is shared out by the alignment: a paragraph 120 wide in a box of 200, aligned
    // at 0.5, starts 40 from the left.
    const Vec2 corner = box.min + (box.Size() - _paragraph.Size()) * align.point;
    return {corner, corner + _paragraph.Size()};
}

float Text::ShownFontSize() {
    Typeset();
    return size * _paragraph.Scale();
}

void Text::Paint(const Brush& brush) {
    const Box2 ink = InkBox();
    const Vec2 corner(ink.min.x, ink.max.y);
    // All edges go first, so that none covers a neighbouring letter. They fade sooner than the letters do,
    // or they would show through them.
    const Color edge = outlineColor.WithAlpha(outlineColor.a * std::pow(brush.color.a, kEdgeFadePower));
    if (shadow > 0) PaintLetters(brush, corner, edge, shadow);
    if (outline > 0) PaintLetters(brush, corner, edge, 0);
    PaintLetters(brush, corner, std::nullopt, 0);
}

// With an edge colour it draws the widened shapes behind the letters, lowered by the drop; without
// one it draws the letters in their own colours.
void Text::PaintLetters(const Brush& brush, Vec2 corner, std::optional<Color> edge, float drop) const {
    const Font& font = Font::Get();
    for (const Letter& letter : _paragraph.letters) {
        const float letterSize = letter.size * _paragraph.Scale();
        const Vec2 at = corner + letter.position - Vec2(0, drop * letterSize);
        if (letter.sprite) {
            // Inline sprites have no edge and appear only in the last pass.
            if (edge) continue;
            const Vec2 half = Vec2(letter.sprite.Aspect(), 1) * letterSize * kInlineSpriteHeight / 2.0F;
            // Centred in its advance and on half the height of the capitals, so that it lines up
            // with the words around it.
            const Vec2 center =
                at + Vec2(letter.advance * _paragraph.Scale(), font.CapHeight() * letterSize) / 2.0F;
            brush.quads.Add(brush.placement.Corners({center - half, center + half}), letter.sprite,
                            kWhite.WithAlpha(brush.color.a));
        } else if (const Glyph& glyph = font.GlyphAt(letter.glyph); glyph.hasInk) {
            const Color tagged =
                letter.color ? letter.color->WithAlpha(letter.color->a * brush.color.a) : brush.color;
            const float growth = (edge ? outline : 0) + (letter.isBold ? kBoldGrowth : 0);
            const Box2 box{at + glyph.box.min * letterSize, at + glyph.box.max * letterSize};
            brush.quads.UseGlyph(letter.glyph);
            // The shader-side growth is in texels of the distance field: an outline of 0.11 is
            // 7.04. Even the widest outline on bold letters, 0.198 * 64 or about 12.7, stays
            // within the 14 of kSpread.
            brush.quads.Add(brush.placement.Corners(box), QuadKind::Glyph, glyph.uv, edge.value_or(tagged),
                            {growth * Font::kTexelsPerEm, 0, 0});
        }
    }
}

}  // namespace brindle
