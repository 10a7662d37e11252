#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Log.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/app/Game.hpp"
#include "host/headless/HeadlessHost.hpp"

namespace brindle {

/// The fixture of every test that needs the engine: the real one, headless, on the real content with the
/// test's own files laid over it. An error in the log fails the test unless `TakeErrors` claims it.
class Stage : public testing::Test {
protected:
    Stage();
    ~Stage() override;

    /// Launches with one scene of the test's own, and runs its first frame.
    void Play(std::string scene);
    /// Launches the game itself.
    void PlayGame();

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
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    LogCapture _capture;
    std::optional<Content> _content;
    std::optional<HeadlessHost> _device;
};

}  // namespace brindle
