#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

/// Jolts its object about its local position, and leaves it exactly where it was.
class CameraShaker final : public Component {
public:
    /// Overlapping shakes all run their course; the latest sets the strength.
    void ShakeCamera(float duration, float intensity);

    void OnDisable() override;

private:
    Routine Shake(float duration, float intensity);

    Vec3 _originalPosition{0};
    int _shakes = 0;
};

}  // namespace brindle
