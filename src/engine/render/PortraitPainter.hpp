#pragma once

#include "engine/render/WorldPass.hpp"
#include "engine/visual/Portrait.hpp"

namespace brindle {

/// Poses a portrait's model, frames it and draws it with its outline.
void PaintPortrait(const Portrait& portrait, WorldPass& world, const DrawTarget& target);

}  // namespace brindle
