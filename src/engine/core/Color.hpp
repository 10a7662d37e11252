#pragma once

#include <optional>
#include <string_view>

namespace brindle {

/// A colour as a designer picks it: sRGB channels and straight alpha, each 0..1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0, 1};

Color Mix(Color from, Color to, float t);

}  // namespace brindle
