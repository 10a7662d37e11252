#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/Preferences.hpp"
#include "tests/proof/SaveFixture.hpp"

namespace brindle {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr std::string_view kMoneyId = "5b0f6c1e-83a4-4d27-9c55-1e7a2f40b9d3";
/// The fixture's town and money; a fresh game has ten.
constexpr int kLateTown = 4;
constexpr double kLateMoney = 2.15e12;
/// Of the wall's time, for the launch and four seconds of play: far more than a busy machine takes, and far
/// less than a launch that loops over a damaged count, which never ends. The test tells a hang, not a slow
/// start.
constexpr double kMostSeconds = 20;

constexpr std::string_view kBackupUsed = "went back to the copy saved before it";
constexpr std::string_view kStartedAfresh = "a new game has begun";

/// The fixture's preferences as JSON, changed by `edit`, as text.
std::string Edited(const std::string& original, const std::function<void(Json&, Json&)>& edit) {
    Json preferences = Json::parse(original);
    Json save = Json::parse(preferences["BrindleKiln"].get<std::string>());
    edit(preferences, save);
    preferences["BrindleKiln"] = save.dump();
    return preferences.dump(2);
}

/// Lays out a damaged folder; the fixture is already its current file.
struct Case {
    const char* name;
    std::function<void(const SaveFixture&, const std::string& late)> damage;
    bool keepsTheLateSave;
    std::string_view told;
};

const SaveFixture* Backed(const SaveFixture& save, const std::string& late) {
    std::ofstream(save.Folder() / "preferences.previous.json", std::ios::binary) << late;
    return &save;
}

const Case kCases[] = {
    {"cut in half",
     [](auto& save, auto& late) { Backed(save, late)->Write(late.substr(0, late.size() / 2)); }, true,
     kBackupUsed},
    {"a byte flipped in its frame",
     [](auto& save, auto& late) {
         std::string text = late;
         text[late.find(':')] ^= 1;
         Backed(save, late)->Write(text);
     },
     true, kBackupUsed},
    {"replaced by a list", [](auto& save, auto& late) { Backed(save, late)->Write("[]"); }, true,
     kBackupUsed},
    {"a byte changed in a key's name",
     [](auto& save, auto& late) {
         std::string text = Preferences::SignedText(late);
         text[text.find(kMoneyId) + 3] ^= 1;
         Backed(save, late)->Write(text);
     },
     true, kBackupUsed},
    {"money that is no number",
     [](auto& save, auto& late) {
         Backed(save, late)->Write(Edited(late, [](Json&, Json& values) {
             values[kMoneyId] = R"({"Mantissa": "NaN", "Exponent": 12})";
         }));
     },
     true, kBackupUsed},
    {"money below zero",
     [](auto& save, auto& late) {
         Backed(save, late)->Write(Edited(late, [](Json&, Json& values) {
             values[kMoneyId] = R"({"Mantissa": -5.0, "Exponent": 3})";
         }));
     },
     true, kBackupUsed},
    {"missing", [](auto& save, auto& late) { fs::remove(Backed(save, late)->Preferences()); }, true,
     kBackupUsed},
    {"a link to nothing",
     [](auto& save, auto& late) {
         fs::remove(Backed(save, late)->Preferences());
         fs::create_symlink(save.Folder() / "gone.json", save.Preferences());
     },
     true, kBackupUsed},
    {"in no town",
     [](auto& save, auto& late) {
         Backed(save, late)->Write(Edited(late, [](Json& preferences, Json&) { preferences["Level"] = 99; }));
     },
     true, kBackupUsed},
    {"its town written twice",
     [](auto& save, auto& late) { Backed(save, late)->Write("{\n  \"Level\": 0," + late.substr(1)); }, true,
     kBackupUsed},
    {"a folder for the previous copy",
     [](auto& save, auto&) { fs::create_directory(save.Folder() / "preferences.previous.json"); }, true, ""},
    {"a folder for the next copy",
     [](auto& save, auto&) { fs::create_directory(save.Folder() / "preferences.new"); }, true, ""},
    {"unreadable with no copy before it", [](auto& save, auto&) { save.Write("garbage"); }, false,
     kStartedAfresh},
    {"whole", [](auto&, auto&) {}, true, ""},
};

double Money(const Json& preferences) {
    const Json save = Json::parse(preferences["BrindleKiln"].get<std::string>());
    const Json money = Json::parse(save[std::string(kMoneyId)].get<std::string>());
    return money["Mantissa"].get<double>() * std::pow(10, money["Exponent"].get<int>());
}

}  // namespace

// Each folder is started and played briefly: the game goes on from the best copy it can read, says so once,
// and from then on saves as usual.
TEST(DamagedFolders, KeepTheBestReadableCopyAndTellThePlayer) {
    for (const Case& damaged : kCases) {
        SCOPED_TRACE(damaged.name);
        const SaveFixture save;
        const std::string late = save.Read();
        damaged.damage(save, late);

        std::string script = "wait 4\n";
        script +=
            damaged.told.empty() ? "expect-no Your save\n" : "expect " + std::string(damaged.told) + "\n";
        const auto start = std::chrono::steady_clock::now();
        ASSERT_NO_THROW(save.Play(script));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  kMostSeconds);

        const Json current = Json::parse(save.Read());
        if (damaged.keepsTheLateSave) {
            EXPECT_EQ(current["Level"], kLateTown);
            EXPECT_GE(Money(current), kLateMoney);
        } else {
            EXPECT_LT(Money(current), kLateMoney);
        }
        // The next write has somewhere to go, and the copy before it is a copy.
        const fs::path previous = save.Folder() / "preferences.previous.json";
        EXPECT_TRUE(fs::is_regular_file(previous));
        if (damaged.keepsTheLateSave) EXPECT_GE(Money(Json::parse(std::ifstream(previous))), kLateMoney);
    }
}

}  // namespace brindle
