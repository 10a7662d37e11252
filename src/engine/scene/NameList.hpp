#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindle {

class Value;

/// A content document that lists up to 32 names, each of which stands for a bit of a mask.
struct NameList {
    std::string_view document;

    /// Throws `ContentError` when the name is not listed.
    int IndexOf(std::string_view name) const;

    // A name that is not listed is reported at the value.
    std::optional<int> ReadIndex(const Value& name) const;
    std::uint32_t ReadBits(const Value& names) const;
};

/// A name that the code asks a list for by itself, rather than one that content names. Kept as a constant
/// where it is used, it lets the content check find a list that lacks it before a scene fails on it.
struct NeededName {
    NeededName(const NameList& list, std::string_view name);

    std::string_view name;
};

/// For each needed name that its list lacks, the fault that asking for it would throw.
std::vector<std::string> MissingNeededNames();

}  // namespace brindle
