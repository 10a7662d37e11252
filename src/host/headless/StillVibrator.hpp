#pragma once

#include <algorithm>

#include "engine/services/Haptics.hpp"

namespace brindle {

/// Shakes nothing, but remembers what it was asked for.
class StillVibrator final : public Vibrator {
public:
    void Vibrate(VibrationPattern pattern) override {
        ++_count;
        _last = pattern;
    }

    int Count() const { return _count; }
    bool LastWas(HapticPreset preset) const { return std::ranges::equal(_last, Haptics::PatternOf(preset)); }

private:
    int _count = 0;
    VibrationPattern _last;
};

}  // namespace brindle
