/*
 * Fills a town with villagers and keeps the number admitted in the preferences. OnCreate reads the
 * saved values, Start draws up the workshops and then brings in either the first newcomers or
 * those who lived here before, and later newcomers arrive by event or key. All of them pass
 * through SpawnHuman, which finds a bed, draws a workshop and then parts the two kinds. Only
 * newcomers raise the saved count, in SendToGate.
 */
#include "game/settlement/population/VillagerArea.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"
#include "game/rewards/offline/OfflinePanel.hpp"
#include "game/settlement/SavedCount.hpp"
#include "game/settlement/gate/GateController.hpp"
#include "game/settlement/gate/VillagerAttacker.hpp"
#include "game/settlement/houses/House.hpp"
#include "game/settlement/population/GovernmentPanel.hpp"
#include "game/settlement/population/VillagerResource.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/workshops/Workshop.hpp"
#include "game/settlement/workshops/WorkshopUpgradeDatabase.hpp"
#include "game/settlement/workshops/WorkshopUpgradeFeedback.hpp"
#include "game/settlement/zombies/VillagerAreaZombieSpawn.hpp"

namespace brindle {
namespace {

constexpr char kNewcomerKey = 'H';

}  // namespace

void VillagerArea::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("spawnPoints", spawnPoints);
    fields.Required("gate", gate);
    fields.Optional("zombieSpawn", zombieSpawn);
    fields.Optional("workShops", workShops);
    fields.Required("houseObjectsPoses", houseObjectsPoses);
    fields.Required("coinIcon", coinIcon);
    fields.Required("workshopUpgradeDatabase", workshopUpgradeDatabase);
    fields.Required("sceneSettingsSo", sceneSettingsSo);
    fields.Required("firstNewcomers", firstNewcomers);
}

void VillagerArea::Construct(ServingArea& servingArea, IViewController& viewController,
                             VillagerUpgradeSo& villagerUpgradeSo, PoolManager& poolManager,
                             ResourceSoHandler& resourceSoHandler, IFeedbackPlayer& feedbackPlayer,
                             LevelDataSO& levelData) {
    // The shared services that SpawnHuman hands to each villager in its Init.
    _town = {&servingArea, this, &villagerUpgradeSo, &poolManager, &feedbackPlayer};
    _levelData = &levelData;
    _coin = resourceSoHandler.coinResourceSo;
    _governmentPanel = viewController.GetView<GovernmentPanel>();
    _villagerResource = viewController.GetView<VillagerResource>();
    _offlinePanel = viewController.GetView<OfflinePanel>();
}

void VillagerArea::OnCreate() {
    _multiplierTax = Preferences::GetFloat(TaxKey(), 1);
    // A missing key reads as 0 and so means a first game; Start then writes 1.
    _isFirstGame = Preferences::GetInt(FirstGameKey(), 0) == 0;
    // On a first game a number still stored under the id is ignored, and counting starts at 0.
    _spawnHumanCount = _isFirstGame ? 0 : Preferences::GetInt(id, 0);
    // The table is indexed by the current level, and at() throws if it has no entry for it.
    _limitHouseCount = workshopUpgradeDatabase->levelUpgrade.at(sceneSettingsSo->Level()).VillagerLimit();
}

void VillagerArea::OnEnable() {
    ListenWhileEnabled(GameEvents::OnSpawnHouseHack, &VillagerArea::SpawnHouseHack);
    ListenWhileEnabled(GameEvents::OnUnlockWorkshop, &VillagerArea::AddWorkShop);
    ListenWhileEnabled(GameEvents::OnRemoveWorkshop, &VillagerArea::RemoveWorkShop);
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &VillagerArea::ResetData);
}

void VillagerArea::Start() {
    if (zombieSpawn) zombieSpawn->StartSpawn();
    // Must come before the spawning below, because each villager draws a workshop from the round
    // set up here.
    SetWorkshops();
    // Stored only together with the first newcomers: a town that had it without them would stay empty.
    Preferences::SetInt(FirstGameKey(), 1);
    // Every try counts towards the coins earned while away, even one that finds no bed.
    if (!_isFirstGame) _spawnHumanCount = HeldSavedCount("villagers", _spawnHumanCount, MostVillagers());
    // Worked out once before the loop, since GetVillagerCount grows with each success. A saved
    // count of 12 in an empty town gives 12 tries.
    const int tries = _isFirstGame ? firstNewcomers : _spawnHumanCount - GetVillagerCount();
    for (int tried = 0; tried < tries; ++tried) SpawnHuman(_isFirstGame);
}

