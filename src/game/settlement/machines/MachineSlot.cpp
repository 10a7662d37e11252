/*
 * Declares a slot's designer fields and checks that Place has the child whose position WorkPoint
 * reads.
 */
#include "game/settlement/machines/MachineSlot.hpp"

#include "engine/motion/Animator.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void MachineSlot::Describe(Fields& fields) {
    fields.Optional("isUnlocked", isUnlocked);
    fields.Required("Place", Place);
    // A null Place passes here, since Required already covers it.
    fields.Expect(!Place || !Place->Children().empty(), "Place",
                  "an object with a child for servers to face");
    fields.Required("door", door);
    fields.Required("animator", animator);
}

}  // namespace brindle
