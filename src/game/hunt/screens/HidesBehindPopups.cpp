#include "game/hunt/screens/HidesBehindPopups.hpp"

#include <algorithm>

#include "engine/scene/Designer.hpp"
#include "game/foundation/views/View.hpp"

namespace brindle {

void HidesBehindPopups::Describe(Fields& fields) {
    GivesWay::Describe(fields);
    fields.Required("popups", popups);
}

bool HidesBehindPopups::IsCovered() const {
    return std::any_of(popups.begin(), popups.end(),
                       [](const Ref<GroupView>& popup) { return popup->IsShown(); });
}

}  // namespace brindle
