/*
 * Reads the save key of an asset and expects it not to be empty.
 */
#include "game/foundation/save/SavableDataContainer.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void SavableDataContainer::Describe(Fields& fields) {
    fields.Optional("id", id);
    fields.Expect(!id.empty(), "id", "a save key");
}

}  // namespace brindle
