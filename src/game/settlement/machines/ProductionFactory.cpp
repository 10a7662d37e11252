/*
 * Sets the lock marker and the machine's collider from two saved flags, at the start and again
 * when the machine raises OnUnlock.
 */
#include "game/settlement/machines/ProductionFactory.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/Designer.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"

namespace brindle {

void ProductionFactory::Describe(Fields& fields) {
    fields.Required("productionMachine", productionMachine);
    fields.Required("indicator", indicator);
    fields.Optional("onUnlocked", onUnlocked);
}

void ProductionFactory::Start() {
    ControlIndicator();
    productionMachine->OnUnlock.Add(*this, [this] {
        ControlIndicator();
        onUnlocked.Raise();
    });
}

void ProductionFactory::ControlIndicator() {
    const ProductionMachineData& data = productionMachine->GetProductionMachineData();
    // Once unlocked, an offered machine loses its marker but keeps its collider, so it can still
    // be tapped for upgrades.
    indicator->SetActive(data.IsUnlockedIndicator() && !data.IsUnlocked());
    productionMachine->Self().Get<Collider>().SetEnabled(data.IsUnlockedIndicator());
}

}  // namespace brindle
