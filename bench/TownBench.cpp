#include <benchmark/benchmark.h>

#include "bench/Allocations.hpp"
#include "bench/BenchGame.hpp"
#include "engine/scene/Library.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"
#include "tools/playtest/TownStaging.hpp"

namespace brindle {
namespace {

/// As many as the last town's offers can buy.
constexpr int kMostServers = 22;
constexpr int kCrowd = 50;
constexpr double kSettlingSeconds = 120;

/// One frame of the last town at its busiest, without drawing. The budget is 250 microseconds.
void BusiestTownFrame(benchmark::State& state) {
    BenchGame game;
    const int lastTown = Library::Load<SceneSettingsSO>("SceneSettings").LevelCount() - 1;
    game.Script(fmt::format("preset\ntown {}\nend\ninclude tests/playtests/shared/veteran.play", lastTown));
    TownStaging::MakeTownBusy(kMostServers, kCrowd);
    game.host.RunFor(kSettlingSeconds);

    const std::int64_t before = AllocationCount();
    for ([[maybe_unused]] const auto frame : state) game.host.RunFrames();
    const std::int64_t allocations = AllocationCount() - before;
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    game.host.DrawFrame();
    state.counters["drawCalls"] = game.host.DrawFrame().drawCalls;
}
BENCHMARK(BusiestTownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brindle
