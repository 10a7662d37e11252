#pragma once

#include <functional>
#include <string_view>

#include "engine/content/Fields.hpp"
#include "engine/core/Event.hpp"

namespace brindle {

/// What `Component::Expose` lists its operations to, while the loader looks for the one that a call names.
class Operations {
public:
    Operations(std::string_view wanted, Fields* arguments) : _wanted(wanted), _arguments(arguments) {}

    /// `method` takes nothing, or one argument, which content gives as "with".
    template <class Target, class Method>
    void Add(std::string_view name, Target* target, Method method) {
        if (name != _wanted) return;
        if constexpr (std::is_invocable_v<Method, Target*>) {
            _call = [target, method] { (target->*method)(); };
        } else if (_arguments) {
            decltype(ArgumentOf(method)) argument{};
            _arguments->Required("with", argument);
            _call = [target, method, argument] { (target->*method)(argument); };
        }
    }

    const std::function<void()>& Found() const { return _call; }

private:
    template <class Base, class Result, class Argument>
    static std::decay_t<Argument> ArgumentOf(Result (Base::*)(Argument));
    template <class Base, class Result, class Argument>
    static std::decay_t<Argument> ArgumentOf(Result (Base::*)(Argument) const);

    std::string_view _wanted;
    Fields* _arguments;
    std::function<void()> _call;
};

/// Designer wiring: one call or a list of them; see docs/content.md. Each is owned by its target.
void Read(const Value& value, Event<>& event);

}  // namespace brindle
