#pragma once

#include "game/rewards/cards/VehicleCardDatabase.hpp"

namespace brindle {

/// One level more on the vehicle's record, with what that level brings. Buying a vehicle is its first level.
void RaiseVehicleLevel(VehicleCardDatabase& card);

/// The record as buying the vehicle would leave it; the card itself keeps its own.
VehicleCardData RecordOnceBought(VehicleCardDatabase& card);

}  // namespace brindle
