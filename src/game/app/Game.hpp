#pragma once

#include <string_view>

#include "engine/scene/TypeRegistry.hpp"

namespace brindle {

/// The scene with which a host launches the game.
inline constexpr std::string_view kFirstScene = "Boot";

/// Every component and asset that the game's content may name.
TypeRegistry GameTypes();

}  // namespace brindle