void VillagerArea::Update() {
    if (Input::KeyWentDown(kNewcomerKey)) SpawnHouseHack();
}

VillagerAreaZombie* VillagerArea::GetRandomZombie() const {
    // A town without a zombieSpawn answers null as well.
    return zombieSpawn ? zombieSpawn->GetRandomZombie() : nullptr;
}

Villager* VillagerArea::SpawnHuman(bool isNewcomer) {
    _offlinePanel->SetTotalHuman(1);
    House* house = GetAvailableHouse();
    // Only newcomers are held to the limit. Returning villagers are already part of
    // _spawnHumanCount, so with 10 saved and a limit of 10 the same test would turn all of them
    // away.
    if (!house || (isNewcomer && IsVillagerLimit())) {
        Log::Info("{}", house ? "Full House Limit" : "Not Found Empty Tent");
        return nullptr;
    }
    house->TakeBed(isNewcomer);

    const Vec3 position = isNewcomer ? spawnPoints->Position() : house->GetDoor();
    Villager& villager = _levelData->GetVillager().Instantiate(position, kNoRotation, spawnPoints.Get());
    // Coming to town takes a turn of the round of workshops; the villager asks again when it first goes to
    // work.
    villager.Init(_town, *house, GetAvailableActiveWorkshop());
    _villagers.emplace_back(&villager);
    _villagerResource->SetVillagerCount(GetVillagerCount(), _limitHouseCount * house->GetLivingHuman());
    if (isNewcomer) {
        // The newcomer's Villager is not enabled here; it is only sent running to the gate.
        SendToGate(villager);
    } else {
        // Someone who already lives here has no run to the gate to make, so that component goes
        // and the Villager is enabled at once.
        villager.Self().Get<VillagerAttacker>().Remove();
        villager.SetEnabled(true);
    }
    return &villager;
}

int VillagerArea::MostVillagers() const {
    // Beds and limits may have changed with the content since the save, so the largest of either holds.
    int most = 0;
    // Beds are summed over this town's houses, while limits are compared across all towns: beds of
    // 4 and 6 with limits of 8 and 15 give 15.
    for (const Ref<House>& house : houseObjectsPoses) most += house->Capacity();
    for (const LevelUpgradeData& town : workshopUpgradeDatabase->levelUpgrade) {
        most = std::max(most, town.VillagerLimit());
    }
    return most;
}

House* VillagerArea::GetAvailableHouse() const {
    // The first house with a free bed wins, so the order of the list decides which houses fill up
    // first.
    for (const Ref<House>& house : houseObjectsPoses) {
        if (house->HasFreeBed()) return house.Get();
    }
    return nullptr;
}

void VillagerArea::SendToGate(Villager& newcomer) {
    newcomer.Self().Get<VillagerAttacker>().RunTo(*gate);
    // Stored with each arrival, so the number holds even if the game ends abruptly after the
    // preferences are written. Returning villagers do not come this way and are not counted twice.
    Preferences::SetInt(id, ++_spawnHumanCount);
}

void VillagerArea::CoinAdd(Vec3 villagerPos, int value) {
    _coin->Increase(_multiplierTax);
    const float shown = _multiplierTax * static_cast<float>(value * _coin->GetIncomeMultiplier());
    auto& popup = _town.poolManager->SleepCoin().PullAt<WorkshopUpgradeFeedback>(Flat(villagerPos));
    popup.Init(coinIcon, fmt::format("+{}", shown));
}

void VillagerArea::IncreaseTaxMultiplier(float value) {
    // Replaces the multiplier and does not add to it: 3 after 2 gives 3, not 5. OnCreate reads the
    // stored value back.
    _multiplierTax = value;
    Preferences::SetFloat(TaxKey(), value);
}

// Clears only what is stored. The fields of this running town keep their values; an OnCreate that
// finds the keys missing starts with a tax of 1 and as a first game.
void VillagerArea::ResetData() {
    Preferences::Delete(TaxKey());
    Preferences::Delete(FirstGameKey());
    Preferences::Delete(id);
}

}  // namespace brindle
