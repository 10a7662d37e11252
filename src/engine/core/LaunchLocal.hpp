#pragma once

#include <optional>

namespace brindle {

/// The part of `LaunchLocal` that lets the application reset every value without knowing its type.
class LaunchState {
public:
    /// Discards every value, the most recently made first.
    static void ResetAll();

protected:
    ~LaunchState() = default;
    void ResetAtQuit();

private:
    virtual void Reset() = 0;

    static inline LaunchState* _newest = nullptr;
    LaunchState* _previous = nullptr;
};

/// A static variable that belongs to the running application: made on first use, gone when it quits.
/// A static `Event`, `Ref` or `Roster` needs none of this, since what it holds ends with its owners.
template <class T>
class LaunchLocal final : LaunchState {
public:
    T* operator->() { return &**this; }
    T& operator*() {
        if (!_value) {
            _value.emplace();
            ResetAtQuit();
        }
        return *_value;
    }

private:
    void Reset() override { _value.reset(); }

    std::optional<T> _value;
};

}  // namespace brindle
