/*
 * Clamps a loaded index into the list, so that callers can use it as a subscript; a corrected
 * value is not written back.
 */
#include "game/hunt/run/SavedIndex.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {

int LoadSavedIndex(std::string_view key, std::size_t count) {
    const int saved = BrindleSave::Load(key, 0);
    // The count must be at least 1. For a list of 3, a saved 7 becomes 2 and a saved -1 becomes 0.
    const int index = std::clamp(saved, 0, static_cast<int>(count) - 1);
    if (index != saved)
        Log::Warning("The saved {} is out of range: using {} in place of {}.", key, index, saved);
    return index;
}

}  // namespace brindle
