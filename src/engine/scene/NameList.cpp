/*
 * Looks names up in the content's list documents, where the position of a name is also its bit in
 * a mask. All lookups share one search and differ in what a missing name leads to: an exception, a
 * fault at the value, or a line in the list of missing names.
 */
#include "engine/scene/NameList.hpp"

#include <limits>

#include <fmt/core.h>

#include "engine/content/ContentError.hpp"
#include "engine/content/Value.hpp"
#include "engine/scene/Library.hpp"

namespace brindle {
namespace {

// This is 32, so the highest index found is 31 and the shift in `ReadBits` stays within the width
// of the mask.
constexpr std::size_t kMostNames = std::numeric_limits<std::uint32_t>::digits;

std::optional<int> FindListedName(std::string_view document, std::string_view name) {
    const NodePtr names = Library::GetContent().Find(document);
    for (std::size_t index = 0; names && index < std::min(names->items.size(), kMostNames); ++index) {
        if (names->items[index].node->text == name) return static_cast<int>(index);
    }
    return {};
}

/// Filled before `main`, by the constants that the code keeps.
std::vector<std::pair<NameList, std::string_view>>& NeededNames() {
    // A static inside a function is made on first use, so constants in any source file can
    // register whatever order they are initialised in.
    static std::vector<std::pair<NameList, std::string_view>> names;
    return names;
}

}  // namespace

NeededName::NeededName(const NameList& list, std::string_view name) : name(name) {
    NeededNames().emplace_back(list, name);
}

std::vector<std::string> MissingNeededNames() {
    std::vector<std::string> faults;
    for (const auto& [list, name] : NeededNames()) {
        if (!FindListedName(list.document, name)) {
            faults.push_back(fmt::format("{}.json: expected the name \"{}\"", list.document, name));
        }
    }
    return faults;
}

int NameList::IndexOf(std::string_view name) const {
    if (const std::optional<int> index = FindListedName(document, name)) return *index;
    throw ContentError(fmt::format("{}.json: expected the name \"{}\"", document, name));
}

std::optional<int> NameList::ReadIndex(const Value& name) const {
    const std::optional<int> index = FindListedName(document, name.Text());
    if (!index) name.Expect(false, fmt::format("a name from {}.json", document));
    return index;
}

std::uint32_t NameList::ReadBits(const Value& names) const {
    std::uint32_t bits = 0;
    if (!names.Expect(names.IsList(), "a list")) return bits;
    for (std::size_t item = 0; item < names.Count(); ++item) {
        // Names at positions 0 and 3 give 1 | 8 = 9. A name written twice changes nothing, and an
        // unlisted one is reported while the rest still count.
        if (const std::optional<int> index = ReadIndex(names[item])) bits |= 1U << *index;
    }
    return bits;
}

}  // namespace brindle
