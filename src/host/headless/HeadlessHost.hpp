#pragma once

#include <optional>

#include "engine/app/Application.hpp"
#include "engine/content/Content.hpp"
#include "engine/scene/TypeRegistry.hpp"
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
    void Launch(std::string_view firstScene) { Open().Launch(firstScene); }
    void Quit() { _application.reset(); }
    Application& GetApplication() { return _application.value(); }

    const SilentAudioDevice& Audio() const { return _audio; }
    const StillVibrator& Motor() const { return _vibrator; }

    void RunFrames(int count = 1);
    /// Runs frames for that long, in unscaled time.
    void RunFor(double seconds);

private:
    TypeRegistry _types;
    SilentAudioDevice _audio;
    StillVibrator _vibrator;
    Host _host;
    float _frameSeconds = 1.0F / 60;
    /// Last, so that it quits while the devices are still there.
    std::optional<Application> _application;
};

}  // namespace brindle
