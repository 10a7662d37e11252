#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

/// Stands for a town in its scene's container. It has no state or behaviour.
class GameHandler final : public Component {};

}  // namespace brindle
