/*
 * Declares the fields of an equipment kind and requires a WorkerProfit bonus, using the same
 * linear search by stat name that items use for their own bonuses.
 */
#include "game/rewards/inventory/InventoryItemDefinitionSO.hpp"

#include "engine/scene/Designer.hpp"
#include "engine/visual/Model.hpp"
#include "game/foundation/stats/StatDefinition.hpp"

namespace brindle {

void InventoryItemDefinitionSO::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("displayName", displayName);
    fields.Required("itemSprite", itemSprite);
    fields.Required("item3DVisualMesh", item3DVisualMesh);
    // "type" names the asset's own type.
    fields.Required("itemType", type);
    fields.Required("rarity", rarity);
    fields.Required("statModifiers", statModifiers);
    // InventoryItem turns the entry found into an index without a null check, so each definition
    // must have this bonus.
    fields.Expect(FindStatModifier(statModifiers, StatConstants::WorkerProfit) != nullptr, "statModifiers",
                  "a bonus to WorkerProfit among them");
}

// The result points into the caller's vector and is valid only until that vector reallocates or is
// destroyed.
const InventoryItemStatModifier* FindStatModifier(const std::vector<InventoryItemStatModifier>& modifiers,
                                                  std::string_view statName) {
    for (const InventoryItemStatModifier& modifier : modifiers) {
        // An entry with no stat set is skipped, not dereferenced.
        if (modifier.statDefinition && modifier.statDefinition->Name() == statName) return &modifier;
    }
    return nullptr;
}

}  // namespace brindle
