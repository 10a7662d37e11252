#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace brindle {

/// How loud a clip is over its length, in short steps: what the mix looks at to foresee its own sum.
class SoundShape {
public:
    static constexpr double kStepSeconds = 0.01;

    SoundShape() = default;
    /// Mono samples, at that many a second.
    SoundShape(std::span<const short> samples, int rate);
    /// A clip whose samples come a part at a time, by `Add`, until `Finish`.
    explicit SoundShape(int rate);

    void Add(std::span<const short> samples);
    /// Counts the last step, which the clip may end part of the way through.
    void Finish();

    double Seconds() const { return static_cast<double>(_peaks.size()) * kStepSeconds; }
    /// The loudest sample, and the mean of the squares, in the step at that time: 0 past the end, unless the
    /// clip loops. Full scale is 1.
    float PeakAt(double seconds, bool loop) const;
    float PowerAt(double seconds, bool loop) const;

private:
    int StepAt(double seconds, bool loop) const;

    std::vector<float> _peaks;
    std::vector<float> _powers;
    std::size_t _step = 1;  ///< Samples in a step.
    // The step being filled.
    std::size_t _filled = 0;
    float _peak = 0;
    double _squares = 0;
};

/// One sound that is playing, or about to.
struct SoundingVoice {
    const SoundShape* shape = nullptr;
    double seconds = 0;  ///< How far into its clip it is.
    float gain = 1;      ///< What the game asked for.
    float pitch = 1;
    bool loop = false;
};

/// What the sum of the voices may reach, in the units of a clip's samples times its gain.
struct MixCeiling {
    float peak = 1;    ///< The loudest sample of the sum, were every voice's peaks to fall together.
    float moment = 1;  ///< The mean square of the sum over the next 400 ms, were the voices unrelated.
    float recent = 1;  ///< The same over the last few seconds: a busy stretch is held nearer the mix's level
                       ///< than a moment that stands out of it.
};

/// The gain that every voice is given, so that all of them together stay under the ceiling: 1 while there is
/// room. A crowd of sounds is then about as loud as a few, and never distorts.
class MixLevel {
public:
    explicit MixLevel(const MixCeiling& ceiling) : _ceiling(ceiling) {}

    /// Time has passed, with these voices sounding.
    void Advance(std::span<const SoundingVoice> voices, double seconds);
    float Gain(std::span<const SoundingVoice> voices) const;

private:
    MixCeiling _ceiling;
    double _recent = 0;
};

}  // namespace brindle
