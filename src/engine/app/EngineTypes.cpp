#include "engine/app/EngineTypes.hpp"

#include "engine/scene/TypeRegistry.hpp"

namespace brindle {

void AddEngineTypes([[maybe_unused]] TypeRegistry& types) {
    // Visuals

    // Motion

    // Physics and navigation

    // Interface

    // Sound and services
}

}  // namespace brindle
