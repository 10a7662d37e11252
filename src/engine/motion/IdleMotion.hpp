#pragma once

#include "engine/scene/Component.hpp"

namespace brindle {

/// Keeps its object spinning, bobbing, swaying or pulsing about the pose that it had when enabled, whatever
/// the time scale. Only content uses it.
class IdleMotion final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show(float time) const;

    /// Degrees a second.
    Vec3 spin{0};
    // How far each swings to either side: units, degrees, and a share of the size.
    Vec3 bob{0};
    Vec3 sway{0};
    float pulse = 0;
    /// Of one swing there and back.
    float seconds = 1.5F;

    Pose _rest;
    double _since = 0;
};

}  // namespace brindle
