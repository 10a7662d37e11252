/*
 * Runs the launch and the moves between towns as routines, and starts the loading and unloading of
 * the hunt. At launch the persistent scenes load one after another, then the splash and the town
 * proceed side by side. A move first saves the new level together with the resets, and only then
 * exchanges the towns. `_isBetweenTowns` turns away further moves until `LoadTown` has ended,
 * while `_huntChange` holds the latest hunt operation and turns away unforced requests until it is
 * over.
 */
#include "game/foundation/startup/SceneBootstrapper.hpp"

#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/foundation/save/DataManager.hpp"
#include "game/foundation/startup/AsyncSceneLoad.hpp"

namespace brindle {
namespace {

constexpr float kHuntReloadSplashSeconds = 1;

}  // namespace

void SceneBootstrapper::Describe(Fields& fields) {
    fields.Required("settings", settings);
    fields.Optional("villagerUpgradeSo", villagerUpgradeSo);
    fields.Required("money", money);
    fields.Required("coin", coin);
    fields.Required("dataManager", dataManager);
}

void SceneBootstrapper::Expose(Operations& operations) {
    operations.Add("LoadZombieScene", this, &SceneBootstrapper::LoadZombieScene);
    operations.Add("UnloadZombieScene", this, &SceneBootstrapper::UnloadZombieScene);
    operations.Add("ReloadZombieScene", this, &SceneBootstrapper::ReloadZombieScene);
}

Routine SceneBootstrapper::StartUp() {
    for (const SceneReference& scene : settings->PersistentScenes())
        co_await AsyncSceneLoad::LoadAsync(scene);
    // Started but not awaited, so that the town loads while the splash is on screen.
    StartRoutine(LoadSplashScene());
    co_await LoadTown();
}

Routine SceneBootstrapper::LoadTown() {
    co_await AsyncSceneLoad::LoadAsync(settings->LevelScene());
    OnGameplayLoaded.Raise();
    *_isGameplayLoaded = true;
    // The flag starts out true, so moves are also refused during the launch, until the first town
    // is in.
    _isBetweenTowns = false;
}

Routine SceneBootstrapper::LoadSplashScene() {
    co_await ShowSplash(settings->SplashScreenLoadingTime());
    OnSplashScreenFinished.Raise();
}

Routine SceneBootstrapper::ShowSplash(float seconds) {
    co_await AsyncSceneLoad::LoadAsync(settings->SplashScene());
    co_await Seconds(seconds);
    co_await AsyncSceneLoad::UnloadAsync(settings->SplashScene());
}

void SceneBootstrapper::NewLevel() {
    if (_isBetweenTowns) return;
    // Read before the move stores the next level, so that the analytics below name the town just
    // completed. The remainder wraps the index: with 3 towns, level 2 leads to (2 + 1) % 3 = 0.
    const int level = settings->Level();
    StartRoutine(Move((level + 1) % settings->LevelCount(), TownArrives::BehindSplash));
    Analytics::RecordProgression(ProgressionStatus::Complete, "level_" + settings->LevelName(level));
}

void SceneBootstrapper::SpecificLevelLoad(int index) {
    if (_isBetweenTowns || index < 0 || index >= settings->LevelCount()) return;
    StartRoutine(Move(index, TownArrives::AfterSplash));
}

Routine SceneBootstrapper::Move(int level, TownArrives arrives) {
    _isBetweenTowns = true;
    // Must be taken before `SaveMove`: `LevelScene` follows the stored level, and afterwards it
    // would name the new town, so the wrong scene would be unloaded.
    const SceneReference& leaving = settings->LevelScene();
    SaveMove(level);
    // Scenes come and go one a frame in the order asked: the splash is in before the old town goes, so that
    // no frame shows the new town's interface over an empty world.
    const RoutineHandle splash = StartRoutine(LoadSplashScene());
    co_await AsyncSceneLoad::UnloadAsync(leaving);
    OnGameplayUnloaded.Raise();
    *_isGameplayLoaded = false;

    // With `BehindSplash` this wait is skipped and the town loads while the splash still shows.
    // Otherwise loading begins only once the splash has been unloaded and `OnSplashScreenFinished`
    // raised.
    if (arrives == TownArrives::AfterSplash) co_await Until([splash] { return !splash.IsRunning(); });
    co_await LoadTown();
}

// One write, and within one frame: whenever the game is killed, the player has either moved or lost nothing.
void SceneBootstrapper::SaveMove(int level) {
    const Preferences::Hold oneWrite;
    OnResetData.Raise();
    if (villagerUpgradeSo) villagerUpgradeSo->ResetData();
    money->ResetData();
    coin->ResetData();
    settings->SetLevel(level);
    dataManager->Save();
}

void SceneBootstrapper::LoadZombieScene(bool forceLoad) {
    if (!forceLoad && (IsZombieSceneActive() || IsHuntChanging())) return;
    _huntChange = AsyncSceneLoad::LoadAsync(settings->ZombieHuntScene());
    OnZombieHuntLoaded.Raise();
}

void SceneBootstrapper::UnloadZombieScene() {
    if (!IsZombieSceneActive() || IsHuntChanging()) return;
    _huntChange = AsyncSceneLoad::UnloadAsync(settings->ZombieHuntScene());
    OnZombieHuntUnLoaded.Raise();
}

void SceneBootstrapper::ReloadZombieScene() {
    if (IsHuntChanging()) return;
    StartRoutine(ShowSplash(kHuntReloadSplashSeconds));
    UnloadZombieScene();
    // The unload has only been asked for at this point, so the load is forced past the checks that
    // would turn it away while the old hunt is active or changing.
    LoadZombieScene(true);
}

bool SceneBootstrapper::IsZombieSceneActive() const {
    return Scenes::Active().Name() == settings->ZombieHuntScene().name;
}

}  // namespace brindle
