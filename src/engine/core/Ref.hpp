#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Owner.hpp"

namespace brindle {

[[noreturn]] void ThrowEmptyRef();

/// A checked weak handle: it reads as empty once its target is gone, and using an empty one throws rather
/// than crashes. `T` is an `Owner`, or an interface that the target implements beside being one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? AsOwner(*target).GetLife() : Life()) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return _life ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life) ThrowEmptyRef();
        return *_target;
    }

    explicit operator bool() const { return static_cast<bool>(_life); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static const Owner& AsOwner(T& target) {
        if constexpr (std::is_base_of_v<Owner, T>) {
            return target;
        } else {
            return dynamic_cast<const Owner&>(target);
        }
    }

    T* _target = nullptr;
    Life _life;
};

}  // namespace brindle
