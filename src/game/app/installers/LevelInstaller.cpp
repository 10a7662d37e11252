#include "game/app/installers/LevelInstaller.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/effects/GameHandler.hpp"

namespace brindle {

void LevelInstaller::Describe(Fields& fields) {
    fields.Optional("gameHandler", gameHandler);
}

void LevelInstaller::InstallBindings(Container& container) {
    if (gameHandler) container.Bind(*gameHandler);
}

void ArtLevelInstaller::InstallBindings([[maybe_unused]] Container& container) {}

}  // namespace brindle
