/*
 * Runs the real game without a window for one test and records its log. Every launch goes through
 * Device(), which builds the content and the host on first use and then keeps them. Files and
 * types therefore have to be set before that, except that Play reads the files again when its
 * scene changes.
 */
#include "tests/support/Stage.hpp"

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "engine/scene/Library.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "host/native/GameFiles.hpp"
#include "tools/playtest/Driver.hpp"

namespace brindle {
namespace {

constexpr double kLongestSplashSeconds = 30;

Object* FindByPathEnd(Object& object, std::string_view end) {
    // `At` puts a slash in front, so a match starts at a whole name: "/b/c" fits "a/b/c" but not
    // "a/xb/c". The name is compared first, which spares building most paths.
    if (end.ends_with(object.Name()) && ("/" + object.Path()).ends_with(end)) return &object;
    for (Object* child : object.Children()) {
        if (Object* found = FindByPathEnd(*child, end)) return found;
    }
    return nullptr;
}

}  // namespace

Stage::Stage()
    : _capture([this](LogLevel level, std::string_view line) {
          _lines.emplace_back(line);
          // Errors go into both lists, so Logged still counts them after TakeErrors has emptied
          // this one.
          if (level == LogLevel::Error) _errors.emplace_back(line);
      }) {}

Stage::~Stage() {
    // The device goes first, so that errors logged while it shuts down are still checked.
    _device.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void Stage::Play(const std::string& scene) {
    // Replaying the same scene text keeps the loaded content, even if other entries of `files`
    // have changed.
    const bool isNew = std::exchange(files["scenes/Test.json"], scene) != scene;
    if (_device && isNew) {
        // The device, with what was preset on it, stays; it finds the new content at the same address.
        _device->Quit();
        ReadContent();
    }
    Device().Launch("Test");
    RunFrames();
}

void Stage::PlayGame() {
    Device().Launch(kFirstScene);
}

void Stage::PlayPastSplash() {
    PlayGame();
    RunPastSplash();
}

void Stage::RunPastSplash() {
    const Owner listener;
    bool hasEnded = false;
    SceneBootstrapper::OnSplashScreenFinished.Add(listener, [&] { hasEnded = true; });
    // The event alone is not enough: the gameplay scene must be loaded as well.
    if (!RunUntil(kLongestSplashSeconds, [&] { return hasEnded && SceneBootstrapper::IsGameplayLoaded(); })) {
        throw std::logic_error("the splash did not end");
    }
}

void Stage::PlayAsVeteran() {
    PlayGame();
    Script("include tests/playtests/shared/veteran.play");
}

void Stage::Script(const std::string& commands) {
    std::istringstream script(commands);
    Driver(Device(), std::cout).Run(script);
}

void Stage::Preset(const std::function<void()>& store) {
    Device().Open();
    store();
    SaveSystem::Save();
    Device().Quit();
}

void Stage::PresetCurrency(std::string_view name, BigAmount amount) {
    Preset([&] { BrindleSave::Save(amount, Currency(name).id); });
}

ResourceSO& Stage::Currency(std::string_view name) {
    return Library::Load<ResourceSO>(fmt::format("currencies/{}", name));
}

HeadlessHost& Stage::Device() {
    if (!_device) _device.emplace(ReadContent(), types);
    return *_device;
}

Content& Stage::ReadContent() {
    ContentFiles all = files;
    // `merge` leaves keys that are already there, so a test's file wins over the game's.
    all.merge(ReadGameFiles());
    return _content.emplace(std::move(all));
}

bool Stage::RunUntil(double seconds, const std::function<bool()>& condition) {
    // The condition is tested before the first frame and once more at the end, so it should have
    // no side effects. One second at 0.5 a frame runs at most two frames.
    for (double elapsed = 0; elapsed < seconds && !condition(); elapsed += Device().FrameSeconds())
        RunFrames();
    return condition();
}

Object& Stage::At(std::string_view path) {
    for (const auto& scene : Scenes::All()) {
        if (Object* found = FindByPathEnd(scene->Root(), fmt::format("/{}", path))) return *found;
    }
    throw std::logic_error(fmt::format("no object's path ends in {}", path));
}

int Stage::Logged(std::string_view text) const {
    const auto contains = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), contains));
}

}  // namespace brindle
