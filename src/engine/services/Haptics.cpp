/*
 * Turns a preset into a fixed on-off pattern and hands it to the host's motor; on a host without
 * one, nothing happens.
 */
#include "engine/services/Haptics.hpp"

#include "engine/app/Application.hpp"

namespace brindle {
namespace {

// Each distinct list of numbers gets an array of its own with static storage, so the span that
// PatternOf returns stays valid after the call.
template <int... milliseconds>
constexpr int kPulses[] = {milliseconds...};

}  // namespace

void Haptics::Play(HapticPreset preset) {
    if (Vibrator* vibrator = Application::GetHost().vibrator) vibrator->Vibrate(PatternOf(preset));
}

// A browser can only switch the motor on and off, so a stronger impact is a longer pulse.
VibrationPattern Haptics::PatternOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return kPulses<8>;
        case HapticPreset::Success:
            // On for 15 ms, off for 60 and on for 35: 110 ms in all.
            return kPulses<15, 60, 35>;
        case HapticPreset::Warning:
            return kPulses<40, 100, 20>;
        case HapticPreset::Failure:
            return kPulses<30, 50, 30, 50, 60>;
        case HapticPreset::LightImpact:
            return kPulses<15>;
        case HapticPreset::MediumImpact:
            return kPulses<30>;
        case HapticPreset::HeavyImpact:
            return kPulses<55>;
        case HapticPreset::RigidImpact:
            return kPulses<22>;
        case HapticPreset::SoftImpact:
            return kPulses<8, 8, 8, 8, 8>;
    }
    return {};
}

}  // namespace brindle
