/*
 * Places the hole over a control, hands its taps to a given handler, and tests whether a control
 * could be reached without the mask.
 */
#include "game/progression/tutorial/TutorialMask.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Interface.hpp"

namespace brindle {

void TutorialMask::Describe(Fields& fields) {
    GroupView::Describe(fields);
    fields.Required("button", button);
}

void TutorialMask::SetMask(Vec2 position, Vec2 size, const Owner& owner,
                           std::function<void()> onMaskClick) const {
    button->GetRect().SetSize(size);
    button->Self().SetPosition({position, 0});
    // The old handler goes first, or a tap would also act for the previous control.
    button->OnClick.Clear();
    button->OnClick.Add(owner, std::move(onMaskClick));
}

bool TutorialMask::CouldBeTapped(Button& control) const {
    if (!control.IsLive() || !control.IsInteractable()) return false;
    // A shown mask would catch the ray itself, so it lets rays through for this one test.
    canvasGroup->SetBlocksRaycasts(false);
    const Interface::Hit hit = Interface::Raycast(control.GetRect().ScreenBox().Center());
    canvasGroup->SetBlocksRaycasts(IsShown());
    return hit.receiver == &control.Self() && hit.isInteractable;
}

}  // namespace brindle
