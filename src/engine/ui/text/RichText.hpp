#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/ui/Sprite.hpp"

namespace brindle {

/// A character or an inline sprite, with what the tags around it said.
struct Letter {
    char32_t code = 0;
    int glyph = 0;
    Sprite sprite{};
    float size = 0;
    /// The way to the next letter, at full size.
    float advance = 0;
    std::optional<Color> color{};
    bool isBold = false;
    /// On the baseline.
    Vec2 position{0};
};

/// The height of an inline sprite, as a share of the font size.
inline constexpr float kInlineSpriteHeight = 1.1F;

/// Replaces `letters` with those of a UTF-8 text. Whatever only looks like a tag stays as it is written.
void ParseRichText(std::string_view text, float size, std::span<const Sprite> sprites,
                   std::vector<Letter>& letters);

std::string StripTags(std::string_view text);

}  // namespace brindle
