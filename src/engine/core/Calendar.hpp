#pragma once

#include "engine/core/DateTime.hpp"

namespace brindle {

/// The device's date, time and zone, which the host supplies. Game code asks `DateTime` for them.
class Calendar {
public:
    virtual ~Calendar() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of universal time at that moment.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;

    /// The running application's; the system's when the host supplies none.
    static const Calendar& Current();
    /// For the application. It must outlive the launch.
    static void Open(const Calendar* calendar);
};

/// A calendar that moves only when it is told to, for hosts that run faster than real time.
class SettableCalendar final : public Calendar {
public:
    DateTime UtcNow() const override { return _utcNow; }
    TimeSpan UtcOffset(DateTime) const override { return _utcOffset; }

    void Set(DateTime utc) { _utcNow = DateTime(utc.Ticks(), DateTimeKind::Utc); }
    /// Backwards too.
    void Advance(double seconds) { _utcNow = _utcNow + TimeSpan::FromSeconds(seconds); }
    void SetUtcOffset(TimeSpan offset) { _utcOffset = offset; }

private:
    DateTime _utcNow = DateTime::ParseIso("2030-01-15T12:00:00Z").value();
    TimeSpan _utcOffset;
};

}  // namespace brindle
