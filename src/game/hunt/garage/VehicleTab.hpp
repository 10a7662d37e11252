#pragma once

#include <vector>

#include "game/hunt/garage/CardDetailsPanel.hpp"

namespace brindle {

class ZombieHuntProgress;

/// Pages through the vehicles, to buy one with gems, upgrade it with stars and select it for the road. A
/// locked vehicle can only be bought.
class VehicleTab final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Construct(ResourceSoHandler& resourceSoHandler);
    void OnEnable() override;
    void Start() override;

    /// Turns to the vehicle that is saved as selected, and a moment later has it spawned.
    void InitVehicle();

private:
    VehicleCardDatabase& Shown() const { return *vehicleContainerDatabases[_count]; }
    void Increase() { TurnTo(_count + 1); }
    void Decrease() { TurnTo(_count - 1); }
    void TurnTo(int index);
    void SetContainer() const;
    void OpenRangerDetailPanel();
    void Upgrade();
    void DoUpgrade();
    void UnlockVehicle();
    void SetEquip();
    void SpawnSelected() const;

    std::vector<VehicleCardDatabase*> vehicleContainerDatabases;
    Ref<Text> vehicleName;
    Ref<Image> vehicleImage;
    Ref<Button> openVehicleDetailsPanelBtn;
    /// Opens the details of a locked vehicle, whose Details button gives way to its Buy button.
    Ref<Button> lockedDetailsButton;
    Ref<VehicleDetailsPanel> vehicleDetailsPanel;
    Ref<Object> lockObj;
    Ref<Object> newObj;
    /// Shown on the selected vehicle.
    Ref<Object> tickObj;
    Ref<Object> redDot;
    Ref<Button> buyButton;
    Ref<Text> buyCostText;
    /// The open button's face for the selected vehicle, and for the others.
    Sprite selectUp;
    Sprite unSelectUp;
    Ref<ZombieHuntProgress> zombieHuntProgress;

    ResourceSO* _star = nullptr;
    ResourceSO* _gem = nullptr;
    int _count = 0;
    int _selectCountVehicle = 0;
};

}  // namespace brindle
