/*
 * Carries out what a bought offer promises. On being enabled, the base class listens to each offer
 * of its list, and a purchase then reaches the Upgrade of the subclass, which changes a machine,
 * the servers or the tax. Offers bought earlier are not replayed on enabling.
 */
#include "game/progression/offers/UpgradeControllers.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "game/foundation/stats/StatController.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"

namespace brindle {
void UpgradeController::OnEnable() {
    // Taken by reference, because the listener must sit on the very offer whose event the row
    // raises.
    for (UpgradePanelData& offer : Offers().PanelList) {
        ListenWhileEnabled(offer.OnUpgradedWithType, &UpgradeController::Upgrade);
    }
}

void ProductionMachineUpgradeController::Describe(Fields& fields) {
    fields.Required("productionMachine", productionMachine);
    fields.Required("productionMachineUpgrades", productionMachineUpgrades);
}

// The two kinds differ in the call they make, and both pass the offer's value as a factor: an
// income offer of 3 multiplies by 3. Other kinds change nothing here.
void ProductionMachineUpgradeController::Upgrade(const UpgradePanelData& offer) {
    if (offer.upgradeType == UpgradeType::Speed) {
        productionMachine->DecreaseSpeed(static_cast<float>(offer.multiplierValue),
                                         ModifierOperation::Multiply);
    } else if (offer.upgradeType == UpgradeType::Income) {
        Log::Info("Income{}", offer.multiplierValue);
        productionMachine->IncreaseIncome(offer.multiplierValue, ModifierOperation::Multiply, true);
    }
}

void SpawnServerUpgradeController::Describe(Fields& fields) {
    fields.Required("data", data);
}

void SpawnServerUpgradeController::Construct(ServingArea& servingArea) {
    _servingArea = &servingArea;
    // The limit is the length of the whole list, bought offers included, so seven offers allow
    // seven servers.
    servingArea.AllowAIServers(static_cast<int>(data->PanelList.size()));
}

// Which offer was bought makes no difference: each purchase brings one server from the list's own
// prefab.
void SpawnServerUpgradeController::Upgrade(const UpgradePanelData& /*offer*/) {
    _servingArea->SpawnAIServer(data->serverPrefab, /*spawnBoxEffect=*/true, /*savePersistent=*/true);
}

void TaxIncomeUpgradeController::Describe(Fields& fields) {
    fields.Required("taxUpgradeData", taxUpgradeData);
}

void TaxIncomeUpgradeController::Construct(VillagerArea& villagerArea) {
    _villagerArea = &villagerArea;
}

void TaxIncomeUpgradeController::Upgrade(const UpgradePanelData& offer) {
    _villagerArea->IncreaseTaxMultiplier(static_cast<float>(offer.multiplierValue));
}

void StatUpgradeController::Describe(Fields& fields) {
    fields.Required("statController", statController);
    fields.Required("statDefinition", statDefinition);
    fields.Required("statUpgradeData", statUpgradeData);
}

}  // namespace brindle
