/*
 * Plays a preset only while vibration is switched on; the static call reads the settings through
 * `Instance`, which must exist by then.
 */
#include "game/foundation/settings/VibrationManager.hpp"

#include "engine/scene/Designer.hpp"

namespace brindle {

void VibrationManager::PlayVibration(HapticPreset type) {
    if (Instance->settings->IsVibrationOn()) Haptics::Play(type);
}

void VibrationManager::Describe(Fields& fields) {
    fields.Required("settings", settings);
}

}  // namespace brindle
