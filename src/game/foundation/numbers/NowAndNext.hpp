#pragma once

#include <string>

#include <fmt/core.h>

namespace brindle {

/// A figure and what the next purchase makes of it: "10", an arrow, and "12" in the colour of a gain.
template <class Number>
std::string NowAndNext(Number now, Number next) {
    return fmt::format("{}<sprite=0><color=#BADC59>{}", now, next);
}

}  // namespace brindle
