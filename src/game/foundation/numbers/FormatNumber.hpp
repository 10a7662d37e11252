#pragma once

#include <string>

#include "engine/core/BigAmount.hpp"

namespace brindle {

/// How the player sees amounts.
class FormatNumber {
public:
    /// "999", "1.2K", "12.3T", "2500Af", "1.5E+21Af". It truncates, so nobody seems to afford what they
    /// cannot.
    static std::string Format(BigAmount number);
};

}  // namespace brindle
