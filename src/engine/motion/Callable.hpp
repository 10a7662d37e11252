#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Recycled.hpp"

namespace brindle {

/// Holds a function object of any size in recycled memory, for callbacks that come and go every frame.
template <class... Args>
class Callable {
public:
    Callable() = default;

    template <class Function>
        requires std::is_invocable_v<Function&, Args...>
    Callable(Function function) : _held(new Held<Function>(std::move(function))) {}

    explicit operator bool() const { return _held != nullptr; }
    void operator()(Args... args) const { _held->Call(args...); }

private:
    struct Base : Recycled {
        virtual ~Base() = default;
        virtual void Call(Args... args) = 0;
    };

    template <class Function>
    struct Held final : Base {
        explicit Held(Function held) : function(std::move(held)) {}
        void Call(Args... args) override { function(args...); }

        Function function;
    };

    std::unique_ptr<Base> _held;
};

}  // namespace brindle
