/*
 * Advances one shared set of times by each frame, with physics following game time in fixed steps.
 */
#include "engine/core/Clock.hpp"

#include <algorithm>

namespace brindle {

Clock::State Clock::_state;

void Clock::SetTimeScale(float scale) {
    _state.scale = std::max(scale, 0.0F);
}

void Clock::Reset() {
    _state = {};
}

void Clock::BeginFrame(float seconds) {
    _state.unscaledDelta = std::clamp(seconds, 0.0F, kLongestFrame);
    _state.delta = _state.unscaledDelta * _state.scale;
    _state.unscaledNow += _state.unscaledDelta;
    _state.now += _state.delta;
    ++_state.frame;
}

// Call it until it returns false: a first frame of 0.1 s yields five steps, and any remainder
// waits for later frames.
bool Clock::TakePhysicsStep() {
    if (_state.physicsNow + kPhysicsStep > _state.now) return false;
    _state.physicsNow += kPhysicsStep;
    return true;
}

}  // namespace brindle
