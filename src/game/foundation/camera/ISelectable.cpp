/*
 * Casts a ray through the screen point and looks for a selectable on the hit collider's object; a
 * hit without one gives null.
 */
#include "game/foundation/camera/ISelectable.hpp"

#include "engine/physics/Physics.hpp"
#include "engine/visual/Camera.hpp"

namespace brindle {

ISelectable* SelectableAt(const Camera& camera, Vec2 screenPoint) {
    const Ray ray = camera.ScreenToRay(screenPoint);
    const auto hit = Physics::Raycast(ray.origin, ray.direction, Physics::kUnlimited, camera.Layers());
    return hit ? hit->collider->Self().Find<ISelectable>() : nullptr;
}

}  // namespace brindle
