/*
 * Keeps the town's current income, speed and tip levels and turns a level into its table entry.
 * The levels live in one struct that is saved, loaded and reset as a whole, while the tables are
 * read from a shared database asset. Callers read a level first and then pass it to the matching
 * lookup.
 */
#include "game/settlement/villagers/VillagerUpgradeSo.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {
namespace {

template <class Entry>
const Entry& EntryOrLast(const std::vector<Entry>& table, int level) {
    // In a table of 3, level 1 gives entry 1 and level 5 gives entry 2. A negative level also
    // gives the last entry. The table must not be empty, and the result refers into it.
    return level >= 0 && level < std::ssize(table) ? table[level] : table.back();
}

}  // namespace

void VillagerUpgradeListData::Describe(Fields& fields) {
    fields.Optional("levelOfDevelopment", levelOfDevelopment);
    fields.Optional("speedOfDevelopment", speedOfDevelopment);
    fields.Optional("tipOfDevelopment", tipOfDevelopment);
}

void VillagerUpgradeListData::ListSaved(SavedMembers& members) {
    members.Add("levelOfDevelopment", levelOfDevelopment);
    members.Add("speedOfDevelopment", speedOfDevelopment);
    members.Add("tipOfDevelopment", tipOfDevelopment);
}

void VillagerUpgradeSo::Describe(Fields& fields) {
    ResettableData::Describe(fields);
    fields.Required("villagerUpgradeDatabase", villagerUpgradeDatabase);
    fields.Optional("defaultVillagerUpgradeData", defaultVillagerUpgradeData);
    // The null check comes first because IsDone reads the database. Speed and tip defaults are not
    // checked here; beyond their tables they get the last entry.
    fields.Expect(!villagerUpgradeDatabase || !IsDone(defaultVillagerUpgradeData.levelOfDevelopment),
                  "defaultVillagerUpgradeData", "an income level that the income table has");
}

void VillagerUpgradeSo::Save() {
    // Stores the current levels, without the defaults, under the id that Load reads.
    BrindleSave::Save(_villagerUpgradeData, id);
}

void VillagerUpgradeSo::Load() {
    _villagerUpgradeData = BrindleSave::Load(id, defaultVillagerUpgradeData);
}

void VillagerUpgradeSo::Set(int& current, int level) const {
    // The current level decides, measured against the income table for speed and tip as well. With
    // 3 income entries, a current level of 1 can still change, but at 2 the call is ignored.
    if (!IsDone(current + 1)) current = level;
}

const VillagerUpgradeHandler& VillagerUpgradeSo::GetVillagerUpgradeHandler(int level) const {
    return EntryOrLast(villagerUpgradeDatabase->VillagerUpgradeDictionary, level);
}

const VillagerUpgradeSpeedHandler& VillagerUpgradeSo::GetVillagerUpgradeSpeedHandler(int level) const {
    return EntryOrLast(villagerUpgradeDatabase->VillagerSpeedUpgradeDictionary, level);
}

const VillagerUpgradeTipHandler& VillagerUpgradeSo::GetVillagerUpgradeTipHandler(int level) const {
    return EntryOrLast(villagerUpgradeDatabase->VillagerTipUpgradeDictionary, level);
}

BigAmount VillagerUpgradeSo::GetNextMapCost(int level) const {
    const std::vector<BigAmount>& costs = villagerUpgradeDatabase->MapNextCostDictionary;
    // This table is optional, so the empty case is caught before EntryOrLast would reach for a
    // last entry. With 3 prices, index 4 costs the third.
    return costs.empty() ? BigAmount() : EntryOrLast(costs, level);
}

}  // namespace brindle
