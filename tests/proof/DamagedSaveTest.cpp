#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/proof/SaveFixture.hpp"

namespace brindle {
namespace {

using Json = nlohmann::ordered_json;
using Dice = std::mt19937_64;

constexpr std::string_view kSaveText = "BrindleKiln";
// `./dev test` plays a few; BRINDLE_DAMAGED_SAVES=10000 plays the long form.
constexpr int kDamagedSavesInTests = 24;
constexpr int kMostFlippedBytes = 4;
// Past the splash, then a few random taps on whatever the damaged save opened.
constexpr std::string_view kScript = "wait 4\nmonkey 4\n";

// Values of every wrong kind: other types, numbers that are not finite or do not fit, negative counts,
// levels and indexes, texts that are no JSON at all.
const std::vector<std::string> kBadValues{R"("NaN")",
                                          R"("Infinity")",
                                          R"("-Infinity")",
                                          "-1",
                                          "-2147483648",
                                          "2147483648",
                                          "1e308",
                                          "-1e308",
                                          "99999999999999999999999",
                                          "0.5",
                                          R"("text")",
                                          "[]",
                                          "{}",
                                          "null",
                                          "true",
                                          "",
                                          "{",
                                          R"({"Mantissa": 1})",
                                          R"({"Mantissa": "NaN", "Exponent": 99999})",
                                          R"({"Mantissa": -5, "Exponent": 3})",
                                          R"("0001-01-01T00:00:00")",
                                          R"("9999-12-31T23:59:59Z")"};

int DamagedSaves() {
    const char* count = std::getenv("BRINDLE_DAMAGED_SAVES");
    return count ? std::atoi(count) : kDamagedSavesInTests;
}

template <class List>
const auto& AnyOf(const List& list, Dice& dice) {
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(dice)];
}

/// A bad value in place of the value, or of one of its members or elements.
std::string DamageValue(const std::string& value, Dice& dice) {
    Json parsed = Json::parse(value, nullptr, false);
    if (!parsed.is_structured() || parsed.empty() || dice() % 4 == 0) return AnyOf(kBadValues, dice);
    auto member = parsed.begin();
    std::advance(member, static_cast<long>(dice() % parsed.size()));
    const Json bad = Json::parse(AnyOf(kBadValues, dice), nullptr, false);
    *member = bad.is_discarded() ? Json("{") : bad;
    return parsed.dump(2);
}

/// The fixture's bytes with one kind of damage, and whether the damage is to a single value.
struct Damage {
    std::string text;
    bool isOneValue = false;
};

Damage DamageSave(const std::string& original, Dice& dice) {
    switch (dice() % 5) {
        case 0:
            return {original.substr(0, dice() % original.size())};
        case 1: {
            std::string text = original;
            for (int flips = 1 + static_cast<int>(dice() % kMostFlippedBytes); flips > 0; --flips) {
                text[dice() % text.size()] ^= static_cast<char>(1 << (dice() % 8));
            }
            return {text};
        }
        case 2: {
            Json preferences = Json::parse(original);
            preferences["Level"] =
                Json::parse(AnyOf(std::vector<std::string>{"-3", "99", "\"x\"", "1e9"}, dice));
            return {preferences.dump(), true};
        }
        default: {
            Json preferences = Json::parse(original);
            Json save = Json::parse(preferences[kSaveText].get<std::string>());
            auto entry = save.begin();
            std::advance(entry, static_cast<long>(dice() % save.size()));
            entry.value() = DamageValue(entry.value().get<std::string>(), dice);
            preferences[kSaveText] = save.dump();
            return {preferences.dump(), true};
        }
    }
}

std::vector<std::string> SavedKeys(const std::string& preferencesText) {
    const Json preferences = Json::parse(preferencesText);
    const Json save = Json::parse(preferences[kSaveText].get<std::string>());
    std::vector<std::string> keys;
    for (const auto& [key, value] : save.items()) keys.push_back(key);
    return keys;
}

bool HoldsAside(const std::filesystem::path& folder, const std::string& text) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (!file.path().filename().string().starts_with("preferences.unreadable-")) continue;
        std::ifstream aside(file.path(), std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(aside), {}) == text) return true;
    }
    return false;
}

class DamagedSave : public testing::TestWithParam<int> {};

/// However the save is damaged, the game starts and plays; a damaged value costs no other key, and a file
/// that cannot be read is kept as it was.
TEST_P(DamagedSave, StartsAndKeepsTheRest) {
    const SaveFixture save;
    const std::string original = save.Read();
    Dice dice(GetParam());
    const Damage damage = DamageSave(original, dice);
    save.Write(damage.text);

    save.Play(std::string(kScript), GetParam());

    const std::string after = save.Read();
    ASSERT_FALSE(Json::parse(after, nullptr, false).is_discarded());
    if (damage.isOneValue) {
        const std::vector<std::string> keys = SavedKeys(after);
        for (const std::string& key : SavedKeys(original)) {
            EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key << " was lost";
        }
    } else if (Json::parse(damage.text, nullptr, false).is_discarded()) {
        EXPECT_TRUE(HoldsAside(save.Folder(), damage.text));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedSave, testing::Range(0, DamagedSaves()));

}  // namespace
}  // namespace brindle
