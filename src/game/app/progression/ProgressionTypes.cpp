#include "engine/scene/TypeRegistry.hpp"
#include "game/app/TypeLists.hpp"
#include "game/progression/offers/UpgradeCollection.hpp"
#include "game/progression/offers/UpgradeControllers.hpp"
#include "game/progression/offers/UpgradePanel.hpp"

namespace brindle {

void AddProgressionTypes(TypeRegistry& types) {
    // Offers
    types.Add<LevelUpgradeDatabase>();
    types.Add<ProductionMachineUpgradeController>();
    types.Add<SpawnServerUpgradeController>();
    types.Add<SpawnServerUpgradeData>();
    types.Add<StatUpgradeController>();
    types.Add<StatUpgradeDataSO>();
    types.Add<TaxIncomeUpgradeController>();
    types.Add<TaxUpgradeData>();
    types.Add<UpgradeAdContainer>();
    types.Add<UpgradeCollection>();
    types.Add<UpgradeContainer>();
    types.Add<UpgradeItemDatabase>();
    types.Add<UpgradePanel>();

    // The map

    // Quests, the tutorial and the story

    // Debug options
}

}  // namespace brindle
