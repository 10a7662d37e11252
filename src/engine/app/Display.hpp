#pragma once

#include "engine/core/LaunchLocal.hpp"

namespace brindle {

/// What the game asks of the device's display. The host reads it every frame and does what it can.
class Display {
public:
    /// Frames a second, at most; 0 for as many as the display shows.
    static int TargetFrameRate() { return _wishes->frameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _wishes->frameRate = framesPerSecond; }

    /// Whether the screen may dim and lock while nobody touches it.
    static bool MaySleep() { return _wishes->maySleep; }
    static void SetMaySleep(bool maySleep) { _wishes->maySleep = maySleep; }

private:
    struct Wishes {
        int frameRate = 0;
        bool maySleep = true;
    };

    static LaunchLocal<Wishes> _wishes;
};

inline LaunchLocal<Display::Wishes> Display::_wishes;

}  // namespace brindle
