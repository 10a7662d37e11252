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

    template <class Target, class Base, class Result>
    void Add(std::string_view name, Target* target, Result (Base::*method)()) {
        if (name == _wanted) _call = [target, method] { (target->*method)(); };
    }

    /// An operation whose one argument content gives as "with".
    template <class Target, class Base, class Result, class Argument>
    void Add(std::string_view name, Target* target, Result (Base::*method)(Argument)) {
        if (name != _wanted || !_arguments) return;
        std::decay_t<Argument> argument{};
        _arguments->Required("with", argument);
        _call = [target, method, argument] { (target->*method)(argument); };
    }

    const std::function<void()>& Found() const { return _call; }

private:
    std::string_view _wanted;
    Fields* _arguments;
    std::function<void()> _call;
};

/// Designer wiring: one call or a list of them; see docs/content.md. Each is owned by its target.
void Read(const Value& value, Event<>& event);

}  // namespace brindle
