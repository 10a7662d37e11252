/*
 * Reads a vehicle card's settings from its designer data and keeps the card's live record in the
 * save under its id. Load fills the record, falling back on the default record when nothing is
 * stored, and SetCost works out the next upgrade's price from the record's level.
 */
#include "game/rewards/cards/VehicleCardDatabase.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {

void VehicleCardData::Describe(Fields& fields) {
    fields.Optional("isNew", isNew);
    fields.Optional("isUnlock", isUnlock);
    fields.Optional("level", level);
    fields.Optional("health", health);
    fields.Optional("cost", cost);
    fields.Optional("armor", armor);
    fields.Optional("capacity", capacity);
}

void VehicleCardData::ListSaved(SavedMembers& members) {
    members.Add("isNew", isNew);
    members.Add("isUnlock", isUnlock);
    members.Add("level", level);
    members.Add("health", health);
    members.Add("cost", cost);
    members.Add("armor", armor);
    members.Add("capacity", capacity);
}

void VehicleCardDatabase::Describe(Fields& fields) {
    CardDatabase::Describe(fields);
    fields.Required("defaultVehicleData", defaultVehicleData);
    fields.Required("buyCost", buyCost);
    fields.Required("baseHealth", baseHealth);
    fields.Required("baseHealthMultiplier", baseHealthMultiplier);
    fields.Required("vehicleName", vehicleName);
    fields.Required("vehicleIcon", vehicleIcon);
    fields.Required("vehicleObj", vehicleObj);
}

void VehicleCardDatabase::Save() {
    BrindleSave::Save(vehicleData, id);
}

void VehicleCardDatabase::Load() {
    vehicleData = BrindleSave::Load(id, defaultVehicleData);
    // A stored level outside the range is pulled to its nearest end. The other stored figures stay
    // as they were read.
    vehicleData.level = std::clamp(vehicleData.level, 0, kHighestLevel);
}

void VehicleCardDatabase::SetCost() {
    // The division drops the remainder before the level counts: a base health of 100 gives 33, so
    // level 0 costs 66 and level 3 costs 165.
    const int starsPerLevel = baseHealth / 3;
    vehicleData.cost = (vehicleData.level + 2) * starsPerLevel;
}

}  // namespace brindle
