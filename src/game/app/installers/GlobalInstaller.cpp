/*
 * Names the references that the first scene's data has to fill, then binds the objects behind them
 * so that others can ask for them by type. Describe has to come before InstallBindings, which
 * follows the references without a check. One more shared instance takes a field in the header, a
 * line in Describe and a Bind.
 */
#include "game/app/installers/GlobalInstaller.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "game/rewards/cards/GameRankDataBase.hpp"
#include "game/rewards/inventory/CharacterAvatar.hpp"
#include "game/rewards/inventory/Inventory.hpp"
#include "game/settlement/workshops/WorkshopPanel.hpp"
#include "game/settlement/workshops/WorkshopUpgradeDatabase.hpp"

namespace brindle {

void GlobalInstaller::Describe(Fields& fields) {
    fields.Required("bootstrap", bootstrap);
    fields.Required("vController", vController);
    fields.Required("resourceSoHandler", resourceSoHandler);
    fields.Required("globalProperties", globalProperties);
    fields.Required("poolManager", poolManager);
    fields.Required("gameRankDataBase", gameRankDataBase);
    fields.Required("workshopUpgradeDatabase", workshopUpgradeDatabase);
    fields.Required("radioTowerPanel", radioTowerPanel);
    fields.Required("avatar", avatar);
    fields.Required("dataManager", dataManager);
    fields.Required("settingsManager", settingsManager);
}

void GlobalInstaller::InstallBindings(Container& container) {
    // Bound under its interface here and under its own class further down, so either request leads
    // to the same object. The settings manager is treated alike.
    container.Bind<IViewController>(*vController);
    container.Bind(*bootstrap);
    // Held by value, so there is no reference to follow.
    container.Bind(resourceSoHandler);
    container.Bind(*radioTowerPanel);
    container.Bind(*globalProperties);
    container.Bind(*poolManager);
    container.Bind(*avatar);
    container.Bind<IFeedbackPlayer>(*settingsManager);
    container.Bind(*settingsManager);
    container.Bind(*gameRankDataBase);
    container.Bind(*workshopUpgradeDatabase);
    container.Bind(*vController);
    // Comes after the binds, so the container already holds whatever is bound above. DataManager
    // is not bound here; it is a field only so that it can be given the inventory.
    dataManager->SetInventory(container.Create<Inventory>(*globalProperties));
    Log::Info("Installing bindings..");
}

}  // namespace brindle
