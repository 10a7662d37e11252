#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "bench/BenchGame.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/foundation/save/DataManager.hpp"

namespace brindle {
namespace {

/// Five towns in, with gear, cards and a hunt under way: as large as a save gets in play.
constexpr std::string_view kLateSave = "tests/fixtures/late-save/preferences.json";
/// Past the splash, with the town at work.
constexpr double kSettleSeconds = 6;

/// Each iteration is one write of a changed save to files, as the desktop makes it while the player plays:
/// every value stored, the text composed, written, synced and renamed into place.
void WriteWhatChanged(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brindle-save-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(kLateSave, folder / "preferences.json");
    {
        const LogCapture quiet([](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) Log::Print(level, line);
        });
        Content content(ReadGameFiles());
        HeadlessHost host(content, GameTypes());
        host.UseFolder(folder.string());
        host.Launch(kFirstScene);
        host.RunFor(kSettleSeconds);
        DataManager& manager = *Scenes::FindFirst<DataManager>();
        for ([[maybe_unused]] const auto write : state) {
            // A frame between, so that there is something new to write; only the write counts.
            state.PauseTiming();
            host.RunFrames();
            state.ResumeTiming();
            manager.Save();
        }
        state.counters["bytes"] =
            static_cast<double>(std::filesystem::file_size(folder / "preferences.json"));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(WriteWhatChanged)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brindle
