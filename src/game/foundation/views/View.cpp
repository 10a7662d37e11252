/*
 * Gives views their designer fields and the operations that content can call, and implements the
 * kind that shows and hides through a canvas group. Subclasses that override `Describe` call the
 * base version first, so that inherited fields are kept.
 */
#include "game/foundation/views/View.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/helpers/BrindleExtensions.hpp"

namespace brindle {

void View::Describe(Fields& fields) {
    fields.Optional("hideOnStart", hideOnStart);
}

void View::Expose(Operations& operations) {
    operations.Add("Show", this, &View::Show);
    operations.Add("Hide", this, &View::Hide);
}

void GroupView::Describe(Fields& fields) {
    View::Describe(fields);
    // The object's own group is the default; the check below fails only if none was named either.
    canvasGroup = Self().Find<CanvasGroup>();
    fields.Optional("canvasGroup", canvasGroup);
    fields.Expect(static_cast<bool>(canvasGroup), "canvasGroup", "a CanvasGroup, named or on this object");
}

void GroupView::Show() {
    BrindleExtensions::Activate(*canvasGroup);
}

void GroupView::Hide() {
    BrindleExtensions::Deactivate(*canvasGroup);
}

bool GroupView::IsShown() const {
    // Any alpha above zero counts, so a half-faded view is still shown.
    return canvasGroup->Alpha() > 0;
}

}  // namespace brindle
