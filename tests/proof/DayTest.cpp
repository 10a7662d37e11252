#include <cstdlib>
#include <fstream>
#include <map>

#include "game/progression/map/MapPanel.hpp"
#include "tests/support/Town.hpp"
#include "tools/playtest/Answers.hpp"

namespace brindle {
namespace {

// `./dev test` plays a few hours; BRINDLE_DAY_HOURS=24 plays the long form.
constexpr int kHoursInTests = 4;
// Twelve moves in a day, so that the long form comes round to the first towns again.
constexpr int kHoursInEachTown = 2;
constexpr double kTownSecondsEachHour = 55 * 60;
// Room for villagers on the way, and for pools that grew for a busier town and keep what they made.
constexpr int kObjectSlack = 150;
constexpr double kMemorySlack = 1.1;

int Hours() {
    const char* hours = std::getenv("BRINDLE_DAY_HOURS");
    return hours ? std::atoi(hours) : kHoursInTests;
}

/// The resident memory of this process, in kilobytes.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + line.find_first_of("0123456789"));
    }
    return 0;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The sanitizer holds freed memory back on purpose, so only the objects are counted.
constexpr bool kCountsMemory = false;
#else
constexpr bool kCountsMemory = true;
#endif
#else
constexpr bool kCountsMemory = true;
#endif

/// A busy town played by the hour: most of each hour in the town, a run down the road, and every few hours
/// a move to the next town, which starts the busy-making over.
class Day : public Town {
protected:
    void PlayAnHour(int hour) {
        if (hour > 0 && hour % kHoursInEachTown == 0) {
            The<MapPanel>().NextLevel();
            RunPastSplash();
            MakeTownBusy(5, 8);
        }
        RunFor(kTownSecondsEachHour);
        Script("tap HuntButton\ntap-within 2 Launch/Start\nwait 40\ntap-within 5 Hunt/TownButton\nwait 5\n");
    }
};

TEST_F(Day, ObjectsAndMemoryLevelOff) {
    PresetCurrency("Fuel", 1000);
    Enter(0);
    MakeTownBusy(5, 8);

    // A town's first hour sets the bar for its objects on this visit and the next. Memory that the busiest
    // town so far needed stays with the process, so it is held to the most that any earlier hour used.
    std::map<std::string, int> objectBars;
    long mostMemory = 0;
    for (int hour = 0; hour < Hours(); ++hour) {
        const bool isFirstInTown = hour % kHoursInEachTown == 0;
        PlayAnHour(hour);
        const std::string town = Scenes::Active().Name();
        const int objects = ObjectCount();
        const long memory = ResidentKilobytes();
        std::cout << fmt::format("hour {}, {}: {} objects, {} kB\n", hour + 1, town, objects, memory);
        const auto [bar, isNew] = objectBars.try_emplace(town, objects);
        if (!isNew && !isFirstInTown) {
            EXPECT_LT(objects, bar->second + kObjectSlack) << "in hour " << hour + 1;
            if (kCountsMemory) EXPECT_LT(memory, mostMemory * kMemorySlack) << "in hour " << hour + 1;
        }
        mostMemory = std::max(mostMemory, memory);
    }
}

}  // namespace
}  // namespace brindle
