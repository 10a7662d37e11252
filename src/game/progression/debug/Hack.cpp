/*
 * Carries out the cheats, whether they come from the hotkeys polled in Update or from the entries
 * that DebugOptions adds. Some change a resource directly; others raise game events or call the
 * map, reward and hunt objects, so the game's usual code does the work. The setters for resources
 * and spins add to what is there rather than replace it.
 */
#include "game/progression/debug/Hack.hpp"

#include <fmt/format.h>

#include "engine/core/Clock.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/hunt/screens/ZombieHuntUI.hpp"
#include "game/progression/map/MapPanel.hpp"
#include "game/rewards/progress/LevelProgress.hpp"
#include "game/rewards/wheel/SpinDataSO.hpp"
#include "game/settlement/machines/ProductionMachine.hpp"
#include "game/settlement/serving/ServingArea.hpp"

namespace brindle {
namespace {

// A double holds whole numbers exactly up to 2^53, so this and the next amount lose nothing,
// though the next would not fit in a 32-bit int.
constexpr double kFortune = 2'147'483'647;
constexpr double kGreatFortune = 2'147'483'648'000;
constexpr double kPocketMoney = 100;
constexpr double kCheatStars = 5000;
constexpr double kCheatGems = 5000;
constexpr double kCheatFuel = 100;
constexpr int kCheatSpins = 10;
constexpr int kHotkeyTimeScale = 3;

}  // namespace

void Hack::Describe(Fields& fields) {
    fields.Required("moneyResource", moneyResource);
    fields.Required("fuelResource", fuelResource);
    fields.Required("coinResource", coinResource);
    fields.Required("starResource", starResource);
    fields.Required("gemResource", gemResource);
    fields.Required("timescaleText", timescaleText);
    fields.Required("mapPanel", mapPanel);
    fields.Required("spinData", spinData);
    fields.Required("zombieHuntUI", zombieHuntUI);
    fields.Required("levelProgress", levelProgress);
}

void Hack::Update() {
    // The keys are tested independently, without else, so several pressed in one frame all take
    // effect.
    if (Input::KeyWentDown('F')) SetFuel();
    if (Input::KeyWentDown('M')) SetMoney();
    if (Input::KeyWentDown('L')) SetMoneyLittle();
    if (Input::KeyWentDown('T')) SetTimeScale(kHotkeyTimeScale);
    if (Input::KeyWentDown('C')) SetCoin();
    if (Input::KeyWentDown('S')) SetStar();
    if (Input::KeyWentDown('G')) SetGem();
    if (Input::KeyWentDown('N')) NextLevel();
}

void Hack::SetMoney() {
    moneyResource->Increase(kFortune);
}

void Hack::SetMoney2() {
    moneyResource->Increase(kGreatFortune);
}

void Hack::SetMoneyLittle() {
    moneyResource->Increase(kPocketMoney);
}

void Hack::SetCoin() {
    coinResource->Increase(kFortune);
}

void Hack::SetStar() {
    starResource->Increase(kCheatStars);
}

void Hack::SetGem() {
    gemResource->Increase(kCheatGems);
}

void Hack::SetFuel() {
    fuelResource->Increase(kCheatFuel);
}

void Hack::SetSpin() {
    // There is only a setter for the count, used here with the current count plus 10, so 3 free
    // spins become 13.
    spinData->SetFreeCount(spinData->FreeCount() + kCheatSpins);
}

void Hack::SetTimeScale(int timeScale) {
    // The hotkey and the panel share this switch. After the hotkey has set 3, the panel's call
    // with 5 goes back to 1, and only the call after that applies its own scale.
    _switch = !_switch;
    Clock::SetTimeScale(_switch ? static_cast<float>(timeScale) : 1);
    // Shows the scale read back from the clock rather than the one asked for.
    timescaleText->SetText(fmt::format("Timescale = {}", Clock::TimeScale()));
}

void Hack::SpawnHouse() {
    GameEvents::OnSpawnHouseHack.Raise();
}

void Hack::AllUpgrade() {
    // The money goes in before the event, so its listeners find the new amount.
    SetMoney();
    GameEvents::OnAllUpgradeHack.Raise();
}

void Hack::AllProductionMachineUpgrade() {
    const ServingArea* area = mapPanel->GetServingAreaHack();
    // Without a serving area nothing is changed and the event is not raised.
    if (!area) return;
    for (const Ref<ProductionMachine>& machine : area->AllProductionMachines()) {
        machine->GetProductionMachineData().SetIsMax(true);
    }
    // Raised once, after the loop, because MapPanel answers it by checking whether everything is
    // at its maximum.
    GameEvents::OnLevelUpControl.Raise();
}

void Hack::NextLevel() {
    // Goes past the button, and so past the conditions that MapPanel puts on it.
    mapPanel->NextLevel();
}

void Hack::SpecificLevel(int index) {
    mapPanel->SpecificLevel(index);
}

void Hack::OpenItemChest() {
    levelProgress->GivePrizeFinal();
}

void Hack::OpenRangerChest() {
    zombieHuntUI->SpawnChestHack(ChestRewardType::Ranger);
}

void Hack::OpenVehicleChest() {
    zombieHuntUI->SpawnChestHack(ChestRewardType::Vehicle);
}

}  // namespace brindle
