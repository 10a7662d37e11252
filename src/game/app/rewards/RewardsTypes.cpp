#include "engine/scene/TypeRegistry.hpp"
#include "game/app/TypeLists.hpp"
#include "game/rewards/boost/AdsBoost.hpp"
#include "game/rewards/cards/RangerCardDatabase.hpp"
#include "game/rewards/cards/VehicleCardDatabase.hpp"
#include "game/rewards/chests/ChestManager.hpp"
#include "game/rewards/chests/ChestObj.hpp"
#include "game/rewards/inventory/CharacterAvatar.hpp"
#include "game/rewards/inventory/PlayerInventoryController.hpp"
#include "game/rewards/offline/OfflinePanel.hpp"
#include "game/rewards/progress/LevelProgress.hpp"

namespace brindle {

void AddRewardsTypes(TypeRegistry& types) {
    // Inventory
    types.Add<CharacterAvatar>();
    types.Add<InventoryGlobalProperties>();
    types.Add<InventoryItemDefinitionSO>();
    types.Add<InventoryItemUpgradeDatabase>();
    types.Add<PlayerInventoryController>();

    // Chests and cards
    types.Add<ChestData>();
    types.Add<ChestManager>();
    types.Add<ChestObj>();
    types.Add<ChestRewardUI>();
    types.Add<ChestWorldVisual>();
    types.Add<GameRankDataBase>();
    types.Add<RangerCardDatabase>();
    types.Add<TestChestReward>();
    types.Add<VehicleCardDatabase>();

    // Progress and time away
    types.Add<LevelProgress>();
    types.Add<OfflinePanel>();

    // Boost, store, daily rewards and the wheel
    types.Add<AdsBoost>();
}

}  // namespace brindle
