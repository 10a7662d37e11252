/*
 * Launches a small scene with sound, a pool manager and an interface, and drives it by touches fed
 * straight to the input. PlayBehindSplash writes the scene and launches it, and PlayInterface then
 * raises the splash event by hand. The touch helpers look an object up by its path, so they need a
 * launch first.
 */
#pragma once

#include "engine/input/Input.hpp"
#include "engine/scene/Library.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/currencies/ResourceSO.hpp"
#include "game/foundation/pools/PoolManager.hpp"
#include "game/foundation/settings/SettingsManager.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"
#include "game/foundation/views/ViewController.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {

class ShellInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        // PoolManager sits on the installer's own object, while SettingsManager is looked for
        // below it, where the sound and the interface hang.
        container.Bind(*Self().FindInChildren<SettingsManager>());
        container.Bind(Self().Get<PoolManager>());
    }
};

/// A stage for single views: a bare interface with the game's sound, and no town behind it.
class Shell : public Stage {
protected:
    // Must come before the first launch, because the device is made with the types registered by
    // then.
    Shell() { types.Add<ShellInstaller>(); }

    /// The arguments are members of the interface's object and of its pool manager.
    void PlayBehindSplash(const std::string& interface, const std::string& pools = "") {
        files["BareInterface.json"] = R"({"Canvas": {}, "CanvasGroup": {}, "ViewController": {}})";
        Play(R"({"/Game": {"ShellInstaller": {}, "PoolManager": {)" + pools +
             R"(}, "/Sound": {"extends": "boot/Sound"}, "/Interface": {"extends": "BareInterface", )" +
             interface + "}}}");
    }

    void PlayInterface(const std::string& interface, const std::string& pools = "") {
        PlayBehindSplash(interface, pools);
        // The launch has already run one frame, so listeners added during it hear this event.
        SceneBootstrapper::OnSplashScreenFinished.Raise();
    }

    static Vec2 MiddleOf(std::string_view path) { return At(path).Get<Rect>().ScreenBox().Center(); }
    static std::string TextOf(std::string_view path) { return At(path).Get<Text>().GetText(); }
    static ResourceSO& Currency(const std::string& name) {
        return Library::Load<ResourceSO>("currencies/" + name);
    }

    void Finger(TouchPhase phase, Vec2 point) {
        Input::FeedTouch(0, phase, point);
        // A frame after each phase lets the interface handle it before the next one arrives.
        RunFrames();
    }

    void Tap(std::string_view path, double seconds = 0) {
        const Vec2 point = MiddleOf(path);
        Finger(TouchPhase::Began, point);
        RunFor(seconds);
        Finger(TouchPhase::Ended, point);
    }

    void Drag(std::string_view path, Vec2 by) {
        // The middle is read once, as the object may move with the finger. With `by` of (100, 0)
        // the finger goes 50 and then 100 units to the right, and lifts there.
        const Vec2 point = MiddleOf(path);
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Moved, point + by / 2.0F);
        Finger(TouchPhase::Moved, point + by);
        Finger(TouchPhase::Ended, point + by);
    }
};

}  // namespace brindle
