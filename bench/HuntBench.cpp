#include <limits>

#include <benchmark/benchmark.h>

#include "bench/BenchGame.hpp"
#include "bench/FrameMeasure.hpp"
#include "engine/scene/Library.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/hunt/run/ZombieHuntManager.hpp"
#include "game/rewards/cards/RangerCardDatabase.hpp"
#include "game/rewards/cards/VehicleCardDatabase.hpp"

namespace brindle {
namespace {

/// Long enough for the whole wave and the boss to reach the vehicle.
constexpr double kClosingInSeconds = 20;
/// The most zombies that a wave brings.
constexpr int kLargestWave = 35;
constexpr std::string_view kHunt = "scenes/ZombieHunt.json";
constexpr std::string_view kHuntManager = R"("ZombieHuntManager": {)";

/// The game's files, with every wave of that many times the largest.
ContentFiles WithWaves(int times) {
    ContentFiles files = ReadGameFiles();
    std::string& hunt = files.at(std::string(kHunt));
    const int wave = kLargestWave * times;
    hunt.insert(hunt.find(kHuntManager) + kHuntManager.size(),
                fmt::format(R"("zombieSpawnCount": [{}, {}],)", wave, wave));
    return files;
}

/// The boss piece: the largest wave, `times` over, and the boss beat on the largest vehicle, every seat
/// fires, and nobody dies.
struct BossFight : BenchGame {
    explicit BossFight(int times) : BenchGame(WithWaves(times)) {
        Script(R"(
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
        Script(R"(
            tap HuntButton
            repeat 2
            include tests/playtests/shared/piece.play
            end)");
        for (RangerCardDatabase* ranger : rangers) ranger->rangerData.damage = 0;
        Script("tap Launch/Start");
        host.RunFor(kClosingInSeconds);
    }

    static ZombieHuntManager& Manager() { return *Scenes::FindFirst<ZombieHuntManager>(); }
};

/// One frame without drawing. The budget is 250 microseconds.
void BossFightFrame(benchmark::State& state) {
    BossFight fight(static_cast<int>(state.range(0)));
    MeasureFrames(state, fight.host, [&] { fight.host.RunFrames(); });
    state.counters["zombies"] = BossFight::Manager().AliveZombieCount();
}
BENCHMARK(BossFightFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

/// One frame with drawing, whose budget is 1500 microseconds of our own and 60 draw calls. GALLIUM_NOOP=1 in
/// the environment leaves the driver's work out.
void BossFightDrawnFrame(benchmark::State& state) {
    BossFight fight(static_cast<int>(state.range(0)));
    MeasureFrames(state, fight.host, [&] { RunAndDraw(fight.host); });
    state.counters["zombies"] = BossFight::Manager().AliveZombieCount();
}
BENCHMARK(BossFightDrawnFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brindle
