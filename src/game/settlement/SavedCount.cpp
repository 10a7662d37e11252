/*
 * Clamps a saved count to between 0 and a maximum, and warns when that changes it.
 */
#include "game/settlement/SavedCount.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace brindle {

int HeldSavedCount(std::string_view what, int saved, int most) {
    // A negative maximum counts as 0, because clamp needs bounds in order.
    const int held = std::clamp(saved, 0, std::max(most, 0));
    if (held != saved) {
        Log::Warning("The saved number of {} is {}, which this town cannot hold: using {}.", what, saved,
                     held);
    }
    return held;
}

}  // namespace brindle
