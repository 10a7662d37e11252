/*
 * Wraps a value together with its last different value and two events. SetValue stores first and
 * raises afterwards, while the two Invoke methods raise their event without any change. Listeners
 * receive the observable itself and can read both values from it.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Event.hpp"

namespace brindle {

/// A value that announces a change, but only a real one, and remembers what it was before.
template <class T>
class Observable {
public:
    Observable() = default;
    Observable(T value) : _value(std::move(value)) {}
    operator const T&() const { return _value; }

    const T& Value() const { return _value; }
    const T& PreviousValue() const { return _previousValue; }

    void SetValue(T value) {
        // An equal value also leaves the previous one alone: after 3, 5 and 5 again, PreviousValue
        // is still 3.
        if (value == _value) return;
        _previousValue = std::exchange(_value, std::move(value));
        InvokeOnChanged();
    }

    void InvokeOnChanged() { OnChanged.Raise(*this); }
    void InvokeOnValidate() { OnValidate.Raise(*this); }

    std::string ToString() const { return fmt::format("{}", _value); }
    std::size_t Hash() const { return std::hash<T>()(_value); }
    // Equality and Hash look only at the current value, not at the previous one or the listeners.
    bool operator==(const Observable& other) const { return _value == other._value; }

    Event<Observable&> OnChanged;
    Event<Observable&> OnValidate;

private:
    T _value{};
    T _previousValue{};
};

using ObservableInt = Observable<int>;
using ObservableFloat = Observable<float>;
using ObservableString = Observable<std::string>;
using ObservableBool = Observable<bool>;

}  // namespace brindle
