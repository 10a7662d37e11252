#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Application.hpp"
#include "engine/content/Content.hpp"
#include "engine/core/Calendar.hpp"
#include "engine/scene/TypeRegistry.hpp"
#include "engine/storage/PreferenceStorage.hpp"
#include "host/headless/OffscreenDisplay.hpp"
#include "host/headless/SilentAudioDevice.hpp"
#include "host/headless/StillVibrator.hpp"

namespace brindle {

/// Runs the game with no window, as fast as it will go: for tests, tools and the playtest driver.
/// It stands for one device, which keeps what is stored from one launch to the next.
class HeadlessHost {
public:
    /// The content must outlive the host.
    HeadlessHost(Content& content, TypeRegistry types);

    /// What the next launch is given.
    Host& Settings() { return _host; }
    void SetFrameRate(int framesPerSecond) { _frameSeconds = 1.0F / static_cast<float>(framesPerSecond); }
    float FrameSeconds() const { return _frameSeconds; }

    /// Quits a running application and makes a new one, with nothing loaded.
    Application& Open();
    void Launch(std::string_view firstScene);
    /// Quits, moves the calendar by that much, and launches the same first scene again. Runs no frame.
    void Restart(double secondsAway);
    void Quit() { _application.reset(); }
    Application& GetApplication() { return _application.value(); }

    const SilentAudioDevice& Audio() const { return _audio; }
    const StillVibrator& Motor() const { return _vibrator; }

    /// It advances with the frames.
    SettableCalendar& GetCalendar() { return _calendar; }
    /// Where the preferences are kept, unless `UseFolder` was called.
    MemoryStorage& Memory() { return _memory; }
    /// Before the first launch: keeps the preferences in files, as the desktop does. Throws as `FileStorage`.
    void UseFolder(const std::string& folder);

    void RunFrames(int count = 1);
    /// Called after every frame, for a watcher.
    std::function<void()> afterFrame;
    /// Runs frames for that long, in unscaled time.
    void RunFor(double seconds);
    /// How long frames have run, in all launches together.
    double Elapsed() const { return _elapsed; }

    /// Draws the application as it is now. Nothing of OpenGL is touched before the first of these calls.
    DrawStats DrawFrame() { return GetDisplay().Draw(); }
    Bitmap Capture() { return GetDisplay().Capture(); }

private:
    OffscreenDisplay& GetDisplay() { return _display ? *_display : _display.emplace(); }

    TypeRegistry _types;
    SilentAudioDevice _audio;
    StillVibrator _vibrator;
    SettableCalendar _calendar;
    MemoryStorage _memory;
    std::unique_ptr<PreferenceStorage> _files;
    std::optional<OffscreenDisplay> _display;
    Host _host;
    std::string _firstScene;
    double _elapsed = 0;
    float _frameSeconds = 1.0F / 60;
    /// Last, so that it quits while the devices are still there.
    std::optional<Application> _application;
};

}  // namespace brindle
