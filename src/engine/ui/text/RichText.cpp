/*
 * Reads text from front to back, taking off either a known tag or one character at a time. Tags
 * change the style that later letters are given, except for sprite tags, which add a letter of
 * their own. Each letter leaves here with its advance at full size, ready for Paragraph to break
 * into lines. StripTags uses the same tag reader, so both agree on what counts as a tag.
 */
#include "engine/ui/text/RichText.hpp"

#include <array>
#include <charconv>

#include "engine/scene/Library.hpp"
#include "engine/ui/text/Font.hpp"

namespace brindle {
namespace {

/// As shares of the font size.
constexpr float kBoldSpacing = 0.03F;
/// The font's own space is too narrow to show between outlines.
constexpr float kWordSpacing = 0.07F;
constexpr float kInlineSpriteGap = 0.16F;

struct Tag {
    std::string_view name;
    std::string_view value;
    bool closes;
};

/// Takes a tag off the front of the text, if one is there.
std::optional<Tag> TakeTag(std::string_view& text) {
    // The text must not be empty here. A "<" without a ">" after it is ordinary text.
    const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return std::nullopt;
    const bool closes = text[1] == '/';
    const std::string_view inside = text.substr(0, end).substr(closes ? 2 : 1);
    // Without an equals sign the name is all there is and the value is empty. From "size=120%"
    // come the name "size" and the value "120%".
    const std::size_t equals = std::min(inside.find('='), inside.size());
    const Tag tag{inside.substr(0, equals), inside.substr(std::min(equals + 1, inside.size())), closes};
    // Unknown tags are not taken off, so they show up as written.
    if (tag.name != "color" && tag.name != "b" && tag.name != "size" && tag.name != "sprite")
        return std::nullopt;
    text.remove_prefix(end + 1);
    return tag;
}

/// Takes one UTF-8 character off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // Plain ASCII; a stray follower byte is also passed on as it is.
    if (lead < 0xc0) return lead;
    int followers = 1 + (lead >= 0xe0) + (lead >= 0xf0);
    // Keeps the lead byte's payload bits: 0xe2 has two followers and leaves 2, and with 0x80 and
    // 0x93 after it the code becomes 0x2013.
    char32_t code = lead & (0x3f >> followers);
    // Also stops at the end of the text, so a character that was cut off does not read past it.
    for (; followers > 0 && !text.empty(); --followers, text.remove_prefix(1))
        code = code << 6 | (text.front() & 0x3f);
    return code;
}

std::optional<int> LeadingNumber(std::string_view text) {
    int number = 0;
    // Whatever follows the digits is ignored, so "120%" gives 120, while "arrowNext" gives
    // nothing.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

/// "#rrggbb" or a name from the palette.
std::optional<Color> ColorNamed(std::string_view name) {
    const NodePtr palette = Library::GetContent().Find("palette");
    const NodePtr named = palette ? palette->Find(name) : nullptr;
    return Color::Parse(named ? named->text : name);
}

/// The values of one kind of tag that are open. Beyond its depth the innermost are overwritten.
template <class T>
class OpenTags {
public:
    explicit OpenTags(T outermost) { _values.front() = outermost; }

    T Current() const { return _values[_depth]; }
    void Apply(const Tag& tag, T value) {
        if (tag.closes) {
            // A closing tag with nothing open is ignored, so the outermost value always remains.
            _depth -= _depth > 0 ? 1 : 0;
        } else {
            _depth = std::min(_depth + 1, _values.size() - 1);
            _values[_depth] = value;
        }
    }

private:
    std::array<T, 8> _values{};
    std::size_t _depth = 0;
};

float TaggedSize(std::string_view value, float size) {
    const float number = LeadingNumber(value).value_or(0);
    if (number <= 0) return size;
    // A percentage refers to the text's own size, not to an enclosing tag: with 40, "150%" gives
    // 60 even inside another size tag.
    return value.ends_with('%') ? size * number / 100 : number;
}

Sprite TaggedSprite(std::string_view value, std::span<const Sprite> sprites) {
    const std::optional<int> index = LeadingNumber(value);
    if (!index) return Sprite::Find(value);
    // The cast turns a negative index into a huge one, so this one comparison rejects both ends.
    return static_cast<std::size_t>(*index) < sprites.size() ? sprites[*index] : Sprite();
}

void AddCharacter(Letter letter, char32_t code, std::vector<Letter>& letters) {
    const Font& font = Font::Get();
    letter.code = code;
    // Line breaks and other control characters borrow the glyph of a space, but keep their code,
    // by which BreakLine finds the line break.
    letter.glyph = font.IndexOf(code < ' ' ? ' ' : code);
    const float spacing = (letter.isBold ? kBoldSpacing : 0) + (code == ' ' ? kWordSpacing : 0);
    letter.advance = (font.GlyphAt(letter.glyph).advance + spacing) * letter.size;
    if (!letters.empty() && !letters.back().sprite) {
        // Kerning belongs to a pair, so it can only be added to the earlier letter once the next
        // is known. Sprites have no glyph to pair with.
        letters.back().advance += font.Kerning(letters.back().glyph, letter.glyph) * letter.size;
    }
    letters.push_back(letter);
}

}  // namespace

void ParseRichText(std::string_view text, float size, std::span<const Sprite> sprites,
                   std::vector<Letter>& letters) {
    letters.clear();
    // Enough for all, since every letter uses up at least one byte of the text.
    letters.reserve(text.size());
    OpenTags<std::optional<Color>> colors(std::nullopt);
    OpenTags<float> sizes(size);
    OpenTags<bool> bolds(false);
    while (!text.empty()) {
        // Takes the style before the tag is read, so a tag affects only what comes after it.
        Letter letter{.size = sizes.Current(), .color = colors.Current(), .isBold = bolds.Current()};
        const std::optional<Tag> tag = TakeTag(text);
        if (!tag) {
            AddCharacter(letter, TakeCharacter(text), letters);
        } else if (tag->name == "color") {
            colors.Apply(*tag, ColorNamed(tag->value));
        } else if (tag->name == "size") {
            sizes.Apply(*tag, TaggedSize(tag->value, size));
        } else if (tag->name == "b") {
            bolds.Apply(*tag, true);
        } else if (const Sprite sprite = TaggedSprite(tag->value, sprites)) {
            letter.sprite = sprite;
            // The gap is part of the advance, and as Text centres the sprite in it, 0.08 of the
            // size stays free on each side.
            letter.advance = (sprite.Aspect() * kInlineSpriteHeight + kInlineSpriteGap) * letter.size;
            letters.push_back(letter);
        }
    }
}

std::string StripTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (TakeTag(text)) continue;
        // Copying single bytes keeps UTF-8 intact, because no byte of a longer character can equal
        // "<".
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace brindle
