#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Log.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/app/Game.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "host/headless/HeadlessHost.hpp"

namespace brindle {

/// The fixture of every test that needs the engine: the real one, headless, on the real content with the
/// test's own files laid over it. An error in the log fails the test unless `TakeErrors` claims it.
class Stage : public testing::Test {
protected:
    Stage();
    ~Stage() override;

    /// Launches with one scene of the test's own, and runs its first frame.
    void Play(const std::string& scene);
    /// Launches the game itself.
    void PlayGame();
    /// Launches the game and plays until the town is in and the splash has ended.
    void PlayPastSplash();
    /// Plays until the splash that is showing, or about to, has ended.
    void RunPastSplash();
    /// Quits, stays away that long, and launches the same first scene again. Runs no frame.
    void Restart(double secondsAway = 0) { Device().Restart(secondsAway); }
    /// Like `PlayPastSplash`, for a player who has seen the story and finished the tutorial.
    void PlayAsVeteran();
    /// Runs playtest commands, and so real touches; one that fails throws.
    void Script(const std::string& commands);

    /// Before a launch, and after `files` is filled: what `store` puts into `BrindleSave` and `Preferences`
    /// is on the device as if an earlier run had left it.
    void Preset(const std::function<void()>& store);
    template <class T>
    void PresetSave(std::string_view key, const T& value) {
        Preset([&] { BrindleSave::Save(value, key); });
    }
    void PresetCurrency(std::string_view name, BigAmount amount);

    /// By its name in content/currencies.json.
    static ResourceSO& Currency(std::string_view name);

    /// Made on first use, from `files` and `types` as they are then.
    HeadlessHost& Device();
    void RunFrames(int count = 1) { Device().RunFrames(count); }
    void RunFor(double seconds) { Device().RunFor(seconds); }

    /// Runs frames until the condition holds; false when it did not within that long.
    bool RunUntil(double seconds, const std::function<bool()>& condition);

    /// The first object whose path ends in `path`; throws when there is none.
    static Object& At(std::string_view path);
    /// The first component of a type; throws when there is none.
    template <class T>
    static T& The() {
        return *Ref<T>(Scenes::FindFirst<T>());
    }

    /// How many lines of the log contain the text.
    int Logged(std::string_view text) const;
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    ContentFiles files;
    TypeRegistry types = GameTypes();

private:
    Content& ReadContent();

    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    LogCapture _capture;
    std::optional<Content> _content;
    std::optional<HeadlessHost> _device;
};

}  // namespace brindle
