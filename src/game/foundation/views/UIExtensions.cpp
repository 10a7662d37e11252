#include "game/foundation/views/UIExtensions.hpp"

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

}  // namespace brindle
