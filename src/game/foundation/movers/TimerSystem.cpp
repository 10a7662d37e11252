#include "game/foundation/movers/TimerSystem.hpp"

#include "engine/core/Waits.hpp"

namespace brindle {

void TimerSystem::SetDuration(float duration) {
    _max = duration;
    ResetTimer();
}

void TimerSystem::ResetTimer() {
    _isPaused = false;
    SetCurrent(0);
}

void TimerSystem::SetCurrent(float seconds) {
    _current = seconds;
    OnTimerElapsed.Raise();
}

void TimerSystem::StartTimer(std::function<void()> onComplete) {
    StartTimer_WithCondition({}, std::move(onComplete));
}

void TimerSystem::StartTimer_WithCondition(std::function<bool()> startCondition,
                                           std::function<void()> onComplete) {
    // Started from its own completion, it would otherwise find the old time and finish at once, for ever.
    if (_state == State::Finishing) StopTimer();
    _run.End();
    _state = State::Counting;
    _behaviour.StartRoutine(Count(_run.GetLife(), std::move(startCondition), std::move(onComplete)));
}

void TimerSystem::StopTimer() {
    if (std::exchange(_state, State::Stopped) == State::Stopped) return;
    _run.End();
    ResetTimer();
}

void TimerSystem::Tick(float deltaTime) {
    if (!IsTimerFinished() && !_isPaused) SetCurrent(_current + deltaTime);
}

// `run` ends with the timer too, so the timer is there for as long as it holds.
Routine TimerSystem::Count(Life run, std::function<bool()> startCondition, std::function<void()> onComplete) {
    while (run && startCondition && !startCondition()) co_await NextFrame();
    while (run && !IsTimerFinished()) {
        Tick(Clock::Delta());
        co_await NextFrame();
    }
    if (!run) co_return;

    const Life timer = GetLife();
    _state = State::Finishing;
    OnTimerFinished.Raise();
    if (timer && onComplete) onComplete();
    if (run) StopTimer();
}

}  // namespace brindle
