/*
 * Makes the standard coroutine names available, from the library's own header if it has one and
 * otherwise as thin wrappers over the compiler's built-ins.
 */
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else

// The web toolchain's library predates <coroutine>; this is the little of it that routines need.
namespace std {

template <class Result, class...>
struct coroutine_traits {
    using promise_type = typename Result::promise_type;
};

// A plain pointer to the coroutine's frame that owns nothing: after `destroy`, every copy of the
// handle dangles.
template <class Promise = void>
struct coroutine_handle {
    void* frame = nullptr;

    static coroutine_handle from_address(void* address) noexcept { return {address}; }
    template <class Own>
    static coroutine_handle from_promise(Own& promise) {
        // The last argument sets the direction, true from promise to frame and false back. The
        // alignment must be that of the real promise type, since the distance between the two
        // depends on it.
        return {__builtin_coro_promise(&promise, alignof(Own), true)};
    }
    template <class Own = Promise>
    Own& promise() const {
        return *static_cast<Own*>(__builtin_coro_promise(frame, alignof(Own), false));
    }

    operator coroutine_handle<>() const noexcept { return {frame}; }
    explicit operator bool() const noexcept { return frame != nullptr; }
    bool done() const { return __builtin_coro_done(frame); }
    void resume() const { __builtin_coro_resume(frame); }
    void destroy() const { __builtin_coro_destroy(frame); }
};

struct suspend_always {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

}  // namespace std

#endif
