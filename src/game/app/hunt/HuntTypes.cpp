/*
 * Registers the components of the zombie hunt in one function, with comments in place of the
 * helper functions that the foundation's list uses. The installer that ties the hunt's scene
 * together is not among them: ZombieHuntInstaller is registered with the other installers in the
 * foundation's list.
 */
#include "engine/scene/TypeRegistry.hpp"
#include "game/app/TypeLists.hpp"
#include "game/hunt/areas/AreaManager.hpp"
#include "game/hunt/areas/ZombieHuntProgress.hpp"
#include "game/hunt/garage/RangerContainerUI.hpp"
#include "game/hunt/garage/RangerRenderTextureManager.hpp"
#include "game/hunt/garage/VehicleTab.hpp"
#include "game/hunt/loot/LootUI.hpp"
#include "game/hunt/loot/PrizeZombieHunt.hpp"
#include "game/hunt/rangers/BulletZombieHunt.hpp"
#include "game/hunt/rangers/Ranger.hpp"
#include "game/hunt/run/ZombieHuntInputController.hpp"
#include "game/hunt/screens/HidesBehindPopups.hpp"
#include "game/hunt/screens/TotalCollectPanel.hpp"
#include "game/hunt/screens/ZombieHuntUI.hpp"
#include "game/hunt/vehicle/Vehicle.hpp"
#include "game/hunt/vehicle/VehicleController.hpp"
#include "game/hunt/zombies/DamageFlicker.hpp"
#include "game/hunt/zombies/EnemyIndicatorManager.hpp"
#include "game/hunt/zombies/Zombie.hpp"
#include "game/hunt/zombies/ZombieRagdoll.hpp"

namespace brindle {

void AddHuntTypes(TypeRegistry& types) {
    // The run and the road
    types.Add<Area>();
    // Stage is nested in Area but is registered as a type of its own, so it needs this line beside
    // the one for Area.
    types.Add<Area::Stage>();
    types.Add<AreaManager>();
    types.Add<RoadSign>();
    types.Add<ZombieHuntInputController>();
    // ZombieHuntInstaller requires one of these in the hunt's scene and binds it for the others
    // there.
    types.Add<ZombieHuntManager>();

    // The vehicle and its rangers
    types.Add<BulletZombieHunt>();
    types.Add<Ranger>();
    types.Add<Vehicle>();
    types.Add<VehicleController>();

    // Zombies and their loot
    types.Add<DamageFlicker>();
    types.Add<EnemyIndicatorManager>();
    types.Add<Indicator>();
    types.Add<LootUI>();
    types.Add<PrizeZombieHunt>();
    types.Add<Zombie>();
    types.Add<ZombieRagdoll>();

    // Screens
    types.Add<BossHealthbar>();
    types.Add<FailPanel>();
    types.Add<Healthbar>();
    types.Add<OfferFuelPanel>();
    types.Add<HidesBehindPopups>();
    types.Add<TotalCollectPanel>();
    // Listed with the screens, though its header lies in the areas folder.
    types.Add<ZombieHuntProgress>();
    types.Add<ZombieHuntUI>();

    // The garage
    types.Add<RangerContainerUI>();
    types.Add<RangerDetailsPanel>();
    types.Add<RangerRenderTextureManager>();
    types.Add<VehicleDetailsPanel>();
    types.Add<VehicleTab>();
}

}  // namespace brindle
