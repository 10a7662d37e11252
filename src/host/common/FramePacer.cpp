#include "host/common/FramePacer.hpp"

#include <utility>

namespace brindle {
namespace {

// Browsers round their clocks to a millisecond, and displays jitter.
constexpr double kJitterSeconds = 0.0015;

}  // namespace

std::optional<float> FramePacer::TakeFrame(double now, int targetRate) {
    const double lateness = now - _due;
    if (lateness < -kJitterSeconds || now <= _previous) return std::nullopt;
    const double interval = targetRate > 0 ? 1.0 / targetRate : 0;
    // Making up for a little lateness would be a stutter every second, and for a stall a burst.
    const bool makesUp = lateness > kJitterSeconds && lateness < interval;
    _due = (makesUp ? _due : now) + interval;
    return static_cast<float>(now - std::exchange(_previous, now));
}

}  // namespace brindle
