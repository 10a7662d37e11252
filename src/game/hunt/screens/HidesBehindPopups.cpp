/*
 * Polls the popups each frame and sets the group's alpha to 0 while at least one is shown,
 * otherwise to 1.
 */
#include "game/hunt/screens/HidesBehindPopups.hpp"

#include <algorithm>

#include "engine/scene/Designer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

void HidesBehindPopups::Describe(Fields& fields) {
    fields.Required("popups", popups);
}

void HidesBehindPopups::Start() {
    _group = &Self().Get<CanvasGroup>();
}

void HidesBehindPopups::Update() {
    const bool isCovered = std::any_of(popups.begin(), popups.end(),
                                       [](const Ref<GroupView>& popup) { return popup->IsShown(); });
    _group->SetAlpha(isCovered ? 0 : 1);
}

void HidesBehindPopups::OnDisable() {
    // `Update` no longer runs once disabled, so a hidden group would stay hidden; `_group` is null
    // until `Start`.
    if (_group) _group->SetAlpha(1);
}

}  // namespace brindle
