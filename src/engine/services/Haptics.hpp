#pragma once

#include <span>

namespace brindle {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// Milliseconds with the motor on, off, on and so forth.
using VibrationPattern = std::span<const int>;

/// The device's motor, owned by the host.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// Replaces a pattern that is still running. The pattern lasts as long as the program.
    virtual void Vibrate(VibrationPattern pattern) = 0;
};

/// Plays presets on the host's motor, if it has one. The player's vibration switch is the game's concern.
class Haptics {
public:
    static void Play(HapticPreset preset);
    static VibrationPattern PatternOf(HapticPreset preset);
};

}  // namespace brindle
