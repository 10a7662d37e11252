/*
 * Each shake is a routine that offsets the object from one shared resting position, and a count of
 * running shakes decides when that position is recorded and restored.
 */
#include "game/foundation/camera/CameraShaker.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Waits.hpp"

namespace brindle {

void CameraShaker::ShakeCamera(float duration, float intensity) {
    if (IsLive()) StartRoutine(Shake(duration, intensity));
}

void CameraShaker::OnDisable() {
    StopAllRoutines();
    // Stopped routines never reach their own countdown, so the count is cleared here.
    if (std::exchange(_shakes, 0) > 0) Self().SetLocalPosition(_originalPosition);
}

Routine CameraShaker::Shake(float duration, float intensity) {
    // A later shake would record a jolted position.
    if (_shakes++ == 0) _originalPosition = Self().LocalPosition();
    float elapsed = 0;
    while (elapsed < duration) {
        const Vec3 jolt{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F), 0};
        Self().SetLocalPosition(_originalPosition + jolt * intensity);
        elapsed += Clock::Delta();
        co_await NextFrame();
    }
    if (--_shakes == 0) Self().SetLocalPosition(_originalPosition);
}

}  // namespace brindle
