/*
 * Launches the whole game and follows SceneBootstrapper through loading, moving between towns and
 * visiting the zombie hunt. StartUpTest replaces the scenes with tiny ones and records the
 * bootstrapper's events, so order and repetition can be compared exactly. The RealTownsTest cases
 * leave the scene files alone and walk through every town. Storage writes are counted because a
 * move has to survive being cut off at any moment.
 */
#include "engine/storage/Preferences.hpp"
#include "game/foundation/effects/GameHandler.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/settlement/population/VillagerArea.hpp"
#include "game/settlement/zombies/VillagerAreaZombieSpawn.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {
namespace {

using testing::ElementsAre;

// The object is created without naming a scene, which reveals the scene that was active when Start
// ran.
class SpawnsAtStart final : public Component {
public:
    void Start() override { Object::Create("Spawned"); }
};

}  // namespace

class StartUpTest : public Stage {
protected:
    StartUpTest() {
        types.Add<SpawnsAtStart>();
        // Two towns are enough to show both the step to the next one and the return to the first.
        files["SceneSettings.json"] = R"({"type": "SceneSettingsSO", "persistentScenes": ["Services"],
            "splashScene": "Splash", "zombieHuntScene": "Road", "levelScene": ["North", "South"]})";
        files["scenes/North.json"] =
            R"({"SpawnsAtStart": {}, "DITester": {"resourceSo": "currencies/Money"}})";
        files["scenes/South.json"] = "{}";
        files["scenes/Road.json"] = "{}";
        // The story would stop time.
        PresetSave("StoryShow", true);
        Hear(SceneBootstrapper::OnResetData, "reset");
        Hear(SceneBootstrapper::OnGameplayLoaded, "loaded");
        Hear(SceneBootstrapper::OnGameplayUnloaded, "unloaded");
        Hear(SceneBootstrapper::OnSplashScreenFinished, "splash");
        Hear(SceneBootstrapper::OnZombieHuntLoaded, "hunt");
        Hear(SceneBootstrapper::OnZombieHuntUnLoaded, "back");
    }

    void Hear(Event<>& event, const char* name) {
        event.Add(listener, [this, name] { heard.emplace_back(name); });
    }

    // Empties the record, so each check covers only the events since the one before.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (const auto& scene : Scenes::All()) names.push_back(scene->Name());
        return names;
    }

    Owner listener;
    std::vector<std::string> heard;
};

TEST_F(StartUpTest, LoadsTheSaveThenTheServicesThenTheTownBehindTheSplash) {
    SceneBootstrapper::OnGameplayLoaded.Add(listener,
                                            [] { EXPECT_FALSE(SceneBootstrapper::IsGameplayLoaded()); });
    PresetCurrency("Money", 1500);
    PlayGame();
    RunFor(2.9);
    EXPECT_THAT(Loaded(), ElementsAre("Boot", "Services", "Splash", "North"));
    EXPECT_TRUE(SceneBootstrapper::IsGameplayLoaded());
    EXPECT_EQ(Logged("DI Tester Injection constructed."), 1);
    // The town's component already sees the saved 1500, so the save was loaded before the town was
    // injected.
    EXPECT_EQ(Logged("SO1500"), 1);

    RunFor(0.3);
    EXPECT_THAT(Loaded(), ElementsAre("Boot", "Services", "North"));
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded", "splash"));
    EXPECT_EQ(At("Spawned").Root().Name(), "North");
}

TEST_F(StartUpTest, AMoveIsOneWriteAndADoubleTapOneMove) {
    PlayPastSplash();
    const BigAmount startingMoney = Currency("Money").Current();
    Currency("Money").Increase(500);
    Currency("Gem").SetCurrent(5);
    BrindleSave::Clear("machine", 9);
    // Clear normally writes at once. During a move its write has to join the move's own, or the
    // count below would be 2.
    SceneBootstrapper::OnResetData.Add(listener, [] { BrindleSave::Clear("machine", 1); });
    heard.clear();

    MemoryStorage& device = Device().Memory();
    // The count is reset here because the Clear above has already written.
    device.writes = 0;
    The<SceneBootstrapper>().NewLevel();
    The<SceneBootstrapper>().NewLevel();
    // This is what the device holds before a single frame of the move has run, as if the game were
    // killed at this point.
    const std::optional<std::string> leftByAKill = device.current;
    // No frame shows neither a town nor the splash.
    const auto has = [](std::string_view name) { return std::ranges::count(Loaded(), name) == 1; };
    // The old town may go only once the splash covers it, so every frame until the new town
    // appears must have one of the two.
    for (int frame = 0; frame < 30 && !has("South"); ++frame) {
        RunFrames();
        EXPECT_TRUE(has("North") || has("Splash")) << frame;
    }
    RunPastSplash();
    EXPECT_EQ(device.writes, 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("reset", "unloaded", "loaded", "splash"));
    EXPECT_THAT(Loaded(), ElementsAre("Boot", "Services", "South"));
    EXPECT_EQ(Logged("Complete level_North"), 1);

    Device().Quit();
    // The single write must hold the new town together with the reset values. A kill would
    // otherwise pair the next town with old money, or the old town with reset money.
    device.current = leftByAKill;
    PlayPastSplash();
    EXPECT_EQ(Scenes::Active().Name(), "South");
    EXPECT_EQ(BrindleSave::Load("machine", 0), 1);
    EXPECT_EQ(Currency("Money").Current(), startingMoney);
    // Gems are not part of the reset and travel along.
    EXPECT_EQ(Currency("Gem").Current(), 5);

    The<SceneBootstrapper>().NewLevel();
    RunPastSplash();
    // After the last town the list starts again at the first.
    EXPECT_EQ(Scenes::Active().Name(), "North");
}

