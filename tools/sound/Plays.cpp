#include "tools/sound/Plays.hpp"

#include <sstream>

#include <fmt/core.h>

#include "engine/scene/Library.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"
#include "game/rewards/cards/RangerCardDatabase.hpp"
#include "game/rewards/cards/VehicleCardDatabase.hpp"
#include "host/headless/HeadlessHost.hpp"
#include "tools/playtest/Autoplay.hpp"
#include "tools/playtest/Driver.hpp"
#include "tools/playtest/TownStaging.hpp"

namespace brindle {
namespace {

/// As many servers as the last town's offers can buy, and more villagers than it has beds for.
constexpr int kMostServers = 22;
constexpr int kCrowd = 50;
constexpr double kBusySeconds = 90;
constexpr int kGarageLevel = 60;
constexpr int kLargestVehicle = 3;
constexpr int kLargestVehicleSeats = 6;
constexpr int kUnbreakable = 1'000'000'000;
/// Until about when the hunt opens, so that the stretch is all town.
constexpr double kPlayedTownSeconds = 240;

void Script(HeadlessHost& host, const std::string& commands) {
    std::istringstream script(commands);
    std::ostringstream answers;
    Driver(host, answers).Run(script);
}

void FirstMinutes(HeadlessHost& host) {
    Script(host, "include tests/playtests/shared/first-minutes.play");
}

/// A fresh installation played by touch as a sensible player plays it, at its own pace.
void PlayedFirstTown(HeadlessHost& host) {
    Autoplay(host, [] {}).PlayFor(kPlayedTownSeconds);
}

void BusyLateTown(HeadlessHost& host) {
    const int lastTown = Library::Load<SceneSettingsSO>("SceneSettings").LevelCount() - 1;
    // The wheel's last free spin of the day.
    Script(host, fmt::format(R"(
        preset
        town {}
        key 4899e0ae-189a-4fb7-bb74-0634c896bf5d 1
        end
        include tests/playtests/shared/veteran.play)",
                             lastTown));
    TownStaging::MakeTownBusy(kMostServers, kCrowd);
    host.RunFor(kBusySeconds);
    Script(host, R"(
        tap StoreButton
        tap-within 1 FreeChest/Claim
        include tests/playtests/shared/open-chest.play
        tap-within 2 Store/Close
        tap-within 2 WheelButton
        tap-within 1 Body/Turn
        wait 8)");
}

/// Every ranger and vehicle, strong enough to see the boss off, and the largest vehicle full.
void OpenTheGarage() {
    int seats = kLargestVehicleSeats;
    for (RangerCardDatabase* ranger : Library::LoadAll<RangerCardDatabase>("cards/rangers")) {
        ranger->SetUnlock();
        ranger->rangerData.isEquipped = seats-- > 0;
        ranger->rangerData.level = kGarageLevel;
        ranger->SetValues();
        ranger->Save();
    }
    for (VehicleCardDatabase* vehicle : Library::LoadAll<VehicleCardDatabase>("cards/vehicles")) {
        vehicle->SetUnlock();
        vehicle->vehicleData.level = kGarageLevel;
        vehicle->SetHealth();
        vehicle->Save();
    }
    // The largest vehicle, whose every seat is taken.
    BrindleSave::Save(kLargestVehicle, "SelectCountVehicle");
}

void BossFight(HeadlessHost& host) {
    Script(host, R"(
        preset
        key Area_Meadow_stageIndex 2
        key vehicle_position 144.6
        end
        include tests/playtests/shared/veteran.play)");
    OpenTheGarage();
    Script(host, R"(
        tap HuntButton
        repeat 2
        include tests/playtests/shared/piece.play
        end
        tap Launch/Start
        until 3 Rotten King)");
    // Nothing that the boss does ends the fight before every seat has fired at it.
    for (VehicleCardDatabase* vehicle : Library::LoadAll<VehicleCardDatabase>("cards/vehicles"))
        vehicle->vehicleData.health = kUnbreakable;
    Script(host, R"(
        until 120 Double loot
        wait 2
        tap-within 3 HuntResult/Card/Body/Claim
        wait 3)");
}

}  // namespace

const std::vector<SoundPlay>& SoundPlays() {
    static const std::vector<SoundPlay> plays{{"first-minutes", FirstMinutes},
                                              {"played-town", PlayedFirstTown},
                                              {"busy-town", BusyLateTown},
                                              {"boss-fight", BossFight}};
    return plays;
}

}  // namespace brindle
