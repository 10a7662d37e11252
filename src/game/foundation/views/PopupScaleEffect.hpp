#pragma once

#include <functional>

#include "engine/motion/Tween.hpp"

namespace brindle {

/// Pops a container in and out. Whichever of the two starts last takes over from the other.
class PopupScaleEffect {
public:
    PopupScaleEffect() = default;
    explicit PopupScaleEffect(Object& container, Vec3 targetScale = Vec3(1))
        : _container(&container), _targetScale(targetScale) {}

    void SetOpenPopupEffect(float duration);
    /// `onComplete` is not called if the container is destroyed, or opened again, first.
    void SetClosePopupEffect(float duration, std::function<void()> onComplete = {});

private:
    Ref<Object> _container;
    Vec3 _targetScale{1};
    Tween _tween;
};

}  // namespace brindle
