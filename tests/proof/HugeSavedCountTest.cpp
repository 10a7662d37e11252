#include <chrono>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/proof/SaveFixture.hpp"

namespace brindle {
namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kSaveTextKey = "BrindleKiln";
constexpr std::string_view kServerCount = "AIServerCount";
// The late save's town keeps how many villagers it admitted as a plain preference under its area's id.
constexpr std::string_view kVillagerCount = "dd3464e6-ab93-4019-b572-04bb1723b9f1";
constexpr int kHuge = 2147483647;
// Far more than a busy machine adds to a launch, and far less than the counts took when they were looped
// over: that launch never ended. The test tells a hang, not a slow start.
constexpr double kMostExtraSeconds = 20;
constexpr std::string_view kLaunchScript = "wait 1\n";

double SecondsToPlay(const SaveFixture& save) {
    const Clock::time_point start = Clock::now();
    save.Play(std::string(kLaunchScript));
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Counts {
    const char* name;
    bool servers;
    bool villagers;
};

/// A damaged save can hold any count; the town re-creates no more servers or villagers than its content
/// allows, so the launch takes as long as the undamaged one.
TEST(HugeSavedCount, LaunchesAsTheUndamagedSaveDoes) {
    const SaveFixture undamaged;
    const double usual = SecondsToPlay(undamaged);
    const Counts cases[] = {{"servers", true, false}, {"villagers", false, true}, {"both", true, true}};
    for (const Counts& counts : cases) {
        const SaveFixture save;
        Json preferences = Json::parse(save.Read());
        if (counts.villagers) preferences[kVillagerCount] = kHuge;
        if (counts.servers) {
            Json text = Json::parse(preferences[kSaveTextKey].get<std::string>());
            text[kServerCount] = std::to_string(kHuge);
            preferences[kSaveTextKey] = text.dump();
        }
        save.Write(preferences.dump());
        EXPECT_LT(SecondsToPlay(save), usual + kMostExtraSeconds) << counts.name;
    }
}

}  // namespace
}  // namespace brindle
