/*
 * Turns content nodes into flags, numbers, texts, vectors, rotations and colours, and keeps track
 * of which fields of a record were asked for. Take marks a field by its position, and
 * ReportUnknown reports those left unmarked, so it belongs after the last read. Readers of single
 * values leave the target alone when the value does not fit, which keeps a default in place.
 */
#include "engine/content/Fields.hpp"

#include <limits>

#include <fmt/core.h>

#include "engine/content/Content.hpp"

namespace brindle {
namespace {

constexpr std::string_view kPaletteDocument = "palette";

template <class Vector>
void ReadVector(const Value& value, Vector& vector) {
    if (value.IsNumber()) {
        // One number fills all axes: 2 gives (2, 2, 2) in a vector of three.
        vector = Vector(static_cast<float>(value.Node().number));
    } else if (value.IsList() && value.Count() == Vector::length()) {
        // Axes are read one by one, so an axis that is no number keeps its old value while the
        // others change.
        for (int axis = 0; axis < Vector::length(); ++axis) Read(value[axis], vector[axis]);
    } else {
        value.Expect(false, fmt::format("a list of {} numbers", Vector::length()));
    }
}

}  // namespace

Fields::Fields(const Value& record) : _record(record) {
    record.Expect(record.Count() <= kMostFields, "fewer fields");
}

std::optional<Value> Fields::Take(std::string_view name) {
    // The search stops at kMostFields, so no mark is set past that bound; the constructor reports
    // a longer record.
    for (std::size_t index = 0; index < std::min(_record.Count(), kMostFields); ++index) {
        if (_record.Node().items[index].key != name) continue;
        _taken.set(index);
        return _record[index];
    }
    return {};
}

void Fields::Expect(bool holds, std::string_view name, std::string_view expected) {
    if (holds) return;
    // A written field is reported at its own value. One that was left out can fail too, through
    // its default, and is then reported on the record.
    if (const std::optional<Value> value = Take(name)) {
        value->Expect(false, expected);
    } else {
        _record.Report(fmt::format("expected \"{}\" to be {}", name, expected));
    }
}

void Fields::ReportMissing(std::string_view name) const {
    _record.Report(fmt::format("expected a field \"{}\"", name));
}

void Fields::ReportUnknown() const {
    for (std::size_t index = 0; index < std::min(_record.Count(), kMostFields); ++index) {
        if (!_taken[index]) _record[index].Report("unknown field");
    }
}

void Read(const Value& value, bool& flag) {
    if (value.Expect(value.Node().kind == ContentNode::Kind::Flag, "true or false")) {
        flag = value.Node().number != 0;
    }
}

void Read(const Value& value, int& number) {
    const double written = value.Node().number;
    // 3.0 passes and 2.5 does not. The range is tested before the cast, because converting a
    // double that no int can hold is undefined.
    const bool isWhole =
        written == std::floor(written) && std::abs(written) <= std::numeric_limits<int>::max();
    if (value.Expect(value.IsNumber() && isWhole, "a whole number")) number = static_cast<int>(written);
}

void Read(const Value& value, float& number) {
    if (value.Expect(value.IsNumber(), "a number")) number = static_cast<float>(value.Node().number);
}

void Read(const Value& value, double& number) {
    if (value.Expect(value.IsNumber(), "a number")) number = value.Node().number;
}

void Read(const Value& value, std::string& text) {
    if (value.Expect(value.IsText(), "a text")) text = value.Text();
}

void Read(const Value& value, Vec2& vector) {
    ReadVector(value, vector);
}

void Read(const Value& value, Vec3& vector) {
    ReadVector(value, vector);
}

void Read(const Value& value, Vec4& vector) {
    ReadVector(value, vector);
}

void Read(const Value& value, Quat& rotation) {
    Vec3 degrees(0);
    // A lone number is refused here, though the vector reader would spread it over all three
    // angles. After a failure the rotation is built from zero angles and does not keep its old
    // value.
    if (value.Expect(value.IsList(), "three angles")) Read(value, degrees);
    rotation = FromEuler(degrees);
}

std::optional<Color> FindColor(Content& content, std::string_view text) {
    // A text that is a colour itself wins over a palette entry of that name, and the palette is
    // fetched only when it is not.
    if (const std::optional<Color> parsed = Color::Parse(text)) return parsed;
    const NodePtr palette = content.Find(kPaletteDocument);
    const NodePtr named = palette ? palette->Find(text) : nullptr;
    // The entry's text must be a colour itself; it is not looked up in the palette again.
    return named ? Color::Parse(named->text) : std::nullopt;
}

void Read(const Value& value, Color& color) {
    const std::optional<Color> parsed = FindColor(value.GetReading().content, value.Text());
    value.Expect(parsed.has_value(), "\"#rrggbb\" or a colour of the palette");
    color = parsed.value_or(color);
}

std::optional<int> ReadChoice(const Value& value, std::string_view name,
                              std::span<const std::string_view> names) {
    const auto found = std::find(names.begin(), names.end(), name);
    // The result is the position in the names: of "", "left" and "right", "right" gives 2. An
    // empty name holds a position that cannot be chosen, so it is neither matched nor listed among
    // the choices.
    if (!name.empty() && found != names.end()) return static_cast<int>(found - names.begin());
    std::string choices;
    for (const std::string_view choice : names) {
        if (!choice.empty()) choices += fmt::format("{}{}", choices.empty() ? "one of " : ", ", choice);
    }
    value.Expect(false, choices);
    return {};
}

}  // namespace brindle
