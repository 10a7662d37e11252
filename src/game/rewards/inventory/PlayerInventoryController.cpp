/*
 * Shortly after its start, fills an empty inventory with a random number of each default item. Two
 * operations add an item by name or remove the first one. All of it works on the inventory that
 * Construct must have supplied beforehand.
 */
#include "game/rewards/inventory/PlayerInventoryController.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Waits.hpp"
#include "engine/scene/Designer.hpp"

namespace brindle {
namespace {

constexpr float kDefaultItemsDelaySeconds = 1;

}  // namespace

void PlayerInventoryController::Describe(Fields& fields) {
    fields.Required("defaultItems", defaultItems);
    fields.Required("mostOfEachDefaultItem", mostOfEachDefaultItem);
    fields.Expect(mostOfEachDefaultItem > 0, "mostOfEachDefaultItem", "more than 0");
}

void PlayerInventoryController::Expose(Operations& operations) {
    operations.Add("AddItem", this, &PlayerInventoryController::AddItem);
    operations.Add("RemoveFirstItem", this, &PlayerInventoryController::RemoveFirstItem);
}

void PlayerInventoryController::RemoveItem(InventoryItem& item) const {
    // Fetched before the removal, so the log line doesn't have to touch the item afterwards.
    const InventoryItemDefinitionSO& definition = item.Definition();
    _inventory->RemoveItem(item);
    Log::Info("Item removed: {}", definition.displayName);
}

void PlayerInventoryController::RemoveFirstItem() const {
    if (_inventory->Count() > 0) RemoveItem(*_inventory->Items().front());
}

Routine PlayerInventoryController::GiveDefaultItems() const {
    co_await Seconds(kDefaultItemsDelaySeconds);
    // Checked after the wait, so items that arrive during it also prevent the gift.
    if (_inventory->Count() > 0) co_return;
    for (const InventoryItemDefinitionSO* definition : defaultItems) {
        // The upper bound is exclusive, hence the + 1: a most of 3 gives 1, 2 or 3 items.
        for (int left = Random::Range(1, mostOfEachDefaultItem + 1); left > 0; --left) {
            _inventory->AddItem(*definition);
        }
    }
}

}  // namespace brindle
