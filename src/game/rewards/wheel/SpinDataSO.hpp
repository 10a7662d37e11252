#pragma once

#include "engine/core/Event.hpp"
#include "game/foundation/save/BrindleSave.hpp"
#include "game/foundation/save/SavableDataContainer.hpp"

namespace brindle {

/// The player's free spins of the wheel.
class SpinDataSO final : public SavableDataContainer {
public:
    void Save() override { BrindleSave::Save(_freeCount, id); }
    void Load() override { _freeCount = BrindleSave::Load(id, kFirstSpins); }

    int FreeCount() const { return _freeCount; }
    void SetFreeCount(int count) {
        _freeCount = count;
        OnChangeValue.Raise();
    }
    bool HaveFreeRight() const { return _freeCount > 0; }

    Event<> OnChangeValue;

private:
    static constexpr int kFirstSpins = 10;

    int _freeCount = kFirstSpins;
};

}  // namespace brindle
