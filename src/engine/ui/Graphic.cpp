/*
 * Lists the two settings that graphics share, for derived types to extend.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("raycast", raycast);
}

}  // namespace brindle
