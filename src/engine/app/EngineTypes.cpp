#include "engine/app/EngineTypes.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/input/ActionMap.hpp"
#include "engine/scene/TypeRegistry.hpp"

namespace brindle {

void AddEngineTypes(TypeRegistry& types) {
    // Visuals

    // Motion

    // Physics and navigation

    // Input
    types.Add<ActionMapAsset>();

    // Interface

    // Sound and services
    types.Add<AudioSource>();
}

}  // namespace brindle
