/*
 * Keeps a figure dressed to match the inventory: Start puts on what is already worn, then two
 * handlers follow later changes.
 */
#include "game/rewards/inventory/CharacterAvatar.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {

void CharacterAvatar::VisualSlot::Describe(Fields& fields) {
    fields.Required("itemType", type);
    fields.Required("place", place);
}

void CharacterAvatar::Describe(Fields& fields) {
    fields.Required("figure", figure);
    fields.Required("visualSlots", visualSlots);
}

void CharacterAvatar::Start() {
    if (!_inventory) return;
    // The meshes are noted before anything is put on, or taking an item off would restore that
    // item's own mesh.
    for (VisualSlot& slot : visualSlots) slot.defaultMesh = figure->Piece(slot.place);
    for (InventoryItem* item : _inventory->Items()) {
        if (item->IsEquipped()) OnItemEquipped(*item);
    }
    _inventory->OnItemEquipped.Add(this, &CharacterAvatar::OnItemEquipped);
    _inventory->OnItemUnequipped.Add(this, &CharacterAvatar::OnItemUnequipped);
}

void CharacterAvatar::OnDestroy() {
    if (!_inventory) Log::Info("Inventory is null?");
}

void CharacterAvatar::Wear(EInventoryItemType type, Model* piece) const {
    // Every slot of the type changes, so one item can cover several places.
    for (const VisualSlot& slot : visualSlots) {
        if (slot.type == type) figure->SetPiece(slot.place, piece ? piece : slot.defaultMesh);
    }
}

}  // namespace brindle
