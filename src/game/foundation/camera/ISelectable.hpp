#pragma once

#include "engine/core/Math.hpp"

namespace brindle {

class Camera;

/// A component that the player can tap in the world. Its object also needs a collider.
class ISelectable {
public:
    /// Whether it stays chosen, deaf to further taps, until the camera has come back from it.
    virtual bool CanToggle() const = 0;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    ~ISelectable() = default;
};

/// What a tap on a screen point selects among the layers that the camera shows, or null.
ISelectable* SelectableAt(const Camera& camera, Vec2 screenPoint);

}  // namespace brindle
