#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "game/foundation/save/SavableDataContainer.hpp"

namespace brindle {

/// The player's inventory, as far as the data manager knows it.
class ISavedInventory {
public:
    virtual void LoadInventory() = 0;
    virtual void SaveInventory() = 0;

protected:
    ~ISavedInventory() = default;
};

/// Loads all progress at launch and writes it when the player leaves. It is the first component of the first
/// scene, so everything else finds the save loaded; and it writes after everything else has stored its
/// values.
class DataManager final : public Component {
public:
    void Describe(Fields& fields) override;
    /// For the global installer, whose container owns the inventory.
    void SetInventory(ISavedInventory& inventory) { _inventory = &inventory; }

    void OnCreate() override;
    void OnLeave() override { Save(); }
    void OnDestroy() override { Save(); }

    /// Stores every asset and the inventory, and writes the save to the device.
    void Save();

    const std::vector<SavableDataContainer*>& Data() const { return data; }

private:
    std::vector<SavableDataContainer*> data;
    ISavedInventory* _inventory = nullptr;
};

}  // namespace brindle
