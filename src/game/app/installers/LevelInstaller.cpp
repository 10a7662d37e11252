/*
 * Binds what one town shares, then creates the order manager and the touch input, to which no
 * field refers. InstallBindings dereferences its fields, so Describe must have filled them first;
 * only the zombie spawn may be absent. The art variant has no fields and creates the touch input
 * alone.
 */
#include "game/app/installers/LevelInstaller.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/camera/PlayerInputController.hpp"
#include "game/foundation/effects/GameHandler.hpp"
#include "game/settlement/houses/HouseDatabase.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/villagers/VillagerUpgradeSo.hpp"
#include "game/settlement/zombies/VillagerAreaZombieSpawn.hpp"

namespace brindle {

void LevelInstaller::Describe(Fields& fields) {
    fields.Required("servingArea", servingArea);
    fields.Required("villagerArea", villagerArea);
    fields.Required("gameHandler", gameHandler);
    fields.Required("houseDatabase", houseDatabase);
    fields.Required("orderDatabase", orderDatabase);
    fields.Required("villagerUpgradeSo", villagerUpgradeSo);
    // A town with no zombies outside its fence has none.
    fields.Optional("villagerAreaZombieSpawn", villagerAreaZombieSpawn);
    fields.Required("levelData", levelData);
}

void LevelInstaller::InstallBindings(Container& container) {
    container.Bind(*servingArea);
    container.Bind(*villagerArea);
    container.Bind(*gameHandler);
    container.Bind(*houseDatabase);
    container.Bind(*orderDatabase);
    container.Bind(*villagerUpgradeSo);
    // Without a spawn there is no binding at all, so whatever asks for it must cope with a town
    // that has none.
    if (villagerAreaZombieSpawn) container.Bind(*villagerAreaZombieSpawn);
    container.Bind(*levelData);
    // Created last, when the container holds each of the town's instances that these two might ask
    // for.
    container.Create<OrderManager>();
    container.Create<PlayerInputController>();
}

void ArtLevelInstaller::InstallBindings(Container& container) {
    container.Create<PlayerInputController>();
}

}  // namespace brindle
