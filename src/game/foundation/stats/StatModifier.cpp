/*
 * Ties an item's stat bonus to its two stores: the designer supplies all four fields, while
 * `Persistent` lists the magnitude alone, so stat, operation and percentage flag are not saved
 * with it.
 */
#include "game/foundation/stats/StatModifier.hpp"

#include "engine/scene/Designer.hpp"
#include "game/foundation/save/SaveCodec.hpp"
#include "game/foundation/stats/StatDefinition.hpp"

namespace brindle {

void InventoryItemStatModifier::Persistent::ListSaved(SavedMembers& members) {
    members.Add("modifyValue", modifyValue);
}

void InventoryItemStatModifier::Describe(Fields& fields) {
    fields.Required("statDefinition", statDefinition);
    fields.Optional("isPercentage", isPercentage);
    fields.Required("modifyValue", modifyValue);
    fields.Optional("operationType", operationType);
}

}  // namespace brindle
