#pragma once

#include <cstdint>

namespace brindle {

/// Game time in seconds. It advances only with frames, so it stands still in the background.
class Clock {
public:
    /// A longer frame counts as this long, so a stall is no leap.
    static constexpr float kLongestFrame = 0.1F;
    static constexpr float kPhysicsStep = 0.02F;

    /// This frame's length under the time scale.
    static float Delta() { return _state.delta; }
    static float UnscaledDelta() { return _state.unscaledDelta; }
    static double Now() { return _state.now; }
    static double UnscaledNow() { return _state.unscaledNow; }
    static std::int64_t Frame() { return _state.frame; }

    static float TimeScale() { return _state.scale; }
    static void SetTimeScale(float scale);

    // For the application.
    static void Reset();
    static void BeginFrame(float seconds);
    /// True once for each physics step that the frames so far have made due.
    static bool TakePhysicsStep();

private:
    struct State {
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        double now = 0;
        double unscaledNow = 0;
        double physicsNow = 0;
        std::int64_t frame = 0;
    };

    static State _state;
};

}  // namespace brindle
