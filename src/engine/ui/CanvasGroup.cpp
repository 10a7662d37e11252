/*
 * Lists a group's three settings as optional fields, each bound to its own member.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
}

}  // namespace brindle
