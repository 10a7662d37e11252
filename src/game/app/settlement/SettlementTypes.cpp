/*
 * Registers what a town is made of: the counter, machines, villagers, houses, gate, workshops and
 * zombies. AddSettlementTypes runs the six groups on the registry it is given. Two other places
 * lean on these types: LevelInstaller takes nearly all of its fields from them, and TownRules
 * walks a scene's objects in search of its areas, workshops and machines.
 */
#include "engine/scene/TypeRegistry.hpp"
#include "game/app/TypeLists.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "game/settlement/gate/GateController.hpp"
#include "game/settlement/gate/OffScreenIndicator.hpp"
#include "game/settlement/gate/VillagerAttacker.hpp"
#include "game/settlement/gate/VillagerGatePhase.hpp"
#include "game/settlement/houses/HouseDatabase.hpp"
#include "game/settlement/machines/ProductionFactory.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/machines/ProductionUpgradeUI.hpp"
#include "game/settlement/machines/UnlockWorldUI.hpp"
#include "game/settlement/machines/WorkEffect.hpp"
#include "game/settlement/population/GovernmentPanel.hpp"
#include "game/settlement/population/UnlockAreaClick.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/population/VillagerResource.hpp"
#include "game/settlement/servers/IntroductionBoxEffect.hpp"
#include "game/settlement/servers/Server.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/villagers/InteractableDoor.hpp"
#include "game/settlement/villagers/TipBox.hpp"
#include "game/settlement/villagers/VillagerLooks.hpp"
#include "game/settlement/villagers/VillagerUIHandler.hpp"
#include "game/settlement/villagers/VillagerUpgradeSo.hpp"
#include "game/settlement/villagers/VillagerWorkshopAnim.hpp"
#include "game/settlement/workshops/GivesWayToPopups.hpp"
#include "game/settlement/workshops/WorkshopKinds.hpp"
#include "game/settlement/workshops/WorkshopUpgradeDatabase.hpp"
#include "game/settlement/workshops/WorkshopUpgradeFeedback.hpp"
#include "game/settlement/zombies/BulletMissile.hpp"
#include "game/settlement/zombies/FireTower.hpp"
#include "game/settlement/zombies/VillagerAreaZombie.hpp"

namespace brindle {
namespace {

// LevelInstaller requires ServingArea and OrderDatabase. OrderManager is absent because that
// installer creates it in code. ServingArea is also one of the two components by which TownRules
// tells a town from other scenes.
void AddCounterAndItsServers(TypeRegistry& types) {
    types.Add<IntroductionBoxEffect>();
    types.Add<OrderDatabase>();
    types.Add<Server>();
    types.Add<ServerUIHandler>();
    types.Add<ServingArea>();
}

// ProductionMachine is registered itself, beside HamburgerProductionMachine, so a scene can name
// either. TownRules takes a machine's id from its production data and expects no other town to use
// it.
void AddMachines(TypeRegistry& types) {
    types.Add<HamburgerProductionMachine>();
    types.Add<ProductionFactory>();
    types.Add<ProductionMachine>();
    types.Add<ProductionMachineData>();
    types.Add<ProductionUpgradeUI>();
    types.Add<UnlockWorldUI>();
    types.Add<WorkEffect>();
}

// VillagerUpgradeSo and VillagerUpgradeDatabase are two separate types with a line each;
// LevelInstaller refers to the first.
void AddVillagers(TypeRegistry& types) {
    types.Add<InteractableDoor>();
    types.Add<OrderStateData>();
    types.Add<SleepStateData>();
    types.Add<TipBox>();
    types.Add<Villager>();
    types.Add<VillagerKnockAnimationEvent>();
    types.Add<VillagerModel>();
    types.Add<VillagerModelDataBase>();
    types.Add<VillagerSleepMat>();
    types.Add<VillagerThrowRay>();
    types.Add<VillagerUIHandler>();
    types.Add<VillagerUpgradeDatabase>();
    types.Add<VillagerUpgradeSo>();
    types.Add<VillagerWorkshopAnim>();
    types.Add<WarWorkshopVillagerState>();
}

// VillagerArea is the other component that marks a scene as a town. TownRules adds up the capacity
// of the houses that the area lists and wants at least as many beds as the villager limit.
// HouseDatabase and LevelDataSO are required fields of LevelInstaller.
void AddPopulationHousesAndGate(TypeRegistry& types) {
    types.Add<GateController>();
    types.Add<GovernmentInfoContainer>();
    types.Add<GovernmentPanel>();
    types.Add<House>();
    types.Add<HouseDatabase>();
    types.Add<LevelDataSO>();
    types.Add<OffScreenIndicator>();
    types.Add<OffsetIndicatorView>();
    types.Add<SleepEffect>();
    types.Add<TentHouse>();
    types.Add<UnlockAreaClick>();
    types.Add<VillagerArea>();
    types.Add<VillagerAttacker>();
    types.Add<VillagerGatePhase>();
    types.Add<VillagerResource>();
}

// The shared Workshop class has no line, only its kinds do, while TownRules looks workshops up as
// Workshop. A new kind needs its line here, and a tuning entry with a maxLevel above 0 in each
// town that uses it.
void AddWorkshops(TypeRegistry& types) {
    types.Add<BarWorkShop>();
    types.Add<BarWorkshopPanel>();
    // The panel is registered with the workshops, while FireTower itself is in AddTownZombies.
    types.Add<FireTowerPanel>();
    types.Add<FrontGymWorkshop>();
    types.Add<FrontRadioWorkshop>();
    types.Add<FuelWorkshop>();
    types.Add<FuelWorkshopPanel>();
    types.Add<GymWorkshop>();
    types.Add<GymWorkshopPanel>();
    types.Add<LootWorkshop>();
    types.Add<LootWorkshopPanel>();
    types.Add<LootWorkshopShootParticle>();
    // GlobalInstaller binds this panel for all scenes, so the first scene needs it even though it
    // belongs to the settlement.
    types.Add<RadioTowerPanel>();
    types.Add<RadioTowerWorkshop>();
    types.Add<WorkShopPanelHandler>();
    types.Add<WorkshopPanelExperienceFeedback>();
    types.Add<WorkshopTimerAuto>();
    types.Add<WorkshopTimerVillager>();
    // Reached in two ways: GlobalInstaller binds the one its data refers to, and TownRules loads
    // town/WorkshopUpgrades by its path.
    types.Add<WorkshopUpgradeDatabase>();
    types.Add<WorkshopUpgradeFeedback>();
    types.Add<GivesWayToPopups>();
}

// VillagerAreaZombieSpawn is the one optional field of LevelInstaller, so a town may do without
// it.
void AddTownZombies(TypeRegistry& types) {
    types.Add<BulletMissile>();
    types.Add<FireTower>();
    types.Add<VillagerAreaZombie>();
    types.Add<VillagerAreaZombieSpawn>();
}

}  // namespace

void AddSettlementTypes(TypeRegistry& types) {
    AddCounterAndItsServers(types);
    AddMachines(types);
    AddVillagers(types);
    AddPopulationHousesAndGate(types);
    AddWorkshops(types);
    AddTownZombies(types);
}

}  // namespace brindle
