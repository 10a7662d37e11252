/*
 * Keeps amounts as a double times a power of 1e200 and turns them into and out of decimal text.
 * Arithmetic ends in normalizing, which brings the double back between 1e-100 and 1e100, so that
 * the product or quotient of two such doubles cannot overflow. Conversions that must be exact in
 * decimal go through the digits of the number's text instead of multiplying by powers of ten,
 * which would round.
 */
#include "engine/core/BigAmount.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <fast_float/fast_float.h>
#include <fmt/core.h>

namespace brindle {
namespace {

constexpr double kStep = 1e200;
constexpr std::int64_t kStepDigits = 200;
/// Leaves room to add two exponents in 64 bits.
constexpr std::int64_t kMostSteps = 10'000'000'000'000;
// Exponents are clamped to this before anything is added to them, so the sum stays within 64 bits.
constexpr std::int64_t kLargestExponent = kMostSteps * kStepDigits;
constexpr int kLowestPlainExponent = -6;
constexpr int kHighestPlainExponent = 20;
constexpr double kWholeTolerance = 1e-10;

/// A number as its significant digits, the first of which stands for 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;

    /// From what fmt writes for a positive number, with or without an exponent.
    explicit Decimal(const std::string& text) : digits(text.substr(0, text.find('e'))) {
        if (digits.size() < text.size()) exponent = std::atoi(&text[digits.size() + 1]);
        const std::size_t point = std::min(digits.find('.'), digits.size());
        digits.erase(point, 1);
        const std::size_t leadingZeros = digits.find_first_not_of('0');
        // For "0.05" the point is at 1 and, once it is erased, two zeros lead "005": 1 - 2 - 1
        // gives exponent -2 and the digits "5". A zero has no significant digit, so callers deal
        // with it beforehand.
        exponent += static_cast<int>(point) - static_cast<int>(leadingZeros) - 1;
        digits = digits.substr(leadingZeros, digits.find_last_not_of('0') + 1 - leadingZeros);
    }

    static Decimal Shortest(double value) { return Decimal(fmt::format("{}", std::abs(value))); }

    /// The digits written out, with the first one standing for 10^at.
    std::string Plain(int at) const {
        // The digits "1234" become "0.01234" at -2, "12.34" at 1 and "123400" at 5.
        if (at < 0) return "0." + std::string(-at - 1, '0') + digits;
        const std::size_t whole = static_cast<std::size_t>(at) + 1;
        if (whole >= digits.size()) return digits + std::string(whole - digits.size(), '0');
        return digits.substr(0, whole) + "." + digits.substr(whole);
    }

    double Number(std::int64_t at) const {
        const std::string text = fmt::format("{}e{}", Plain(0), at);
        double number = 0;
        fast_float::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }
};

template <class Number>
Number HeldTo(double value) {
    using Limits = std::numeric_limits<Number>;
    // Clamped while still a double, because converting a value that the target type cannot hold is
    // undefined.
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

}  // namespace

// 1e150 without steps becomes 1e-50 with one step. Zero drops its steps, so there is a single zero
// to compare with.
void BigAmount::Normalize() {
    if (std::isinf(_value) || (_steps > kMostSteps && _value != 0)) {
        _value = std::copysign(1.0, _value);
        _steps = kMostSteps;
    } else if (_value == 0 || std::isnan(_value) || _steps < -kMostSteps) {
        _value = 0;
        _steps = 0;
    } else {
        for (; std::abs(_value) < kSmallest; --_steps) _value *= kStep;
        for (; std::abs(_value) >= kLimit; ++_steps) _value /= kStep;
    }
}

// Zero has no steps and can therefore outrank a tiny amount with negative ones; then the other is
// the sum. Two or more steps apart, the smaller is far below the last digit of the larger and is
// dropped.
BigAmount BigAmount::AddUnlike(BigAmount a, BigAmount b) {
    if (a._steps < b._steps) std::swap(a, b);
    if (a._value == 0) return b;
    return a._steps - b._steps > 1 ? a : BigAmount(a._value + b._value / kStep, a._steps);
}

BigAmount BigAmount::FromParts(double mantissa, std::int64_t exponent) {
    if (mantissa == 0 || !std::isfinite(mantissa)) return mantissa;
    const Decimal decimal = Decimal::Shortest(mantissa);
    exponent = std::clamp(exponent, -kLargestExponent, kLargestExponent) + decimal.exponent;
    // Rounds to the nearest step, leaving a remainder of -100 to 99: exponent 150 gives one step
    // and -50, while -101 gives minus one step and 99.
    const std::int64_t steps =
        (exponent + (exponent < 0 ? 1 - kStepDigits / 2 : kStepDigits / 2)) / kStepDigits;
    return {std::copysign(decimal.Number(exponent - steps * kStepDigits), mantissa), steps};
}

double BigAmount::Mantissa() const {
    if (_value == 0) return 0;
    // Seventeen digits of nines can round up to 10 when read back, so the result is held just
    // below it.
    return std::copysign(std::min(Decimal::Shortest(_value).Number(0), std::nextafter(10.0, 0.0)), _value);
}

std::int64_t BigAmount::Exponent() const {
    return _value == 0 ? 0 : Decimal::Shortest(_value).exponent + _steps * kStepDigits;
}

double BigAmount::ToDouble() const {
    return _steps == 0 ? _value : HeldTo<double>(_value * std::pow(kStep, static_cast<double>(_steps)));
}

float BigAmount::ToFloat() const {
    return HeldTo<float>(ToDouble());
}

int BigAmount::ToInt() const {
    return HeldTo<int>(ToDouble());
}

std::string BigAmount::ToString() const {
    if (_value == 0) return "0";
    const double whole = std::round(_value);
    // Shows 2.99999999999 as "3". A whole of 0 is left out, so that a tiny amount keeps its
    // digits.
    const bool isNearlyWhole = _steps == 0 && whole != 0 && std::abs(_value - whole) < kWholeTolerance;
    const Decimal decimal(fmt::format("{:.14e}", std::abs(isNearlyWhole ? whole : _value)));
    const std::int64_t exponent = decimal.exponent + _steps * kStepDigits;
    const char* sign = _value < 0 ? "-" : "";
    if (exponent < kLowestPlainExponent || exponent > kHighestPlainExponent) {
        return fmt::format("{}{}E{:+}", sign, decimal.Plain(0), exponent);
    }
    // An exponent this close to zero is possible only without steps, so the decimal's own exponent
    // is the full one.
    return sign + decimal.Plain(decimal.exponent);
}

// With positive steps an amount is too large to have a fraction. With negative ones only its sign
// matters, so 1e-100 takes its place: `Ceiling` makes 1 of it, `Floor` 0.
BigAmount BigAmount::MadeWhole(double (*round)(double)) const {
    if (_steps > 0) return *this;
    return round(_steps == 0 ? _value : std::copysign(kSmallest, _value));
}

BigAmount BigAmount::Ceiling() const {
    return MadeWhole([](double value) { return std::ceil(value); });
}

BigAmount BigAmount::Floor() const {
    return MadeWhole([](double value) { return std::floor(value); });
}

BigAmount BigAmount::Round() const {
    return MadeWhole([](double value) { return std::nearbyint(value); });
}

}  // namespace brindle
