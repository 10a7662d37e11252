#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

/// A component that the whole game reaches as `T::Instance`. The first one created stays; a later one
/// destroys its own object.
template <class T>
class SingleInstance : public Component {
public:
    static inline Ref<T> Instance;

    void OnCreate() override {
        if (!Instance) {
            Instance = static_cast<T*>(this);
            return;
        }
        SetEnabled(false);
        Self().Destroy();
    }

private:
    friend T;

    SingleInstance() = default;
};

}  // namespace brindle
