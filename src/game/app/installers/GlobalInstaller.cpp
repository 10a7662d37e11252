#include "game/app/installers/GlobalInstaller.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/views/ViewController.hpp"

namespace brindle {

void GlobalInstaller::Describe(Fields& fields) {
    fields.Required("bootstrap", bootstrap);
    fields.Required("vController", vController);
    fields.Required("resourceSoHandler", resourceSoHandler);
    fields.Required("poolManager", poolManager);
    fields.Required("settingsManager", settingsManager);
}

void GlobalInstaller::InstallBindings(Container& container) {
    container.Bind<IViewController>(*vController);
    container.Bind(*bootstrap);
    container.Bind(resourceSoHandler);
    container.Bind(*poolManager);
    container.Bind<IFeedbackPlayer>(*settingsManager);
    container.Bind(*settingsManager);
    container.Bind(*vController);
    Log::Info("Installing bindings..");
}

}  // namespace brindle
