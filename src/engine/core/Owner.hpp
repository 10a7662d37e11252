#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Recycled.hpp"

namespace brindle {

class Owner;

/// A token that tells whether an owner is still there. Cheap to copy; safe to keep for ever.
class Life {
public:
    Life() = default;
    Life(const Life& other) : _record(other._record) {
        if (_record) ++_record->holders;
    }
    Life(Life&& other) noexcept : _record(std::exchange(other._record, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(_record, other._record);
        return *this;
    }
    ~Life() {
        if (_record && --_record->holders == 0) delete _record;
    }

    Owner* Get() const { return _record ? _record->owner : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    friend class Owner;

    struct Record : Recycled {
        Owner* owner = nullptr;
        int holders = 1;
    };

    Record* _record = nullptr;
};

/// Anything that can own subscriptions, routines and tweens, and that a `Ref` can point to. What it owns
/// ends when it does. Objects, components and assets are owners; a plain class derives from it to be one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { EndLife(); }

    const Life& GetLife() const;

    /// Names the owner in the log.
    virtual std::string Path() const;

protected:
    /// Ends all that was owned so far; what is started afterwards belongs to a new life.
    void EndLife();

private:
    mutable Life _life;
};

/// A stretch of another owner's life, such as "while enabled", that can be ended again and again.
class Span final : public Owner {
public:
    explicit Span(const Owner& whole) : _whole(whole) {}

    void End() { EndLife(); }
    std::string Path() const override { return _whole.Path(); }

private:
    const Owner& _whole;
};

void LogCallbackFailure(const Life& owner, const std::exception& failure);

/// Runs a callback of game code. An exception is logged under the owner's path, and play goes on.
template <class Callback>
void Guarded(const Life& owner, Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (const std::exception& failure) {
        LogCallbackFailure(owner, failure);
    }
}

}  // namespace brindle
