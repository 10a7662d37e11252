#pragma once

#include "engine/ui/Graphic.hpp"
#include "engine/ui/Sizer.hpp"
#include "engine/ui/text/Paragraph.hpp"

namespace brindle {

/// Draws a text with the tags <color>, <b>, <size> and <sprite>. It wraps and shrinks to stay inside its
/// rectangle, and is only laid out when it is drawn or measured, so setting it is cheap.
class Text final : public Graphic, public Sizer {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    /// As a player reads it: without tags.
    std::string PlainText() const;

    /// Sets the colour together with the outline and shadow that are usual for it.
    void SetInk(Color ink);

    /// Where the letters are, around the pivot, and the size to which they were shrunk.
    Box2 InkBox();
    float ShownFontSize();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void Paint(const Brush& brush) override;

private:
    void Resize() override;
    void Invalidate();
    void Typeset(Vec2 room);
    void Typeset() { Typeset(GetRect().Size()); }
    void PaintLetters(const Brush& brush, Vec2 corner, std::optional<Color> edge, float drop) const;

    std::string text;
    float size = 40;
    /// It shrinks this far before it wraps; where even that does not fit, it shrinks further.
    std::optional<float> minSize;
    bool wrap = true;
    Alignment align;
    Fit fit = Fit::None;
    /// The most that fitting makes it wide.
    float maxWidth = Screen::kWidth;
    /// The outline's width and the shadow's drop, as shares of the font size.
    float outline = 0;
    float shadow = 0;
    Color outlineColor = kBlack;
    /// What <sprite=0>, <sprite=1>, ... stand for.
    std::vector<Sprite> sprites;

    Paragraph _paragraph;
    bool _isParsed = false;
    std::optional<Vec2> _typesetFor;
};

}  // namespace brindle
