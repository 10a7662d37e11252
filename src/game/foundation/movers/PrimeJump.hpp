#pragma once

#include "engine/motion/Tween.hpp"

namespace brindle {

/// The hop of goods, pickups and boxes.
class PrimeJump {
public:
    /// Hops to a world point. Each hop peaks `height` above the higher of its two ends.
    static Sequence Jump(Object& target, Vec3 endValue, float duration, float height, int numJumps = 1);
};

}  // namespace brindle
