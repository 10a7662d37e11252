/*
 * Scales a container in and out with a single tween handle, which each call stops before starting
 * its own.
 */
#include "game/foundation/views/PopupScaleEffect.hpp"

namespace brindle {

void PopupScaleEffect::SetOpenPopupEffect(float duration) {
    _tween.Stop();
    // Opening restarts from nothing, even when it interrupts a close halfway.
    _container->SetLocalScale(Vec3(0));
    _tween = Tween::Scale(*_container, _targetScale, duration).Eased(Ease::OutBack);
}

void PopupScaleEffect::SetClosePopupEffect(float duration, std::function<void()> onComplete) {
    _tween.Stop();
    _tween = Tween::Scale(*_container, 0, duration).Eased(Ease::InBack);
    if (onComplete) _tween.OnComplete(*_container, std::move(onComplete));
}

}  // namespace brindle
