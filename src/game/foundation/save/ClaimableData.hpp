#pragma once

#include "game/foundation/save/SavableDataContainer.hpp"

namespace brindle {

/// A reward whose only saved progress is whether it has been claimed.
class ClaimableData : public SavableDataContainer {
public:
    void Save() override;
    void Load() override;

    bool IsClaimed() const { return _isClaim; }

protected:
    bool _isClaim = false;
};

}  // namespace brindle
