#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/content/Value.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/EnumName.hpp"
#include "engine/core/Math.hpp"

namespace brindle {

/// What a `Describe` member lists its designer fields to. Each is read at once, so a later line can check
/// an earlier one; a member of the record that no line asked for is a fault.
class Fields {
public:
    explicit Fields(const Value& record);

    /// Leaves the field as it is when content does not set it.
    template <class T>
    void Optional(std::string_view name, T& field) {
        if (const std::optional<Value> value = Take(name)) Read(*value, field);
    }

    template <class T>
    void Required(std::string_view name, T& field) {
        if (!Has(name)) ReportMissing(name);
        Optional(name, field);
    }

    bool Has(std::string_view name) const { return _record.Node().Find(name) != nullptr; }

    /// Reports that a field breaks a rule of its own, unless `holds`.
    void Expect(bool holds, std::string_view name, std::string_view expected);

    /// For whoever opened the record, after its description.
    void ReportUnknown() const;

private:
    static constexpr std::size_t kMostFields = 128;

    std::optional<Value> Take(std::string_view name);
    void ReportMissing(std::string_view name) const;

    const Value& _record;
    std::bitset<kMostFields> _taken;
};

void Read(const Value& value, bool& flag);
void Read(const Value& value, int& number);
void Read(const Value& value, float& number);
void Read(const Value& value, double& number);
void Read(const Value& value, std::string& text);

// A list of numbers, or one number for every axis.
void Read(const Value& value, Vec2& vector);
void Read(const Value& value, Vec3& vector);
void Read(const Value& value, Vec4& vector);

/// Euler angles in degrees.
void Read(const Value& value, Quat& rotation);

/// "#rrggbb", "#rrggbbaa", or a name from the palette.
std::optional<Color> FindColor(Content& content, std::string_view text);
void Read(const Value& value, Color& color);

/// The index of `name` in `names`; one that is not there is reported at `value`.
std::optional<int> ReadChoice(const Value& value, std::string_view name,
                              std::span<const std::string_view> names);

template <class Enum>
    requires std::is_enum_v<Enum>
void Read(const Value& value, Enum& choice) {
    if (const auto index = ReadChoice(value, value.Text(), kEnumNames<Enum>))
        choice = static_cast<Enum>(*index);
}

template <class Record>
    requires requires(Record& record, Fields& fields) { record.Describe(fields); }
void Read(const Value& value, Record& record) {
    if (!value.Expect(value.IsRecord(), "a record")) return;
    Fields fields(value);
    record.Describe(fields);
    fields.ReportUnknown();
}

template <class T>
void Read(const Value& value, std::optional<T>& optional) {
    Read(value, optional.emplace());
}

template <class T>
void Read(const Value& value, std::vector<T>& list) {
    if (!value.Expect(value.IsList(), "a list")) return;
    list = std::vector<T>(value.Count());
    for (std::size_t index = 0; index < list.size(); ++index) Read(value[index], list[index]);
}

/// A record whose keys are texts or the names of an enumeration.
template <class Key, class T, class Less>
void Read(const Value& value, std::map<Key, T, Less>& dictionary) {
    if (!value.Expect(value.IsRecord(), "a record")) return;
    for (std::size_t index = 0; index < value.Count(); ++index) {
        const std::string& key = value.Node().items[index].key;
        if constexpr (!std::is_enum_v<Key>) {
            Read(value[index], dictionary[key]);
        } else if (const auto choice = ReadChoice(value[index], key, kEnumNames<Key>)) {
            Read(value[index], dictionary[static_cast<Key>(*choice)]);
        }
    }
}

}  // namespace brindle
