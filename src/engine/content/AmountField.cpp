/*
 * Reads a BigAmount written as a plain number, or as a list of two: a number and a whole exponent.
 */
#include "engine/content/Fields.hpp"
#include "engine/core/BigAmount.hpp"

namespace brindle {

void Read(const Value& value, BigAmount& amount) {
    double number = 0;
    int exponent = 0;
    const bool isInParts = value.IsList() && value.Count() == 2;
    Read(isInParts ? value[0] : value, number);
    if (isInParts) Read(value[1], exponent);
    amount = isInParts ? BigAmount::FromParts(number, exponent) : BigAmount(number);
}

}  // namespace brindle
