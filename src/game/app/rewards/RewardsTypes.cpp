/*
 * Registers the inventory, chests, cards, store, daily rewards, wheel and ladder, in seven groups
 * that AddRewardsTypes runs on one registry. The groups largely follow the folders of the headers,
 * which is the quickest way to find where a new type belongs. Some of these types are needed well
 * beyond this floor: GlobalInstaller refers to three of them, so the first scene can't be
 * described without this list.
 */
#include "engine/scene/TypeRegistry.hpp"
#include "game/app/TypeLists.hpp"
#include "game/rewards/boost/AdsBoost.hpp"
#include "game/rewards/cards/RangerCardDatabase.hpp"
#include "game/rewards/cards/VehicleCardDatabase.hpp"
#include "game/rewards/chests/ChestManager.hpp"
#include "game/rewards/chests/ChestObj.hpp"
#include "game/rewards/daily/DailyRewardItemUI.hpp"
#include "game/rewards/daily/DailyTiles.hpp"
#include "game/rewards/inventory/CharacterAvatar.hpp"
#include "game/rewards/inventory/PlayerInventoryController.hpp"
#include "game/rewards/ladder/StackRewardedPanel.hpp"
#include "game/rewards/offline/OfflinePanel.hpp"
#include "game/rewards/progress/LevelProgress.hpp"
#include "game/rewards/store/ExchangeProductUI.hpp"
#include "game/rewards/store/Products.hpp"
#include "game/rewards/store/StorePanel.hpp"
#include "game/rewards/store/StorePopups.hpp"
#include "game/rewards/wardrobe/CharacterRotator.hpp"
#include "game/rewards/wardrobe/InventoryPanel.hpp"
#include "game/rewards/wheel/SpinDataSO.hpp"
#include "game/rewards/wheel/SpinPanel.hpp"
#include "game/rewards/wheel/SpinRewarded.hpp"
#include "game/rewards/wheel/Upright.hpp"

namespace brindle {
namespace {

// InventoryGlobalProperties and CharacterAvatar are required fields of GlobalInstaller. The
// Inventory class has no line because the installer creates it in code, from those global
// properties.
void AddInventory(TypeRegistry& types) {
    types.Add<CharacterAvatar>();
    types.Add<InventoryGlobalProperties>();
    types.Add<InventoryItemDefinitionSO>();
    types.Add<InventoryItemUpgradeDatabase>();
    types.Add<PlayerInventoryController>();
}

// Named after the rewards/wardrobe folder and not after the engine's Wardrobe component, which is
// not registered here.
void AddWardrobe(TypeRegistry& types) {
    types.Add<CharacterRotator>();
    types.Add<InventoryCategory>();
    types.Add<InventoryItemDetailsUI>();
    types.Add<InventoryItemStatContainer>();
    types.Add<InventoryItemUI>();
    types.Add<InventoryItemUpgradeUI>();
    types.Add<InventoryPanel>();
    types.Add<InventorySlotUI>();
    types.Add<StatView>();
}

// GameRankDataBase is the third type that GlobalInstaller requires. The card databases for rangers
// and vehicles are here, while Ranger and Vehicle themselves belong to the hunt's list.
void AddChestsAndCards(TypeRegistry& types) {
    types.Add<ChestData>();
    types.Add<ChestManager>();
    types.Add<ChestObj>();
    types.Add<ChestRewardUI>();
    types.Add<ChestWorldVisual>();
    types.Add<GameRankDataBase>();
    types.Add<RangerCardDatabase>();
    types.Add<TestChestReward>();
    types.Add<VehicleCardDatabase>();
}

void AddProgressAndTimeAway(TypeRegistry& types) {
    types.Add<LevelProgress>();
    types.Add<OfflinePanel>();
}

// What the store sells is split by class: boosts, chests, money and instant income each have an
// exchange product of their own, so a further kind of product needs a further line.
void AddBoostAndStore(TypeRegistry& types) {
    types.Add<AdsBoost>();
    types.Add<BoostExchangeProduct>();
    types.Add<ConfirmationPopup>();
    types.Add<ExchangeChestProduct>();
    types.Add<ExchangeMoneyProduct>();
    types.Add<ExchangeProductUI>();
    types.Add<InfoPopup>();
    types.Add<InstantIncomeExchangeProduct>();
    types.Add<ProductData>();
    types.Add<RunningBoosts>();
    types.Add<StoreCategoryTab>();
    types.Add<StorePanel>();
    types.Add<StoreUI>();
}

// The names form four pairs of data and item: boost, chest, gem and income. BoostDailyLoginDataSO
// goes with DailyLoginBoost, for example, and GemDailyLoginDataSO with DailyGemLogin. A fifth kind
// made the same way would need both of its lines.
void AddDailyRewards(TypeRegistry& types) {
    types.Add<BoostDailyLoginDataSO>();
    types.Add<ChestDailyLoginDataSO>();
    types.Add<DailyChestRewardItem>();
    types.Add<DailyGemLogin>();
    types.Add<DailyLoginBoost>();
    types.Add<DailyLoginChest>();
    types.Add<DailyLoginIncome>();
    types.Add<DailyLoginPanel>();
    types.Add<DailyRewardItemUI>();
    types.Add<DailyRewardResourceItem>();
    types.Add<GemDailyLoginDataSO>();
    types.Add<IncomeDailyLoginDataSO>();
}

// Two features share this group: the names in Spin belong to the wheel and those in Stack to the
// ladder.
void AddWheelAndLadder(TypeRegistry& types) {
    types.Add<SpinDataSO>();
    types.Add<SpinPanel>();
    types.Add<SpinRewardedChest>();
    types.Add<SpinRewardedFreeCount>();
    types.Add<SpinRewardedResource>();
    types.Add<SpinRewardedResourceMoney>();
    types.Add<Upright>();
    types.Add<StackResourceRewarded>();
    types.Add<StackRewarded>();
    types.Add<StackRewardedPanel>();
}

}  // namespace

// The order of the calls carries no meaning, but a new group has to be called from here to have
// any effect.
void AddRewardsTypes(TypeRegistry& types) {
    AddInventory(types);
    AddWardrobe(types);
    AddChestsAndCards(types);
    AddProgressAndTimeAway(types);
    AddBoostAndStore(types);
    AddDailyRewards(types);
    AddWheelAndLadder(types);
}

}  // namespace brindle
