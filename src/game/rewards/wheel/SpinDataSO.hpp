/*
 * Keeps a count of free spins that is saved and loaded under the container's id, and tells
 * listeners when SetFreeCount changes it.
 */
#pragma once

#include "engine/content/Fields.hpp"
#include "engine/core/Event.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/save/SavableDataContainer.hpp"

namespace brindle {

/// The player's free spins of the wheel.
class SpinDataSO final : public SavableDataContainer {
public:
    void Describe(Fields& fields) override {
        SavableDataContainer::Describe(fields);
        fields.Required("defaultFreeCount", defaultFreeCount);
        // Has to follow the read of the default, so that the count holds that value until Load
        // replaces it.
        _freeCount = defaultFreeCount;
    }

    void Save() override { BrindleSave::Save(_freeCount, id); }
    // Raises no OnChangeValue, unlike SetFreeCount.
    void Load() override { _freeCount = BrindleSave::Load(id, defaultFreeCount); }

    int FreeCount() const { return _freeCount; }
    void SetFreeCount(int count) {
        _freeCount = count;
        OnChangeValue.Raise();
    }
    bool HaveFreeRight() const { return _freeCount > 0; }

    Event<> OnChangeValue;

private:
    /// The spins of a new player.
    int defaultFreeCount = 0;
    int _freeCount = 0;
};

}  // namespace brindle
