/*
 * Sums up clips as a peak and a mean square for each 10 ms, then reads those steps ahead of the
 * playing voices to find one gain for the whole mix. Samples gather until a step is full, and
 * Finish closes it. Advance carries a running power from call to call; Gain weighs it against what
 * is foreseen and changes nothing.
 */
#include "engine/audio/MixLevel.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brindle {
namespace {

constexpr float kFullScale = 32768;
// A peak is foreseen this far ahead: long enough to see every attack that starts now, short enough that an
// old sound's loud start does not count.
constexpr double kPeakAheadSeconds = 0.05;
// A moment's loudness is judged over this long, as a meter does; a stretch's follows what sounded over about
// this long.
constexpr double kPowerAheadSeconds = 0.4;
constexpr double kRecentSeconds = 3;

}  // namespace

SoundShape::SoundShape(std::span<const short> samples, int rate) : SoundShape(rate) {
    Add(samples);
    Finish();
}

// At 44100 samples a second a step holds 441. The minimum of 1 keeps a tiny rate from giving a
// step of no samples.
SoundShape::SoundShape(int rate)
    : _step(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(kStepSeconds * rate)))) {}

void SoundShape::Add(std::span<const short> samples) {
    for (const short sample : samples) {
        const float value = static_cast<float>(sample) / kFullScale;
        _peak = std::max(_peak, std::abs(value));
        _squares += static_cast<double>(value) * value;
        if (++_filled == _step) Finish();
    }
}

void SoundShape::Finish() {
    // A clip that ends exactly on a step was closed by Add already, so no empty step is appended.
    if (_filled == 0) return;
    _peaks.push_back(_peak);
    // Divided by a whole step even when fewer samples came, so a short tail counts as if silence
    // filled it out.
    _powers.push_back(static_cast<float>(_squares / static_cast<double>(_step)));
    _filled = 0;
    _peak = 0;
    _squares = 0;
}

int SoundShape::StepAt(double seconds, bool loop) const {
    const auto count = static_cast<long>(_peaks.size());
    const long step = std::lround(std::floor(seconds / kStepSeconds));
    // The second remainder brings negative steps into range: of 100 steps, -1 gives 99 and 250
    // gives 50.
    if (loop && count > 0) return static_cast<int>(((step % count) + count) % count);
    return step >= 0 && step < count ? static_cast<int>(step) : -1;
}

float SoundShape::PeakAt(double seconds, bool loop) const {
    const int step = StepAt(seconds, loop);
    return step >= 0 ? _peaks[step] : 0;
}

float SoundShape::PowerAt(double seconds, bool loop) const {
    const int step = StepAt(seconds, loop);
    return step >= 0 ? _powers[step] : 0;
}

void MixLevel::Advance(std::span<const SoundingVoice> voices, double seconds) {
    double power = 0;
    for (const SoundingVoice& voice : voices) {
        power +=
            static_cast<double>(voice.gain * voice.gain) * voice.shape->PowerAt(voice.seconds, voice.loop);
    }
    // Closes part of the gap to the present power: 0.03 s closes 1% of it, and 3 s or more
    // replaces the old value.
    _recent += (power - _recent) * std::min(1.0, seconds / kRecentSeconds);
}

float MixLevel::Gain(std::span<const SoundingVoice> voices) const {
    float loudestPeak = 0;
    double power = 0;
    const auto powerSteps = static_cast<int>(std::lround(kPowerAheadSeconds / SoundShape::kStepSeconds));
    const auto peakSteps = static_cast<int>(std::lround(kPeakAheadSeconds / SoundShape::kStepSeconds));
    for (int step = 0; step < powerSteps; ++step) {
        const double ahead = step * SoundShape::kStepSeconds;
        float peak = 0;
        for (const SoundingVoice& voice : voices) {
            // Pitch sets how fast a voice moves through its clip: at pitch 2, 0.1 s ahead lies 0.2
            // s further in.
            const double at = voice.seconds + ahead * voice.pitch;
            if (step < peakSteps) peak += voice.gain * voice.shape->PeakAt(at, voice.loop);
            power += static_cast<double>(voice.gain * voice.gain) * voice.shape->PowerAt(at, voice.loop);
        }
        loudestPeak = std::max(loudestPeak, peak);
    }
    power /= powerSteps;
    // The gain that brings a mean square down to its ceiling.
    const auto within = [](double ceiling, double meanSquare) {
        // Power grows with the square of the gain, hence the root: 0.04 under a ceiling of 0.01
        // gives 0.5.
        return meanSquare > ceiling ? static_cast<float>(std::sqrt(ceiling / meanSquare)) : 1.0F;
    };
    const float peakGain = loudestPeak > _ceiling.peak ? _ceiling.peak / loudestPeak : 1;
    return std::min({peakGain, within(_ceiling.moment, power), within(_ceiling.recent, _recent)});
}

}  // namespace brindle
