#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Routine.hpp"

namespace brindle {

/// Frame lengths are floats: without this slack, 60 frames of a 60th could fall just short of a second.
inline constexpr double kWaitSlack = 1e-5;

class NextFrame final : public Wait {
public:
    bool IsOver() override { return true; }
};

/// Waits in game time, which the time scale stops. Always takes at least a frame.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds) : _end(Clock::Now() + seconds - kWaitSlack) {}
    bool IsOver() override { return Clock::Now() >= _end; }

private:
    double _end;
};

class UnscaledSeconds final : public Wait {
public:
    explicit UnscaledSeconds(double seconds) : _end(Clock::UnscaledNow() + seconds - kWaitSlack) {}
    bool IsOver() override { return Clock::UnscaledNow() >= _end; }

private:
    double _end;
};

/// Waits until a condition holds, and not at all when it already does.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : _condition(std::move(condition)) {}
    bool await_ready() { return IsOver(); }
    bool IsOver() override { return static_cast<bool>(_condition()); }

private:
    Condition _condition;
};

}  // namespace brindle
