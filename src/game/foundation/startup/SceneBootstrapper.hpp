#pragma once

#include "engine/core/LaunchLocal.hpp"
#include "game/foundation/startup/SceneSettingsSO.hpp"

namespace brindle {

class DataManager;
class ResettableData;

/// Starts the game and moves it between the splash, the towns and the hunt. It lives for the whole run.
class SceneBootstrapper final : public Component {
public:
    /// After the splash of the launch, and after that of every move.
    static inline Event<> OnSplashScreenFinished;
    /// The town is in and its components have started; `IsGameplayLoaded` is still false.
    static inline Event<> OnGameplayLoaded;
    static inline Event<> OnGameplayUnloaded;
    /// These two come when the hunt only begins to load or unload.
    static inline Event<> OnZombieHuntLoaded;
    static inline Event<> OnZombieHuntUnLoaded;
    /// The player is leaving the town. What handlers store, before they return, is written with the move.
    static inline Event<> OnResetData;

    static bool IsGameplayLoaded() { return *_isGameplayLoaded; }

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Start() override { StartRoutine(StartUp()); }

    SceneSettingsSO& Settings() const { return *settings; }

    /// Moves to the next town, or from the last to the first. Both do nothing while a town is on its way.
    void NewLevel();
    void SpecificLevelLoad(int index);

    void LoadZombieScene(bool forceLoad = false);
    void UnloadZombieScene();
    void ReloadZombieScene();
    bool IsZombieSceneActive() const;

private:
    enum class TownArrives { BehindSplash, AfterSplash };

    Routine StartUp();
    Routine LoadTown();
    Routine LoadSplashScene();
    Routine ShowSplash(float seconds);
    Routine Move(int level, TownArrives arrives);
    void SaveMove(int level);
    bool IsHuntChanging() { return !_huntChange.IsOver(); }

    static inline LaunchLocal<bool> _isGameplayLoaded;

    SceneSettingsSO* settings = nullptr;
    ResettableData* villagerUpgradeSo = nullptr;
    ResettableData* money = nullptr;
    ResettableData* coin = nullptr;
    Ref<DataManager> dataManager;

    bool _isBetweenTowns = true;
    SceneOperation _huntChange{0};
};

}  // namespace brindle
