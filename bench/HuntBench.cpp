#include <limits>

#include <benchmark/benchmark.h>

#include "bench/BenchGame.hpp"
#include "engine/scene/Library.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/hunt/run/ZombieHuntManager.hpp"
#include "game/rewards/cards/RangerCardDatabase.hpp"
#include "game/rewards/cards/VehicleCardDatabase.hpp"

namespace brindle {
namespace {

/// Long enough for the whole wave and the boss to reach the vehicle.
constexpr double kClosingInSeconds = 20;

/// One frame of the boss piece, without drawing: a whole wave beats on the largest vehicle, every seat fires,
/// and nobody dies. The budget is 250 microseconds and 60 draw calls.
void BossFightFrame(benchmark::State& state) {
    BenchGame game;
    game.Script(R"(
        preset
        key Area_Meadow_stageIndex 2
        key vehicle_position 144.6
        key SelectCountVehicle 3
        end
        include tests/playtests/shared/veteran.play)");
    const auto rangers = Library::LoadAll<RangerCardDatabase>("cards/rangers");
    for (RangerCardDatabase* ranger : rangers) ranger->SetUnlock();
    for (VehicleCardDatabase* vehicle : Library::LoadAll<VehicleCardDatabase>("cards/vehicles")) {
        vehicle->SetUnlock();
        vehicle->vehicleData.health = std::numeric_limits<int>::max();
    }
    game.Script(R"(
        tap HuntButton
        repeat 2
        include tests/playtests/shared/piece.play
        end)");
    for (RangerCardDatabase* ranger : rangers) ranger->rangerData.damage = 0;
    game.Script("tap Drawer/Start");
    game.host.RunFor(kClosingInSeconds);

    for ([[maybe_unused]] const auto frame : state) game.host.RunFrames();

    game.host.DrawFrame();
    state.counters["drawCalls"] = game.host.DrawFrame().drawCalls;
    state.counters["zombies"] = Scenes::FindFirst<ZombieHuntManager>()->AliveZombieCount();
}
BENCHMARK(BossFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace brindle
