#pragma once

#include <memory>

#include "game/foundation/save/BrindleSave.hpp"

namespace brindle {

/// Remembers, across launches, when something was last done, and tells whether it may be done again.
class TimeIntervalHandler {
public:
    TimeIntervalHandler(std::string id, TimeSpan timeInterval,
                        std::unique_ptr<ISaveSystem<std::string>> saveSystem =
                            std::make_unique<BrindleSaveSystem<std::string>>());

    /// Writes to the log: to ask every frame, use `GetRemainingTime`.
    bool HasTimePassed() const;
    /// Negative once the interval has passed.
    TimeSpan GetRemainingTime(TimeSpan timeInterval) const { return timeInterval - Elapsed(); }
    TimeSpan GetRemainingTime() const { return GetRemainingTime(_timeInterval); }

    /// It is being done now.
    void UpdateTime();

private:
    DateTime GetLastTime() const { return _storedTime; }
    TimeSpan Elapsed() const { return DateTime::UtcNow() - GetLastTime(); }

    TimeSpan _timeInterval;
    std::string _id;
    std::unique_ptr<ISaveSystem<std::string>> _saveSystem;
    /// Universal, so that neither summer time nor travel stretches an interval.
    DateTime _storedTime;
};

}  // namespace brindle
