#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <string>

namespace brindle {

class Value;

/// An amount of any size: balances, prices and incomes. Up to 1e100 it is a plain double, so whole amounts
/// stay whole and arithmetic costs next to nothing; beyond that it counts steps of 1e200 beside the double.
/// It is always finite: not-a-number becomes 0, and what would be infinite becomes the largest amount.
class BigAmount {
public:
    BigAmount() = default;
    BigAmount(double value) : BigAmount(value, 0) {}

    /// mantissa x 10^exponent, worked out in decimal, so that (1.234, 3) is exactly 1234.
    static BigAmount FromParts(double mantissa, std::int64_t exponent);
    /// From 1 up to 10, with the amount's sign; 0 for zero.
    double Mantissa() const;
    std::int64_t Exponent() const;

    /// Held to the range of the type.
    double ToDouble() const;
    float ToFloat() const;
    /// Truncated, and held to the range of the type.
    int ToInt() const;
    /// The general form: at most 15 digits, and "1.5E+21" outside the exponents -6 to 20.
    std::string ToString() const;

    BigAmount Ceiling() const;
    BigAmount Floor() const;
    /// To the nearest whole amount; a half goes to the even one.
    BigAmount Round() const;

    BigAmount operator-() const { return {-_value, _steps}; }
    friend BigAmount operator+(BigAmount a, BigAmount b) {
        return a._steps == b._steps ? BigAmount(a._value + b._value, a._steps) : AddUnlike(a, b);
    }
    friend BigAmount operator-(BigAmount a, BigAmount b) { return a + -b; }
    friend BigAmount operator*(BigAmount a, BigAmount b) {
        return {a._value * b._value, a._steps + b._steps};
    }
    friend BigAmount operator/(BigAmount a, BigAmount b) {
        return {a._value / b._value, a._steps - b._steps};
    }

    BigAmount& operator+=(BigAmount other) { return *this = *this + other; }
    BigAmount& operator-=(BigAmount other) { return *this = *this - other; }
    BigAmount& operator*=(BigAmount other) { return *this = *this * other; }
    BigAmount& operator/=(BigAmount other) { return *this = *this / other; }

    friend bool operator==(BigAmount a, BigAmount b) { return a._value == b._value && a._steps == b._steps; }
    friend std::partial_ordering operator<=>(BigAmount a, BigAmount b) {
        return a._steps == b._steps ? a._value <=> b._value : (a - b)._value <=> 0.0;
    }

private:
    static constexpr double kSmallest = 1e-100;
    static constexpr double kLimit = 1e100;

    BigAmount(double value, std::int64_t steps) : _value(value), _steps(steps) {
        if (steps != 0 || !(std::abs(value) >= kSmallest && std::abs(value) < kLimit)) Normalize();
    }

    void Normalize();
    static BigAmount AddUnlike(BigAmount a, BigAmount b);
    BigAmount MadeWhole(double (*round)(double)) const;

    double _value = 0;
    std::int64_t _steps = 0;
};

/// As a designer field: a number, or beyond 1e308 a list of mantissa and exponent.
void Read(const Value& value, BigAmount& amount);

}  // namespace brindle
