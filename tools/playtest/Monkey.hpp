#pragma once

#include "engine/core/Random.hpp"
#include "tools/playtest/Hand.hpp"

namespace brindle {

/// A player with no plan: taps, holds, drags, pauses and restarts at random, mostly on real targets.
/// The same seed gives the same antics.
class Monkey {
public:
    Monkey(HeadlessHost& device, std::uint64_t seed) : _device(device), _hand(device), _random(seed) {}

    /// Does one thing, and waits a moment.
    void Act();

private:
    Vec2 AnyPoint();
    Vec2 LikelyPoint();
    void LeaveAndReturn();

    HeadlessHost& _device;
    Hand _hand;
    RandomStream _random;
};

}  // namespace brindle
