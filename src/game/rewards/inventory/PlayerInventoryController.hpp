#pragma once

#include "game/rewards/inventory/Inventory.hpp"

namespace brindle {

/// Gives a player without any item the default ones, and offers a few operations for designers' controls.
class PlayerInventoryController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Construct(Inventory& inventory) { _inventory = &inventory; }
    void Start() override { StartRoutine(GiveDefaultItems()); }

    /// A new item of the definition with that name.
    void AddItem(const std::string& name) const { _inventory->AddItem(Inventory::LoadDefinition(name)); }
    void RemoveItem(InventoryItem& item) const;
    void RemoveFirstItem() const;

private:
    Routine GiveDefaultItems() const;

    std::vector<InventoryItemDefinitionSO*> defaultItems;
    /// A new player gets from one to this many of each.
    int mostOfEachDefaultItem = 1;

    Inventory* _inventory = nullptr;
};

}  // namespace brindle
