#pragma once

#include <cstdint>

namespace brindle {

class AudioDevice;
class Calendar;
class Content;
class PreferenceStorage;
class Vibrator;

/// What the application gets from the platform that it runs on. All of it outlives the application.
struct Host {
    Content* content = nullptr;
    AudioDevice* audio = nullptr;
    /// Null on a device that cannot vibrate.
    Vibrator* vibrator = nullptr;
    /// Without one, nothing outlasts the application.
    PreferenceStorage* storage = nullptr;
    /// Null for the system's own.
    const Calendar* calendar = nullptr;
    /// The same seed and the same input give the same game.
    std::uint64_t seed = 0;
    /// Started with `--debug`.
    bool isDebug = false;
};

}  // namespace brindle
