#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

}  // namespace brindle