using RealTownsTest = Stage;

TEST_F(RealTownsTest, EveryMoveIsOneWrite) {
    PlayAsVeteran();
    for (int moves = 0; moves < The<SceneBootstrapper>().Settings().LevelCount(); ++moves) {
        // Set to zero on each round, so one town's extra write cannot be hidden by another's.
        Device().Memory().writes = 0;
        The<SceneBootstrapper>().NewLevel();
        RunPastSplash();
        EXPECT_EQ(Device().Memory().writes, 1) << Scenes::Active().Name();
    }
}

TEST_F(RealTownsTest, EveryTownBindsItsOwnHandlerAndZombieSpawner) {
    PlayAsVeteran();
    for (int moves = 0; moves < The<SceneBootstrapper>().Settings().LevelCount(); ++moves) {
        const Container& town = Scenes::Active().GetContainer();
        SCOPED_TRACE(Scenes::Active().Name());
        // The container's binding is compared with a search through the scenes, so a town bound to
        // some other handler fails.
        EXPECT_EQ(&town.Get<GameHandler>(), Scenes::FindFirst<GameHandler>());
        if (The<VillagerArea>().HasZombies()) {
            EXPECT_EQ(&town.Get<VillagerAreaZombieSpawn>(), Scenes::FindFirst<VillagerAreaZombieSpawn>());
        } else {
            // A town without zombies must fail the lookup, not yield a spawner from elsewhere.
            EXPECT_ANY_THROW(town.Get<VillagerAreaZombieSpawn>());
        }
        The<SceneBootstrapper>().NewLevel();
        RunPastSplash();
    }
}

TEST_F(StartUpTest, AChosenTownLoadsAfterTheSplash) {
    PlayPastSplash();
    heard.clear();
    // With two towns, -1 and 2 lie outside the list and do nothing; only 1 starts a move, hence
    // the single set of events.
    for (const int index : {-1, 2, 1}) The<SceneBootstrapper>().SpecificLevelLoad(index);
    RunPastSplash();
    // Here the splash finishes before the town loads, the reverse of NewLevel.
    EXPECT_THAT(TakeHeard(), ElementsAre("reset", "unloaded", "splash", "loaded"));
    EXPECT_EQ(Scenes::Active().Name(), "South");
    EXPECT_EQ(Logged("level_"), 0);
}

TEST_F(StartUpTest, AStoredLevelOutsideTheListOpensTheNearestTown) {
    // 1e30 fits no integer, so it has to be limited to the list before it is converted.
    for (const auto& [level, town] : {std::pair("-4", "North"), std::pair("1e30", "South")}) {
        Device().Quit();
        Device().Memory().current = fmt::format(R"({{"Level": {}}})", level);
        PlayPastSplash();
        EXPECT_EQ(Scenes::Active().Name(), town);
    }
    EXPECT_EQ(Logged("is no town"), 2);
}

TEST_F(StartUpTest, EntersReloadsAndLeavesTheHuntOnceHoweverOftenAsked) {
    PlayPastSplash();
    heard.clear();
    SceneBootstrapper& bootstrapper = The<SceneBootstrapper>();
    for (int taps = 0; taps < 2; ++taps) bootstrapper.LoadZombieScene();
    // The hunt is announced within the call itself, before any frame has run.
    EXPECT_THAT(TakeHeard(), ElementsAre("hunt"));
    RunFrames();
    bootstrapper.LoadZombieScene();

    // The reference turns empty when its scene is destroyed, which proves that the reload built a
    // new hunt and did not keep the old one.
    const Ref<Scene> firstHunt = &Scenes::Active();
    for (int taps = 0; taps < 2; ++taps) bootstrapper.ReloadZombieScene();
    RunFor(0.5);
    // The town stays loaded beneath the hunt, so leaving only has to make it active again.
    EXPECT_THAT(Loaded(), ElementsAre("Boot", "Services", "North", "Splash", "Road"));
    RunFor(0.7);
    EXPECT_FALSE(firstHunt);
    EXPECT_THAT(TakeHeard(), ElementsAre("back", "hunt"));

    for (int taps = 0; taps < 2; ++taps) bootstrapper.UnloadZombieScene();
    RunFrames();
    bootstrapper.UnloadZombieScene();
    EXPECT_THAT(TakeHeard(), ElementsAre("back"));
    EXPECT_THAT(Loaded(), ElementsAre("Boot", "Services", "North"));
    EXPECT_EQ(Scenes::Active().Name(), "North");
}

}  // namespace brindle
