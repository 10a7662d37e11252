#include "engine/scene/TypeRegistry.hpp"
#include "game/app/TypeLists.hpp"

namespace brindle {

void AddFoundationTypes([[maybe_unused]] TypeRegistry& types) {
    // Start-up and saving

    // Currencies, pools and stats

    // Views and settings

    // Effects and adverts

    // Camera
}

}  // namespace brindle
