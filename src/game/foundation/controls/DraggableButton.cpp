/*
 * Moves an element with the pointer and, on release, gives it the sibling index of its nearest
 * sibling, then rebuilds the parent's layout to settle the column. Starting a drag adds a canvas
 * and turns raycasts off; ending it undoes both, so the calls must come in pairs.
 */
#include "game/foundation/controls/DraggableButton.hpp"

#include <limits>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Layout.hpp"

namespace brindle {
namespace {

constexpr int kDraggedSortOrder = 9999;

}  // namespace

void DraggableButton::OnBeginDrag(const PointerData& /*pointer*/) {
    Self().Get<CanvasGroup>().SetBlocksRaycasts(false);
    _canvas = &Self().Add<Canvas>(kDraggedSortOrder);
}

void DraggableButton::OnDrag(const PointerData& pointer) {
    Self().SetPosition(Position() + Vec3(pointer.delta, 0));
}

void DraggableButton::OnEndDrag(const PointerData& /*pointer*/) {
    Self().Get<CanvasGroup>().SetBlocksRaycasts(true);
    _canvas->Remove();
    Self().SetSiblingIndex(ClosestIndex());
    Self().Parent()->Get<Layout>().Rebuild();
}

int DraggableButton::ClosestIndex() const {
    const std::vector<Object*>& siblings = Self().Parent()->Children();
    const Object* closest = &Self();
    float closestDistance = std::numeric_limits<float>::max();
    for (const Object* sibling : siblings) {
        const float distance = glm::distance(sibling->Position(), Position());
        // The element is at distance 0 from itself and would win every comparison. On a tie the
        // earlier sibling stays.
        if (sibling == &Self() || distance >= closestDistance) continue;
        closest = sibling;
        closestDistance = distance;
    }
    // Below the last child, the last place wins even if another sibling is nearer.
    return (Position().y < siblings.back()->Position().y ? siblings.back() : closest)->SiblingIndex();
}

}  // namespace brindle
