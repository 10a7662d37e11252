/*
 * Keeps the list of scenes, and reads and writes the current town's index in the preferences.
 * `Level` repairs an index that has no town, so that `LevelScene` can use the result directly,
 * while `IsStoredLevelATown` tests the raw number and changes nothing.
 */
#include "game/foundation/startup/SceneSettingsSO.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/storage/Preferences.hpp"

namespace brindle {
namespace {

constexpr std::string_view kLevelPreference = "Level";

}  // namespace

void SceneSettingsSO::Describe(Fields& fields) {
    fields.Optional("splashScreenLoadingTime", splashScreenLoadingTime);
    fields.Optional("persistentScenes", persistentScenes);
    fields.Required("splashScene", splashScene);
    fields.Required("zombieHuntScene", zombieHuntScene);
    fields.Optional("levelScene", levelScene);
    fields.Expect(!levelScene.empty(), "levelScene", "at least one town");
}

int SceneSettingsSO::Level() const {
    const int stored = Preferences::GetInt(kLevelPreference);
    // With 4 towns, a stored 7 becomes 3 and a stored -2 becomes 0. There must be at least one
    // town: with none, the upper bound would be -1, below the lower one.
    const int level = std::clamp(stored, 0, LevelCount() - 1);
    if (level != stored) {
        Log::Warning("The stored \"Level\" {} is no town; opening {}.", stored, LevelName(level));
        Preferences::SetInt(kLevelPreference, level);
        Preferences::NoteDamage();
    }
    return level;
}

bool SceneSettingsSO::IsStoredLevelATown() const {
    const int stored = Preferences::GetInt(kLevelPreference);
    return stored >= 0 && stored < LevelCount();
}

void SceneSettingsSO::SetLevel(int level) {
    Preferences::SetInt(kLevelPreference, level);
}

std::string SceneSettingsSO::LevelName(int index) const {
    return index >= 0 && index < LevelCount() ? levelScene[index].name : "NEW LEVEL";
}

}  // namespace brindle
