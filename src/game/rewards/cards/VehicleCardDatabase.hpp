#pragma once

#include "engine/core/BigAmount.hpp"
#include "engine/scene/Template.hpp"
#include "game/rewards/cards/CardDatabase.hpp"

namespace brindle {

class SavedMembers;

struct VehicleCardData {
    bool isNew = true;
    bool isUnlock = false;
    int level = 0;
    int health = 0;
    /// Stars for the next upgrade.
    BigAmount cost;
    int armor = 0;
    /// Only shown: the vehicle's own slots decide how many rangers ride.
    int capacity = 0;

    void Describe(Fields& fields);
    void ListSaved(SavedMembers& members);
};

/// One vehicle's card. The garage changes the live record directly.
class VehicleCardDatabase final : public CardDatabase {
public:
    VehicleCardData vehicleData;
    /// In gems.
    int buyCost = 0;
    std::string vehicleName;
    Template vehicleObj;

    void Describe(Fields& fields) override;
    void Save() override;
    void Load() override;

    Sprite Icon() const override { return vehicleIcon; }
    bool IsUnlocked() const override { return vehicleData.isUnlock; }
    void SetUnlock() override { vehicleData.isUnlock = true; }
    void SetNew() { vehicleData.isNew = false; }

    // These bring the record in line with its level.
    void SetCost();
    void SetHealth() { vehicleData.health = baseHealth + baseHealthMultiplier * vehicleData.level; }
    void SetArmor() { vehicleData.armor = (BigAmount(vehicleData.armor) + vehicleData.level).ToInt(); }

private:
    VehicleCardData defaultVehicleData;
    Sprite vehicleIcon;
    int baseHealth = 0;
    /// Health added by each level.
    int baseHealthMultiplier = 0;
};

}  // namespace brindle
