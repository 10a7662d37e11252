#include "game/settlement/population/VillagerArea.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/foundation/currencies/ResourceSoHandler.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/IFeedbackPlayer.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/settlement/houses/House.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "game/settlement/workshops/Workshop.hpp"

namespace brindle {
namespace {

constexpr int kFirstNewcomers = 2;

}  // namespace

void VillagerArea::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("villager", villager);
    fields.Required("spawnPoints", spawnPoints);
    fields.Optional("workShops", workShops);
    fields.Required("houseObjectsPoses", houseObjectsPoses);
}

void VillagerArea::Construct(ServingArea& servingArea, VillagerUpgradeSo& villagerUpgradeSo,
                             PoolManager& poolManager, ResourceSoHandler& resourceSoHandler,
                             IFeedbackPlayer& feedbackPlayer) {
    _town = {&servingArea, this, &villagerUpgradeSo, &poolManager, &feedbackPlayer};
    _coin = resourceSoHandler.coinResourceSo;
}

void VillagerArea::OnCreate() {
    _multiplierTax = Preferences::GetFloat(TaxKey(), 1);
}

void VillagerArea::OnEnable() {
    ListenWhileEnabled(SceneBootstrapper::OnResetData, &VillagerArea::ResetData);
}

void VillagerArea::Start() {
    for (int left = kFirstNewcomers; left > 0; --left) SpawnHuman(true);
}

void VillagerArea::SpawnHuman(bool isNewcomer) {
    House& house = *houseObjectsPoses.at(_villagers.size() % houseObjectsPoses.size());
    const Vec3 position = isNewcomer ? spawnPoints->Position() : house.GetDoor();
    Villager& spawned = villager.Instantiate(position, kNoRotation, spawnPoints.Get());
    spawned.Init(_town, house);
    spawned.SetEnabled(true);
    _villagers.emplace_back(&spawned);
}

Workshop* VillagerArea::GetAvailableActiveWorkshop() {
    if (_activeWorkshops.empty()) _activeWorkshops = workShops;
    if (_activeWorkshops.empty()) return nullptr;
    Workshop* next = _activeWorkshops.back().Get();
    _activeWorkshops.pop_back();
    return next;
}

void VillagerArea::CoinAdd(Vec3 /*villagerPos*/, int /*value*/) {
    _coin->Increase(_multiplierTax);
}

void VillagerArea::IncreaseTaxMultiplier(float value) {
    _multiplierTax = value;
    Preferences::SetFloat(TaxKey(), value);
}

void VillagerArea::ResetData() {
    Preferences::Delete(TaxKey());
}

}  // namespace brindle
