/*
 * Builds a jump from tweens that run side by side: a chain of rises and falls in height, grouped
 * with linear moves along x and z. Each of these tracks fills the whole duration.
 */
#include "game/foundation/movers/PrimeJump.hpp"

namespace brindle {
namespace {

Sequence Hops(Object& target, float endHeight, float duration, float height, int count) {
    Sequence hops(target);
    const float startHeight = target.Position().y;
    const auto heightAfter = [&](int hop) {
        return std::lerp(startHeight, endHeight, static_cast<float>(hop) / static_cast<float>(count));
    };
    for (int hop = 0; hop < count; ++hop) {
        // A hop is one rise and one fall, so two hops in 2 s give 2 / 4 = 0.5 s to each half.
        const float seconds = duration / static_cast<float>(2 * count);
        // From 0 to 2 in two hops of height 1, the middle landing is at 1 and the peaks are at 2
        // and 3.
        const float peak = std::max(heightAfter(hop), heightAfter(hop + 1)) + height;
        hops.Chain(Tween::Y(target, peak, seconds).Eased(Ease::OutQuad));
        hops.Chain(Tween::Y(target, heightAfter(hop + 1), seconds).Eased(Ease::InQuad));
    }
    return hops;
}

}  // namespace

Sequence PrimeJump::Jump(Object& target, Vec3 endValue, float duration, float height, int numJumps) {
    const Vec3 start = target.Position();
    Sequence jump(target);
    jump.Group(Hops(target, endValue.y, duration, height, numJumps));
    if (!Approximately(start.x, endValue.x))
        jump.Group(Tween::X(target, endValue.x, duration).Eased(Ease::Linear));
    if (!Approximately(start.z, endValue.z))
        jump.Group(Tween::Z(target, endValue.z, duration).Eased(Ease::Linear));
    return jump;
}

}  // namespace brindle
