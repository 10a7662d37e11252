/*
 * Runs coroutines step by step. Start puts a run in the shared list and steps it at once; Advance
 * steps the listed runs and then drops the ended ones. A step resumes the innermost routine of the
 * chain until a Wait is pending or the run has stopped. Both await_suspend functions reach the run
 * through the promise and record there what comes next, so control returns to Resume.
 */
#include "engine/core/Routine.hpp"

#include <memory>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/LaunchLocal.hpp"

namespace brindle {

/// A started routine, with the chain of routines that it is awaiting.
class RoutineRun final : public Owner, public Recycled {
public:
    RoutineRun(Life owner, Routine routine) : _owner(std::move(owner)), _root(std::move(routine)) {
        Enter(_root._handle);
    }

    bool IsRunning() const { return _owner && !_isStopped; }
    void Stop() { _isStopped = true; }

    void Enter(Routine::Handle routine) {
        routine.promise().run = this;
        // The root gets an empty caller here, which is how Resume knows that the chain has ended.
        routine.promise().caller = std::exchange(_innermost, routine);
    }

    void Await(Wait& wait) {
        _wait = &wait;
        // Noted so that Step does not ask the wait in the frame in which it began.
        _waitFrame = Clock::Frame();
    }

    void Step() {
        if (!IsRunning() || (_wait && _waitFrame == Clock::Frame())) return;
        try {
            if (!_wait || _wait->IsOver()) Resume();
        } catch (const std::exception& failure) {
            Stop();
            LogCallbackFailure(_owner, failure);
        }
    }

private:
    // Entering and leaving an awaited routine both come back here, so they take no frame and no stack.
    void Resume() {
        // Cleared before resuming, since the awaited object may die as the routine goes on.
        _wait = nullptr;
        // When A awaits B and B never waits, the first pass ends with B innermost, the second runs
        // B, and the third resumes A.
        while (!_wait && IsRunning()) {
            const Routine::Handle resumed = _innermost;
            resumed.resume();
            if (resumed.done()) _innermost = resumed.promise().caller;
            if (!_innermost) {
                Stop();
                // Rethrows what escaped the root, for Step to log.
                _root.await_resume();
            }
        }
    }

    Life _owner;
    Routine _root;
    Routine::Handle _innermost{};
    Wait* _wait = nullptr;
    std::int64_t _waitFrame = 0;
    bool _isStopped = false;
};

namespace {

// Held by pointer, as promises and Start keep a run's address while the list grows.
LaunchLocal<std::vector<std::unique_ptr<RoutineRun>>> routineRuns;

}  // namespace

void Routine::await_suspend(Handle caller) const {
    caller.promise().run->Enter(_handle);
}

void Routine::await_resume() const {
    if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiter) {
    waiter.promise().run->Await(*this);
}

RoutineHandle::RoutineHandle(RoutineRun& run) : _run(&run) {}

bool RoutineHandle::IsRunning() const {
    return _run && _run->IsRunning();
}

void RoutineHandle::Stop() {
    if (_run) _run->Stop();
}

RoutineHandle Routines::Start(const Owner& owner, Routine routine) {
    RoutineRun& run = *routineRuns->emplace_back(new RoutineRun(owner.GetLife(), std::move(routine)));
    run.Step();
    return RoutineHandle(run);
}

void Routines::Advance() {
    auto& runs = *routineRuns;
    // NOLINTNEXTLINE(modernize-loop-convert): a step may start routines, which grows the list
    for (std::size_t index = 0, count = runs.size(); index < count; ++index) runs[index]->Step();
    // Only after the loop, as erasing within it would shift the indexes.
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace brindle
