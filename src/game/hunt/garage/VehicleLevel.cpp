#include "game/hunt/garage/VehicleLevel.hpp"

namespace brindle {

void RaiseVehicleLevel(VehicleCardDatabase& card) {
    ++card.vehicleData.level;
    card.SetCost();
    card.SetHealth();
    card.SetArmor();
}

// The card's own rules work on its live record, so they are run on it and the record is put back.
VehicleCardData RecordOnceBought(VehicleCardDatabase& card) {
    const VehicleCardData record = card.vehicleData;
    RaiseVehicleLevel(card);
    const VehicleCardData bought = card.vehicleData;
    card.vehicleData = record;
    return bought;
}

}  // namespace brindle
