/*
 * Loads the stored moment once, when constructed, and from then on measures against the copy in
 * memory. A stored text that does not parse leaves that copy at its default.
 */
#include "game/foundation/save/TimeIntervalHandler.hpp"

#include "engine/core/Log.hpp"

namespace brindle {

TimeIntervalHandler::TimeIntervalHandler(std::string id, TimeSpan timeInterval,
                                         std::unique_ptr<ISaveSystem<std::string>> saveSystem)
    : _timeInterval(timeInterval), _id(std::move(id)), _saveSystem(std::move(saveSystem)) {
    if (const auto stored = DateTime::Parse(_saveSystem->Load(_id, {}))) _storedTime = stored->ToUtc();
}

bool TimeIntervalHandler::HasTimePassed() const {
    const TimeSpan elapsed = Elapsed();
    Log::Info("{}, {}, {}  has passed since last interaction", elapsed.Days(), elapsed.Hours(),
              elapsed.Minutes());
    return elapsed >= _timeInterval;
}

void TimeIntervalHandler::UpdateTime() {
    _storedTime = DateTime::UtcNow();
    // Saved as local time, which the constructor turns back with `ToUtc`.
    _saveSystem->Save(_id, _storedTime.ToLocal().ToIso());
}

}  // namespace brindle
