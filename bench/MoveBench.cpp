#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/BenchGame.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {
namespace {

/// After the town is in: its splash leaves and its first villagers come.
constexpr double kArrivalSeconds = 5;

/// One frame, drawn, with whatever input comes before it, in milliseconds.
double FrameMilliseconds(BenchGame& game, const std::function<void()>& input = {}) {
    const auto start = std::chrono::steady_clock::now();
    if (input) input();
    game.host.RunFrames();
    game.host.DrawFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Each iteration moves on to the next town, from the tap until the new town has settled. What counts is the
/// longest frame on the way, which a player would see as a stall.
void MoveToNextTown(benchmark::State& state) {
    BenchGame game;
    game.Script("include tests/playtests/shared/veteran.play");
    // A player has seen the town drawn before moving on.
    game.host.DrawFrame();
    double longest = 0;
    for ([[maybe_unused]] const auto move : state) {
        const auto tap = [] { Scenes::FindFirst<SceneBootstrapper>()->NewLevel(); };
        longest = std::max(longest, FrameMilliseconds(game, tap));
        while (!SceneBootstrapper::IsGameplayLoaded()) longest = std::max(longest, FrameMilliseconds(game));
        const double arrived = game.host.Elapsed() + kArrivalSeconds;
        while (game.host.Elapsed() < arrived) longest = std::max(longest, FrameMilliseconds(game));
    }
    state.counters["longestFrameMs"] = longest;
}
BENCHMARK(MoveToNextTown)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindle
