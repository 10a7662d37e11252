/*
 * Gathers the cheats in one component, so that hotkeys and panel entries run the same code and
 * share the same time switch.
 */
#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

class LevelProgress;
class MapPanel;
class ResourceSO;
class SpinDataSO;
class Text;
class ZombieHuntUI;

/// The cheats for testing, and the hotkeys of some of them.
class Hack final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    // DebugOptions registers cheats through pointers to void methods without parameters, so one
    // that gains a parameter needs a lambda there.
    void SetMoney();
    void SetMoney2();
    void SetMoneyLittle();
    void SetCoin();
    void SetStar();
    void SetGem();
    void SetFuel();
    void SetSpin();
    /// Switches between that scale and 1.
    void SetTimeScale(int timeScale);

    void SpawnHouse();
    void AllUpgrade();
    void AllProductionMachineUpgrade();
    void NextLevel();
    // The debug panel passes 0 to 7.
    void SpecificLevel(int index);

    void OpenItemChest();
    void OpenRangerChest();
    void OpenVehicleChest();

private:
    // Describe lists these as required, and the cheats use them without a null check.
    ResourceSO* moneyResource = nullptr;
    ResourceSO* fuelResource = nullptr;
    ResourceSO* coinResource = nullptr;
    ResourceSO* starResource = nullptr;
    ResourceSO* gemResource = nullptr;
    Ref<Text> timescaleText;
    Ref<MapPanel> mapPanel;
    SpinDataSO* spinData = nullptr;
    Ref<ZombieHuntUI> zombieHuntUI;
    Ref<LevelProgress> levelProgress;

    // True while a requested scale is in force. It starts false, so the first call applies its
    // scale.
    bool _switch = false;
};

}  // namespace brindle
