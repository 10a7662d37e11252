#pragma once

#include "engine/scene/Container.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"

namespace brindle {

class PoolManager;
class SceneBootstrapper;
class SettingsManager;
class ViewController;

/// Binds the single instances that every scene may ask for. All of them live in the first scene.
class GlobalInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Ref<SceneBootstrapper> bootstrap;
    Ref<ViewController> vController;
    ResourceSoHandler resourceSoHandler;
    Ref<PoolManager> poolManager;
    Ref<SettingsManager> settingsManager;
};

}  // namespace brindle
