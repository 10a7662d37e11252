/*
 * Holds the references through which the first scene shares its objects and data with the rest of
 * the game. Describe ties each field to a name in the data, and InstallBindings passes them on to
 * the container.
 */
#pragma once

#include "engine/scene/Container.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"

namespace brindle {

class CharacterAvatar;
class DataManager;
class GameRankDataBase;
class InventoryGlobalProperties;
class PoolManager;
class RadioTowerPanel;
class SceneBootstrapper;
class SettingsManager;
class ViewController;
class WorkshopUpgradeDatabase;

/// Binds the single instances that every scene may ask for. All of them live in the first scene.
class GlobalInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Ref<SceneBootstrapper> bootstrap;
    Ref<ViewController> vController;
    // Held by value, which is why its header is included while the other classes are only forward
    // declared.
    ResourceSoHandler resourceSoHandler;
    // Null until the data fills it, and dereferenced without a check when the bindings are
    // installed.
    InventoryGlobalProperties* globalProperties = nullptr;
    Ref<PoolManager> poolManager;
    GameRankDataBase* gameRankDataBase = nullptr;
    WorkshopUpgradeDatabase* workshopUpgradeDatabase = nullptr;
    Ref<RadioTowerPanel> radioTowerPanel;
    Ref<CharacterAvatar> avatar;
    Ref<DataManager> dataManager;
    Ref<SettingsManager> settingsManager;
};

}  // namespace brindle
