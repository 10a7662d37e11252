#include "game/foundation/views/UIExtensions.hpp"

#include "engine/visual/Camera.hpp"

namespace brindle {
namespace {

void SwitchGroup(CanvasGroup& group, float alpha, bool takesTouches) {
    group.SetAlpha(alpha);
    group.SetInteractable(takesTouches);
    group.SetBlocksRaycasts(takesTouches);
}

}  // namespace

void Activate(CanvasGroup& group, bool interactable) {
    SwitchGroup(group, 1, interactable);
}

void Deactivate(CanvasGroup& group, float alpha) {
    SwitchGroup(group, alpha, false);
}

void SetWorldPositionToRectTransform(Object& element, Vec3 worldPosition, const Camera& camera) {
    element.SetPosition(Vec3(Vec2(camera.WorldToScreen(worldPosition)), 0));
}

}  // namespace brindle
