/*
 * Reads a switch from the save at each call, and stores it before raising its event, so listeners
 * find the new value.
 */
#include "game/foundation/settings/GameSettings.hpp"

#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {

bool GameSettings::Load(const char* key) {
    return BrindleSave::Load(key, true);
}

void GameSettings::Store(const char* key, bool on, const Event<>& changed) {
    BrindleSave::Save(on, key);
    changed.Raise();
}

}  // namespace brindle
