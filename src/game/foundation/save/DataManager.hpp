#pragma once

#include <vector>

#include "engine/core/DateTime.hpp"
#include "engine/scene/Component.hpp"
#include "game/foundation/save/SavableDataContainer.hpp"

namespace brindle {

class SceneSettingsSO;

/// The player's inventory, as far as the data manager knows it.
class ISavedInventory {
public:
    virtual void LoadInventory() = 0;
    virtual void SaveInventory() = 0;

protected:
    ~ISavedInventory() = default;
};

/// Loads all progress at launch and writes it when the player leaves, and while they play. It is the first
/// component of the first scene, so everything else finds the save loaded; and it writes after everything
/// else has stored its values.
class DataManager final : public Component {
public:
    void Describe(Fields& fields) override;
    /// For the global installer, whose container owns the inventory.
    void SetInventory(ISavedInventory& inventory) { _inventory = &inventory; }

    void OnCreate() override;
    /// After the frame, so that what the frame asked to be written is in it.
    void AfterFrame() override;
    void OnLeave() override { Save(); }
    void OnDestroy() override { Save(); }

    /// Stores every asset and the inventory, and writes the save to the device.
    void Save();
    /// Stores every asset and the inventory, in memory.
    void StoreAll();

    const std::vector<SavableDataContainer*>& Data() const { return data; }

private:
    /// Every asset and the inventory from the save. False when something in it could not be read.
    bool LoadAll();
    /// What play changed, if anything, with the time that the game was last seen running.
    void WriteIfChanged();

    std::vector<SavableDataContainer*> data;
    /// Tells whether the stored town is one.
    SceneSettingsSO* settings = nullptr;
    /// Seconds between two writes of what changed, while the game runs.
    float writeEverySeconds = 0;
    ISavedInventory* _inventory = nullptr;
    DateTime _lastWrite;
    int _writesSeen = 0;
};

}  // namespace brindle
