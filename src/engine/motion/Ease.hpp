#pragma once

namespace brindle {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    OutCubic,
    OutSine,
    InOutSine,
    InCirc,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

/// How far along a motion is at `t` in 0..1. Exactly 0 and 1 at the ends; some curves overshoot between.
float Evaluate(Ease ease, float t);

}  // namespace brindle
