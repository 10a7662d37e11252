#include "game/foundation/numbers/FormatNumber.hpp"

#include <algorithm>
#include <cmath>
#include <system_error>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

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

/// Up to this many whole digits the text is cut from the amount's own digits; past it the quotient's general
/// form carries an exponent.
constexpr std::int64_t kLongestWhole = 21;
/// The significant digits of the general form.
constexpr std::size_t kShownDigits = 15;

/// The amount in units of 10^unitExponent, cut to its tenths (or to whole units) from the amount's own
/// shortest digits. Cutting the quotient instead would round first: 1 999 999 999 950 / 1e12 is within a hair
/// of 2.
std::string Cut(BigAmount number, std::int64_t unitExponent, bool keepsTenth) {
    std::string digits = fmt::format("{}", std::abs(number.Mantissa()));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const std::int64_t whole = number.Exponent() - unitExponent + 1;
    if (whole <= 0) return "0";
    // As in the general form, a fraction within the first fifteen digits keeps its point: 5 000.5 is "5.0K".
    const bool hasFraction = digits.find_first_not_of('0', static_cast<std::size_t>(whole)) < kShownDigits;
    digits.resize(static_cast<std::size_t>(whole + 1), '0');
    std::string text = (number < 0 ? "-" : "") + digits.substr(0, static_cast<std::size_t>(whole));
    if (keepsTenth && hasFraction) text += std::string(".") + digits.back();
    return text;
}

}  // namespace

std::string FormatNumber::Format(BigAmount number) {
    for (const Abbreviation& abbreviation : kAbbreviations) {
        if (number >= abbreviation.threshold) {
            const std::int64_t unitExponent = std::lround(std::log10(abbreviation.threshold));
            if (number.Exponent() - unitExponent >= kLongestWhole) {
                return Truncated(number / abbreviation.threshold, true) + abbreviation.suffix;
            }
            return Cut(number, unitExponent, true) + abbreviation.suffix;
        }
    }
    if (number == 0) return "0";
    return number.Exponent() < kLongestWhole ? Cut(number, 0, false) : Truncated(number, false);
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
