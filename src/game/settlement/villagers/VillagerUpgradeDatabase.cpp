/*
 * Declares the fields of the upgrade tables and checks them. The checks matter to
 * VillagerUpgradeSo, whose lookups rely on the three level tables having entries.
 */
#include "game/settlement/villagers/VillagerUpgradeDatabase.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/visual/Model.hpp"

namespace brindle {
namespace {

template <class Entry>
void DescribeTable(Fields& fields, std::string_view name, std::vector<Entry>& table) {
    fields.Required(name, table);
    // An empty table would break the lookup, which falls back to the last entry.
    fields.Expect(!table.empty(), name, "at least one entry");
}

}  // namespace

void VillagerUpgradeHandler::Describe(Fields& fields) {
    fields.Required("incomeMultiplier", incomeMultiplier);
    fields.Required("moneyColor", moneyColor);
    fields.Required("material", material);
}

void VillagerUpgradeSpeedHandler::Describe(Fields& fields) {
    fields.Required("speed", speed);
}

void VillagerUpgradeTipHandler::Describe(Fields& fields) {
    fields.Required("tipPercentage", tipPercentage);
    fields.Required("tipMultiplier", tipMultiplier);
    // A percentage of 0 passes with any multiplier, while 20 with a multiplier of 0 is reported.
    fields.Expect(tipPercentage <= 0 || tipMultiplier > 0, "tipMultiplier",
                  "more than 0 where tips are given");
}

void VillagerUpgradeDatabase::Describe(Fields& fields) {
    DescribeTable(fields, "VillagerUpgradeDictionary", VillagerUpgradeDictionary);
    DescribeTable(fields, "VillagerSpeedUpgradeDictionary", VillagerSpeedUpgradeDictionary);
    DescribeTable(fields, "VillagerTipUpgradeDictionary", VillagerTipUpgradeDictionary);
    // May be left empty, as GetNextMapCost then answers with a zero amount.
    fields.Optional("MapNextCostDictionary", MapNextCostDictionary);
}

}  // namespace brindle
