/*
 * Reads colours from hexadecimal text and blends two of them channel by channel, alpha included,
 * without holding `t` to 0..1.
 */
#include "engine/core/Color.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace brindle {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return {};
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so anything short of the
    // end is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // Without alpha the colour is opaque: "#ff8000" becomes 0xFF8000FF.
    if (!hasAlpha) bits = bits << 8U | 0xFFU;
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Mix(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace brindle
