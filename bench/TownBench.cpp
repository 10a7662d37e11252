#include <regex>

#include <benchmark/benchmark.h>

#include "bench/BenchGame.hpp"
#include "bench/FrameMeasure.hpp"
#include "engine/scene/Library.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/foundation/camera/CameraMovement.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/serving/ServingArea.hpp"
#include "tools/playtest/TownStaging.hpp"

namespace brindle {
namespace {

/// As many as the last town's offers can buy.
constexpr int kMostServers = 22;
/// More than the last town has beds for.
constexpr int kCrowd = 50;
constexpr double kSettlingSeconds = 120;
/// More than any zoom range, in a frame's worth of pinching.
constexpr float kFarthestZoom = 1e6F;
constexpr std::string_view kHouses = "town/houses.json";

/// The game's files, with that many times the beds in every house.
ContentFiles WithBeds(int times) {
    ContentFiles files = ReadGameFiles();
    std::string& houses = files.at(std::string(kHouses));
    const std::regex capacity(R"("capacity": (\d+))");
    std::string widened;
    auto start = houses.cbegin();
    for (std::sregex_iterator found(houses.cbegin(), houses.cend(), capacity), end; found != end; ++found) {
        widened.append(start, (*found)[0].first);
        widened += fmt::format(R"("capacity": {})", std::stoi((*found)[1]) * times);
        start = (*found)[0].second;
    }
    houses = widened.append(start, houses.cend());
    return files;
}

/// The last town at its busiest, settled: every machine and workshop at work, all its servers, and a villager
/// in every bed; with `times` as many servers and beds as play can buy.
struct BusiestTown : BenchGame {
    explicit BusiestTown(int times) : BenchGame(WithBeds(times)) {
        const int lastTown = Library::Load<SceneSettingsSO>("SceneSettings").LevelCount() - 1;
        Script(fmt::format("preset\ntown {}\nend\ninclude tests/playtests/shared/veteran.play", lastTown));
        TownStaging::MakeTownBusy(kMostServers * times, kCrowd * times);
        host.RunFor(kSettlingSeconds);
    }

    void Count(benchmark::State& state) const {
        state.counters["villagers"] = Scenes::FindFirst<VillagerArea>()->GetVillagerCount();
        state.counters["servers"] = static_cast<double>(Scenes::FindFirst<ServingArea>()->Servers().size());
    }
};

/// One frame without drawing. The budget is 250 microseconds.
void BusiestTownFrame(benchmark::State& state) {
    BusiestTown town(static_cast<int>(state.range(0)));
    MeasureFrames(state, town.host, [&] { town.host.RunFrames(); });
    town.Count(state);
}
BENCHMARK(BusiestTownFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

/// One frame with drawing, whose budget is 1500 microseconds of our own, 60 draw calls and 150,000 triangles.
/// GALLIUM_NOOP=1 in the environment leaves the driver's work out.
void BusiestTownDrawnFrame(benchmark::State& state) {
    BusiestTown town(static_cast<int>(state.range(0)));
    MeasureFrames(state, town.host, [&] { RunAndDraw(town.host); });
    town.Count(state);
}
BENCHMARK(BusiestTownDrawnFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

/// The same, with the camera as far out as a pinch takes it, where the most of the town is in view.
void BusiestTownZoomedOut(benchmark::State& state) {
    BusiestTown town(1);
    Scenes::FindFirst<CameraMovement>()->CameraZoom(-kFarthestZoom);
    MeasureFrames(state, town.host, [&] { RunAndDraw(town.host); });
    town.Count(state);
}
BENCHMARK(BusiestTownZoomedOut)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brindle
