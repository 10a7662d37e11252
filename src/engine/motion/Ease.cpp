/*
 * Maps the progress of a motion to eased progress with one formula for each curve. Evaluate
 * settles the ends first, so the formulas need not hit 0 and 1 exactly.
 */
#include "engine/motion/Ease.hpp"

#include "engine/core/Math.hpp"

namespace brindle {
namespace {

// Overshoots by a tenth.
constexpr float kBackPull = 1.70158F;
// The swing halves with every tenth of the motion.
constexpr float kElasticDecay = 10;
constexpr float kElasticPeriod = 0.3F;
// The whole bounce, in lengths of its first fall.
constexpr float kBounceFalls = 2.75F;

float Squared(float value) {
    return value * value;
}

// Negative until t reaches about 0.63, which is the pull backwards; OutBack runs it reversed.
float BackIn(float t) {
    return t * t * ((kBackPull + 1) * t - kBackPull);
}

// After the first fall, each hop takes half as long as the one before.
float BounceOut(float t) {
    float time = t * kBounceFalls;
    float halfHop = 1;
    // Each pass measures time from the middle of the next hop. At t = 0.5, time goes from 1.375 to
    // -0.125 and halfHop to 0.5, which gives 1 - 0.25 + 0.016, about 0.77.
    while (time > halfHop) {
        time -= halfHop + halfHop / 2;
        halfHop /= 2;
    }
    return 1 - Squared(halfHop) + Squared(time);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return Squared(t);
        case Ease::OutQuad:
            return 1 - Squared(1 - t);
        case Ease::OutCubic:
            return 1 - Squared(1 - t) * (1 - t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - Squared(t));
        case Ease::InBack:
            return BackIn(t);
        case Ease::OutBack:
            return 1 - BackIn(1 - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::OutElastic:
            return 1 - std::exp2(-kElasticDecay * t) * std::cos(2 * kPi * t / kElasticPeriod);
    }
    return t;
}

}  // namespace brindle
