#include "tools/playtest/Monkey.hpp"

#include "host/headless/HeadlessHost.hpp"
#include "tools/playtest/Sight.hpp"

namespace brindle {
namespace {

// Of every thousand acts; the rest are taps. A restart is rare, as the splash follows it.
constexpr int kRestartsPerMille = 4;
constexpr int kPausesPerMille = 16;
constexpr int kHoldsPerMille = 100;
constexpr int kDragsPerMille = 180;

constexpr float kAimedShare = 0.85F;
constexpr float kLongestGestureSeconds = 1.2F;
constexpr float kLongestRestSeconds = 0.5F;
constexpr float kLongestPauseSeconds = 600;
// Players set their clocks back, too.
constexpr Vec2 kRestartGapSeconds{-3600, 2 * 24 * 3600};

}  // namespace

void Monkey::Act() {
    int roll = _random.Range(0, 1000);
    const auto falls = [&](int perMille) { return (roll -= perMille) < 0; };
    const Vec2 point = LikelyPoint();
    const float seconds = _random.Range(0.0F, kLongestGestureSeconds);
    if (falls(kRestartsPerMille)) {
        _device.Restart(_random.Range(kRestartGapSeconds.x, kRestartGapSeconds.y));
    } else if (falls(kPausesPerMille)) {
        LeaveAndReturn();
    } else if (falls(kHoldsPerMille)) {
        _hand.Hold(point, seconds);
    } else if (falls(kDragsPerMille)) {
        _hand.Drag(point, AnyPoint(), seconds);
    } else {
        _hand.Tap(point);
    }
    // Squared, so that many acts follow hard on each other, while panels are still moving.
    const float rest = _random.Value();
    _device.RunFor(rest * rest * kLongestRestSeconds);
}

Vec2 Monkey::AnyPoint() {
    const float x = _random.Value();
    return Vec2(x, _random.Value()) * Screen::Size();
}

Vec2 Monkey::LikelyPoint() {
    const std::vector<Target> targets = Sight::Targets();
    if (targets.empty() || _random.Value() > kAimedShare) return AnyPoint();
    const Target& target = targets[_random.Range(0, static_cast<int>(targets.size()))];
    return Sight::TouchPoint(target).value_or(target.rect.Center());
}

void Monkey::LeaveAndReturn() {
    _device.GetApplication().SetPaused(true);
    _device.GetCalendar().Advance(_random.Range(0.0F, kLongestPauseSeconds));
    _device.GetApplication().SetPaused(false);
}

}  // namespace brindle
