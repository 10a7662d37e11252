/*
 * Keeps a machine's flags, work time and prices as one record saved under the asset's id. Load
 * takes the designer's defaults when nothing is saved, and ResetData copies them back and saves at
 * once. The setters change only the record in memory, so a change lasts once Save has run.
 */
#include "game/settlement/machines/ProductionMachineData.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {

void MachineUpgradeData::Describe(Fields& fields) {
    // Income and Cost are not designer fields: they stay 0 in the defaults, and that zero Cost
    // makes ProductionMachine::Start price the machine.
    fields.Required("WorkTime", WorkTime);
}

void MachineUpgradeData::ListSaved(SavedMembers& members) {
    members.Add("WorkTime", WorkTime);
    members.Add("Income", Income);
    members.Add("Cost", Cost);
}

void MachinePersistentData::Describe(Fields& fields) {
    fields.Required("machineUpgradeData", machineUpgradeData);
    fields.Optional("isUnlock", isUnlock);
    fields.Optional("isUnlockIndicator", isUnlockIndicator);
}

void MachinePersistentData::ListSaved(SavedMembers& members) {
    members.Add("machineUpgradeData", machineUpgradeData);
    members.Add("isUnlock", isUnlock);
    members.Add("isUnlockIndicator", isUnlockIndicator);
    members.Add("isMax", isMax);
}

void ProductionMachineData::Describe(Fields& fields) {
    ResettableData::Describe(fields);
    fields.Required("defaultPersistentData", defaultPersistentData);
    fields.Required("eOrderType", eOrderType);
}

void ProductionMachineData::Save() {
    BrindleSave::Save(_persistentData, id);
}

void ProductionMachineData::Load() {
    _persistentData = BrindleSave::Load(id, defaultPersistentData);
}

void ProductionMachineData::ResetData() {
    _persistentData = defaultPersistentData;
    Save();
}

void ProductionMachineData::SetIsUnlocked(bool unlocked) {
    _persistentData.isUnlock = unlocked;
    // Raised after the flag is set, so listeners already see the machine as unlocked.
    if (unlocked) OnUnlock.Raise();
}

}  // namespace brindle
