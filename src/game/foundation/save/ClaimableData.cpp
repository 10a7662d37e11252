/*
 * Keeps the claimed flag under `id`; a key never saved loads as unclaimed.
 */
#include "game/foundation/save/ClaimableData.hpp"

#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {

void ClaimableData::Save() {
    BrindleSave::Save(_isClaim, id);
}

void ClaimableData::Load() {
    _isClaim = BrindleSave::Load(id, false);
}

}  // namespace brindle
