#pragma once

#include <exception>
#include <utility>

#include "engine/core/Coroutine.hpp"
#include "engine/core/Recycled.hpp"
#include "engine/core/Ref.hpp"

namespace brindle {

class RoutineRun;

/// A function that can wait: `co_await` a `Wait` (see Waits.hpp), a tween or another routine. Calling it only
/// prepares it; it runs once started or awaited.
///
/// Take parameters by value, and hold a `Ref` to anything but the owner across a wait. Never write a routine
/// as a lambda with captures: they are gone by the time it resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type : Recycled {
        RoutineRun* run = nullptr;
        Handle caller{};
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Base of what a routine can wait for. It is asked once a frame, from the next frame on, whether it is over.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiter);
    void await_resume() const {}

protected:
    ~Wait() = default;
};

/// Names a started routine. Dropping the handle does not stop it; stopping one that has ended does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& run);

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RoutineRun> _run;
};

/// Runs every routine. Components have the shorter `StartRoutine` and `StartTask`.
class Routines {
public:
    /// Runs the first step at once, and the rest on later frames for as long as the owner lives.
    static RoutineHandle Start(const Owner& owner, Routine routine);

    /// For the application: resumes each routine whose wait is over, in order of starting.
    static void Advance();
};

}  // namespace brindle
