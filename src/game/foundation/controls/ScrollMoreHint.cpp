#include "game/foundation/controls/ScrollMoreHint.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/ui/ScrollView.hpp"

namespace brindle {
namespace {

/// What is hidden by less than this is the list's own padding, not one more thing to see.
constexpr float kHiddenEnough = 24;

}  // namespace

void ScrollMoreHint::Describe(Fields& fields) {
    fields.Required("scrollView", scrollView);
}

void ScrollMoreHint::Start() {
    _group = &Self().Get<CanvasGroup>();
}

void ScrollMoreHint::Update() {
    const Box2 view = scrollView->GetRect().ScreenBox();
    const Box2 list = scrollView->GetContent().ScreenBox();
    const float hidden = scrollView->IsHorizontal() ? list.max.x - view.max.x : view.min.y - list.min.y;
    _group->SetAlpha(hidden > kHiddenEnough ? 1 : 0);
}

}  // namespace brindle
