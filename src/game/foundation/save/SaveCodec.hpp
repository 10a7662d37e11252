#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "engine/content/ContentNode.hpp"
#include "engine/core/BigAmount.hpp"
#include "engine/core/DateTime.hpp"
#include "engine/core/EnumName.hpp"
#include "game/foundation/save/SaveWriter.hpp"

namespace brindle {

/// What a saved record lists its members to, in their saved order. The one list serves writing and reading:
///
///     void ListSaved(SavedMembers& members) { members.Add("isUnlocked", isUnlocked); }
///
/// A member that the save lacks keeps the record's own default.
class SavedMembers {
public:
    explicit SavedMembers(SaveWriter& writer) : _writer(&writer) {}
    explicit SavedMembers(const ContentNode& record) : _record(&record) {}

    template <class T>
    void Add(std::string_view name, T& member);

    /// Every member that was there could be decoded.
    bool IsSound() const { return _isSound; }

private:
    const ContentNode* Find(std::string_view name) const;

    SaveWriter* _writer = nullptr;
    const ContentNode* _record = nullptr;
    bool _isSound = true;
};

template <class T>
concept SavedRecord = requires(T& record, SavedMembers& members) { record.ListSaved(members); };

void Encode(SaveWriter& writer, bool flag);
void Encode(SaveWriter& writer, int number);
void Encode(SaveWriter& writer, std::int64_t number);
void Encode(SaveWriter& writer, float number);
void Encode(SaveWriter& writer, double number);
void Encode(SaveWriter& writer, const std::string& text);
void Encode(SaveWriter& writer, const char* text);
void Encode(SaveWriter& writer, BigAmount amount);
void Encode(SaveWriter& writer, DateTime time);

// Each is false for a value of another type, and for a number that is not finite or does not fit.
bool Decode(const ContentNode& node, bool& flag);
bool Decode(const ContentNode& node, int& number);
bool Decode(const ContentNode& node, std::int64_t& number);
bool Decode(const ContentNode& node, float& number);
bool Decode(const ContentNode& node, double& number);
bool Decode(const ContentNode& node, std::string& text);
bool Decode(const ContentNode& node, BigAmount& amount);
bool Decode(const ContentNode& node, DateTime& time);

template <class Enum>
    requires std::is_enum_v<Enum>
void Encode(SaveWriter& writer, Enum choice) {
    writer.Integer(static_cast<int>(choice));
}

template <class Enum>
    requires std::is_enum_v<Enum>
bool Decode(const ContentNode& node, Enum& choice) {
    int number = 0;
    if (!Decode(node, number)) return false;
    choice = static_cast<Enum>(number);
    return !EnumName(choice).empty();
}

template <SavedRecord Record>
void Encode(SaveWriter& writer, const Record& record) {
    SavedMembers members(writer);
    writer.Open('{');
    // The list is not const, since reading uses it too; writing changes nothing.
    const_cast<Record&>(record).ListSaved(members);
    writer.Close('}');
}

template <SavedRecord Record>
bool Decode(const ContentNode& node, Record& record) {
    SavedMembers members(node);
    record.ListSaved(members);
    return node.kind == ContentNode::Kind::Record && members.IsSound();
}

/// For a text or record that may be missing.
template <class T>
void Encode(SaveWriter& writer, const std::optional<T>& value) {
    value ? Encode(writer, *value) : writer.Word("null");
}

template <class T>
bool Decode(const ContentNode& node, std::optional<T>& value) {
    value.reset();
    return node.kind == ContentNode::Kind::Null || Decode(node, value.emplace());
}

template <class T>
void Encode(SaveWriter& writer, const std::vector<T>& list) {
    writer.Open('[');
    for (const T& element : list) {
        writer.Element();
        Encode(writer, element);
    }
    writer.Close(']');
}

template <class T>
bool Decode(const ContentNode& node, std::vector<T>& list) {
    list.clear();
    for (const ContentNode::Item& item : node.items) {
        T element{};
        if (!Decode(*item.node, element)) return false;
        list.push_back(std::move(element));
    }
    return node.kind == ContentNode::Kind::List;
}

template <class T>
void SavedMembers::Add(std::string_view name, T& member) {
    if (_writer) {
        _writer->Member(name);
        Encode(*_writer, member);
    } else if (const ContentNode* node = Find(name)) {
        _isSound = Decode(*node, member) && _isSound;
    }
}

}  // namespace brindle
