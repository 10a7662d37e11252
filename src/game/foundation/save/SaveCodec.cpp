/*
 * Turns values into JSON through a `SaveWriter` and reads them back from parsed nodes. A record
 * lists its members once to a `SavedMembers`, which encodes each when it holds a writer, or finds
 * each by name and decodes it when it holds a node. Some overloads of `Decode` have already
 * changed their target when they return false, so a caller must go by the result.
 */
#include "game/foundation/save/SaveCodec.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

namespace brindle {
namespace {

// Gives a `BigAmount` the shape of a record, so that the generic record overloads write and read
// it.
struct AmountParts {
    double mantissa = 0;
    std::int64_t exponent = 0;

    void ListSaved(SavedMembers& members) {
        members.Add("Mantissa", mantissa);
        members.Add("Exponent", exponent);
    }
};

template <class Number>
bool DecodeNumber(const ContentNode& node, Number& number) {
    using Limits = std::numeric_limits<Number>;
    const double value = node.number;
    const auto lowest = static_cast<double>(Limits::lowest());
    // The upper bound is the negated lowest value, a power of two that a double holds exactly, so
    // integers must stay below it: for an int, 2147483647 fits, while 2147483648 and 2.5 do not.
    // NaN and the infinities fail the comparisons.
    const bool fits = Limits::is_integer ? value == std::floor(value) && value >= lowest && value < -lowest
                                         : std::abs(value) <= -lowest;
    // Checked before the cast, which is undefined for a value out of range. On failure the number
    // stays as it was.
    if (node.kind != ContentNode::Kind::Number || !fits) return false;
    number = static_cast<Number>(value);
    return true;
}

}  // namespace

const ContentNode* SavedMembers::Find(std::string_view name) const {
    if (const NodePtr exact = _record->Find(name)) return exact.get();
    const auto isAlike = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // Without an exact match, the first name that differs only in case will do: "mantissa" serves
    // for "Mantissa".
    for (const ContentNode::Item& item : _record->items) {
        if (std::equal(name.begin(), name.end(), item.key.begin(), item.key.end(), isAlike)) {
            return item.node.get();
        }
    }
    return nullptr;
}

void Encode(SaveWriter& writer, bool flag) {
    writer.Word(flag ? "true" : "false");
}

void Encode(SaveWriter& writer, int number) {
    writer.Integer(number);
}

void Encode(SaveWriter& writer, std::int64_t number) {
    writer.Integer(number);
}

void Encode(SaveWriter& writer, float number) {
    writer.Real(number);
}

void Encode(SaveWriter& writer, double number) {
    writer.Real(number);
}

void Encode(SaveWriter& writer, const std::string& text) {
    writer.Text(text);
}

void Encode(SaveWriter& writer, const char* text) {
    writer.Text(text);
}

void Encode(SaveWriter& writer, BigAmount amount) {
    Encode(writer, AmountParts{amount.Mantissa(), amount.Exponent()});
}

void Encode(SaveWriter& writer, DateTime time) {
    writer.Text(time.ToIso());
}

bool Decode(const ContentNode& node, bool& flag) {
    flag = node.number != 0;
    return node.kind == ContentNode::Kind::Flag;
}

bool Decode(const ContentNode& node, int& number) {
    return DecodeNumber(node, number);
}

bool Decode(const ContentNode& node, std::int64_t& number) {
    return DecodeNumber(node, number);
}

bool Decode(const ContentNode& node, float& number) {
    return DecodeNumber(node, number);
}

bool Decode(const ContentNode& node, double& number) {
    return DecodeNumber(node, number);
}

bool Decode(const ContentNode& node, std::string& text) {
    text = node.text;
    return node.kind == ContentNode::Kind::Text || node.kind == ContentNode::Kind::Null;
}

bool Decode(const ContentNode& node, BigAmount& amount) {
    AmountParts parts;
    // A missing part stays zero and is no failure. The amount changes only once both parts are
    // sound.
    if (!Decode(node, parts)) return false;
    amount = BigAmount::FromParts(parts.mantissa, parts.exponent);
    return true;
}

bool Decode(const ContentNode& node, DateTime& time) {
    const std::optional<DateTime> parsed = DateTime::ParseIso(node.text);
    time = parsed.value_or(time);
    return parsed.has_value();
}

}  // namespace brindle
