#include "game/foundation/numbers/FormatNumber.hpp"

#include <algorithm>
#include <cmath>
#include <system_error>

#include <fast_float/fast_float.h>

namespace brindle {
namespace {

struct Abbreviation {
    double threshold;
    const char* suffix;
};

constexpr Abbreviation kAbbreviations[] = {{1e30, "Af"}, {1e27, "Ae"}, {1e24, "Ad"}, {1e21, "Ac"},
                                           {1e18, "Ab"}, {1e15, "Aa"}, {1e12, "T"},  {1e9, "B"},
                                           {1e6, "M"},   {1e3, "K"}};

/// The general form cut to one decimal or to none. Before an exponent one always stays, and so does the
/// exponent.
std::string Truncated(BigAmount number, bool keepsDecimal) {
    std::string text = number.ToString();
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    const std::size_t digitsEnd = std::min(text.find('E'), text.size());
    const std::size_t cut = keepsDecimal || digitsEnd < text.size() ? point + 2 : point;
    return text.erase(cut, digitsEnd - cut);
}

}  // namespace

std::string FormatNumber::Format(BigAmount number) {
    for (const Abbreviation& abbreviation : kAbbreviations) {
        if (number >= abbreviation.threshold) {
            return Truncated(number / abbreviation.threshold, true) + abbreviation.suffix;
        }
    }
    // A small fraction's general form has an exponent, and a negative one's would leave a bare minus.
    return number > -1 && number < 0.5 ? "0" : Truncated(number, false);
}

std::optional<BigAmount> FormatNumber::Read(std::string_view text) {
    double mantissa = 0;
    // The web's standard library reads no floating-point numbers.
    const fast_float::from_chars_result read =
        fast_float::from_chars(text.data(), text.data() + text.size(), mantissa);
    if (read.ec != std::errc()) return std::nullopt;
    const std::string_view suffix = text.substr(read.ptr - text.data());
    if (suffix.empty()) return mantissa;
    for (const Abbreviation& abbreviation : kAbbreviations) {
        if (suffix == abbreviation.suffix) {
            return BigAmount::FromParts(mantissa, std::lround(std::log10(abbreviation.threshold)));
        }
    }
    return std::nullopt;
}

}  // namespace brindle
