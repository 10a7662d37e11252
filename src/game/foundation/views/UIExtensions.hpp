#pragma once

#include "engine/ui/CanvasGroup.hpp"

namespace brindle {

class Camera;

/// Makes a group fully visible; it takes touches only if it is `interactable`.
void Activate(CanvasGroup& group, bool interactable = true);
/// Makes a group inert, and by default invisible.
void Deactivate(CanvasGroup& group, float alpha = 0);

/// Puts an element of a screen canvas over the point where the camera sees `worldPosition`.
void SetWorldPositionToRectTransform(Object& element, Vec3 worldPosition, const Camera& camera);

}  // namespace brindle
