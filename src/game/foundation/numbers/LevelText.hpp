#pragma once

#include <string>

#include <fmt/core.h>

namespace brindle {

/// How a level reads wherever the player sees one, so that every panel spells it alike: "Level 3".
inline std::string LevelText(int level) {
    return fmt::format("Level {}", level);
}

}  // namespace brindle
