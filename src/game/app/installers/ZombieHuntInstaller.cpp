#include "game/app/installers/ZombieHuntInstaller.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/camera/CameraShaker.hpp"

namespace brindle {

void ZombieHuntInstaller::Describe(Fields& fields) {
    fields.Required("shaker", shaker);
}

void ZombieHuntInstaller::InstallBindings(Container& container) {
    container.Bind(*shaker);
}

}  // namespace brindle
