#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/NameList.hpp"

namespace brindle {

class Value;

/// A set of navigation areas, written in content as a list of names from content/areas.json. All of them by
/// default.
struct AreaMask {
    std::uint32_t bits = ~0U;

    static constexpr NameList kNames{"areas"};

    /// Throws `ContentError` when no area has that name.
    static AreaMask Named(std::string_view name);

    bool Meets(AreaMask other) const { return (bits & other.bits) != 0; }
    AreaMask operator|(AreaMask other) const { return {bits | other.bits}; }
    bool operator==(const AreaMask&) const = default;
};

void Read(const Value& value, AreaMask& mask);

}  // namespace brindle
