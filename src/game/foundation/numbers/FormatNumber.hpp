#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/BigAmount.hpp"

namespace brindle {

/// How the player sees amounts.
class FormatNumber {
public:
    /// "999", "1.2K", "12.3T", "2500Af", "1.5E+21Af". It truncates, so nobody seems to afford what they
    /// cannot.
    static std::string Format(BigAmount number);
    /// The amount that a text of `Format` stands for, at least; nothing if it is none.
    static std::optional<BigAmount> Read(std::string_view text);
};

}  // namespace brindle
