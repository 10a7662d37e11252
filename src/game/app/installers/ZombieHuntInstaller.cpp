/*
 * Binds the hunt's manager and its camera shaker; both are dereferenced unchecked, so Describe has
 * to fill the two fields before InstallBindings runs.
 */
#include "game/app/installers/ZombieHuntInstaller.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/camera/CameraShaker.hpp"
#include "game/hunt/run/ZombieHuntManager.hpp"

namespace brindle {

void ZombieHuntInstaller::Describe(Fields& fields) {
    fields.Required("manager", manager);
    fields.Required("shaker", shaker);
}

void ZombieHuntInstaller::InstallBindings(Container& container) {
    container.Bind(*manager);
    container.Bind(*shaker);
}

}  // namespace brindle
