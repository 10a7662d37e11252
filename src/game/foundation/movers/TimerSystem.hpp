#pragma once

#include <functional>

#include "engine/scene/Component.hpp"

namespace brindle {

/// A pausable timer that counts up in game time, as a routine on its host, which must outlive it. It finishes
/// on the frame after the duration is reached and then returns to 0. Its own callbacks may stop it, start it
/// again or destroy it.
class TimerSystem final : public Owner {
public:
    TimerSystem(float duration, Component& behaviour) : _behaviour(behaviour), _max(duration) {}

    /// Counts from 0 again, unpaused; a run goes on with the new duration.
    void SetDuration(float duration);
    void ResetTimer();

    /// Takes the place of a run in progress, from the time elapsed. The first step runs inside the call.
    void StartTimer(std::function<void()> onComplete = {});
    void StartTimer_WithCondition(std::function<bool()> startCondition,
                                  std::function<void()> onComplete = {});
    /// Ends the run and returns to 0. Without a run nothing happens.
    void StopTimer();
    void Tick(float deltaTime);

    float Current() const { return _current; }
    void SetCurrent(float seconds);
    bool Pause() const { return _isPaused; }
    void SetPause(bool paused) { _isPaused = paused; }

    float GetMax() const { return _max; }
    /// From 0 to 1; 0 while there is no duration.
    float GetRatio() const { return _max > 0 ? Clamp01(_current / _max) : 0; }
    float GetRatioReverse() const { return 1 - GetRatio(); }
    bool IsTimerFinished() const { return _current >= _max; }

    std::string Path() const override { return _behaviour.Path(); }

    /// After every change of the elapsed time, resets included.
    Event<> OnTimerElapsed;
    /// Before the completion action.
    Event<> OnTimerFinished;

private:
    enum class State { Stopped, Counting, Finishing };

    Routine Count(Life run, std::function<bool()> startCondition, std::function<void()> onComplete);

    Component& _behaviour;
    Span _run{*this};
    State _state = State::Stopped;
    float _current = 0;
    float _max;
    bool _isPaused = false;
};

}  // namespace brindle
