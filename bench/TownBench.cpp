#include <iostream>
#include <sstream>

#include <benchmark/benchmark.h>

#include "engine/core/Log.hpp"
#include "engine/scene/Library.hpp"
#include "game/app/Game.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"
#include "host/headless/HeadlessHost.hpp"
#include "host/native/GameFiles.hpp"
#include "tools/playtest/Driver.hpp"
#include "tools/playtest/TownStaging.hpp"

namespace brindle {
namespace {

/// As many as the last town's offers can buy.
constexpr int kMostServers = 22;
constexpr int kCrowd = 50;
constexpr double kSettlingSeconds = 120;

/// One frame of the last town at its busiest, without drawing. The budget is 250 microseconds.
void BusiestTownFrame(benchmark::State& state) {
    const LogCapture quiet([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) Log::Print(level, line);
    });
    Content content(ReadGameFiles());
    HeadlessHost host(content, GameTypes());
    host.Launch(kFirstScene);
    const int lastTown = Library::Load<SceneSettingsSO>("SceneSettings").LevelCount() - 1;
    std::istringstream script(
        fmt::format("preset\ntown {}\nend\ninclude tests/playtests/shared/veteran.play", lastTown));
    Driver(host, std::cout).Run(script);
    TownStaging::MakeTownBusy(kMostServers, kCrowd);
    host.RunFor(kSettlingSeconds);

    for ([[maybe_unused]] const auto frame : state) host.RunFrames();
}
BENCHMARK(BusiestTownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brindle
