/*
 * Shows a marker when someone knocks, and keeps it over the target within the borders of the
 * screen. The view shows and hides itself by listening to events, while the indicator only moves
 * it, and only in frames in which it is shown.
 */
#include "game/settlement/gate/OffScreenIndicator.hpp"

#include "engine/core/Screen.hpp"
#include "engine/scene/Designer.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/hubs/GameEvents.hpp"
#include "game/foundation/startup/SceneBootstrapper.hpp"

namespace brindle {

void OffsetIndicatorView::OnEnable() {
    ListenWhileEnabled(GameEvents::OnHasGateSomeone, &OffsetIndicatorView::Show);
    ListenWhileEnabled(GameEvents::OnGateOpen, &OffsetIndicatorView::Hide);
    ListenWhileEnabled(SceneBootstrapper::OnGameplayUnloaded, &OffsetIndicatorView::Hide);
}

void OffScreenIndicator::Describe(Fields& fields) {
    fields.Required("target", target);
    fields.Required("mainCamera", mainCamera);
    fields.Optional("edgeOffset", edgeOffset);
}

void OffScreenIndicator::Construct(IViewController& viewController) {
    _offsetIndicatorView = viewController.GetView<OffsetIndicatorView>();
}

void OffScreenIndicator::AfterFrame() {
    if (!_offsetIndicatorView->IsShown()) return;
    const Vec2 point(mainCamera->WorldToScreen(target->Position()));
    // Clamps both axes separately. With an offset of 50 on a screen 1920 wide, an x of 2100
    // becomes 1870 and one of -30 becomes 50, while a point between those limits stays as it is.
    const Vec2 onScreen = glm::clamp(point, edgeOffset, Screen::Size() - edgeOffset);
    _offsetIndicatorView->GetRectTransform().SetPosition(Vec3(onScreen, 0));
}

}  // namespace brindle
