#include "game/app/installers/GlobalInstaller.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {

void GlobalInstaller::Describe(Fields& fields) {
    fields.Required("bootstrap", bootstrap);
    fields.Required("resourceSoHandler", resourceSoHandler);
    fields.Required("poolManager", poolManager);
}

void GlobalInstaller::InstallBindings(Container& container) {
    container.Bind(*bootstrap);
    container.Bind(resourceSoHandler);
    container.Bind(*poolManager);
    Log::Info("Installing bindings..");
}

}  // namespace brindle
