#pragma once

#include "engine/scene/Container.hpp"

namespace brindle {

class GameHandler;
class HouseDatabase;
class LevelDataSO;
class OrderDatabase;
class ServingArea;
class VillagerArea;
class VillagerAreaZombieSpawn;
class VillagerUpgradeSo;

/// Binds the single instances of one town, for as long as its scene is loaded.
class LevelInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Ref<ServingArea> servingArea;
    Ref<VillagerArea> villagerArea;
    Ref<GameHandler> gameHandler;
    HouseDatabase* houseDatabase = nullptr;
    OrderDatabase* orderDatabase = nullptr;
    VillagerUpgradeSo* villagerUpgradeSo = nullptr;
    Ref<VillagerAreaZombieSpawn> villagerAreaZombieSpawn;
    LevelDataSO* levelData = nullptr;
};

/// For a scene that only shows a town's art: it binds nothing but the touch input.
class ArtLevelInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace brindle
