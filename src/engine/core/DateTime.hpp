#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brindle {

/// A length of calendar time, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    /// Held to ten thousand years either way.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// What a clock on the wall reads, in ticks since the year 1, held to the years 1 to 9999. Comparing and
/// subtracting go by the reading alone, whatever the kind. The default is the minimum.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    /// From the host's calendar.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime Today() { return Now().Date(); }
    static DateTime FromUnixTime(TimeSpan since1970);
    TimeSpan UnixTime() const;

    /// Reads ISO 8601; a time with an offset comes back as local time, and so needs a running application.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// Also reads a short date and a long time as devices write them: "1/15/2030 2:05:00 PM", "15.01.2030
    /// 14:05:00".
    static std::optional<DateTime> Parse(std::string_view text);
    /// A universal time from its ticks in decimal digits.
    static std::optional<DateTime> ParseUtcTicks(std::string_view text);
    /// "2030-01-15T14:05:00.25+01:00"; universal time ends in Z, and an unspecified one in nothing.
    std::string ToIso() const;

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    /// The midnight that began the day.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::kTicksPerDay, _kind); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// An unspecified time is taken to be local.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.ticks, _kind); }
    DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.ticks, _kind); }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    bool operator==(DateTime other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(DateTime other) const { return _ticks <=> other._ticks; }

private:
    TimeSpan LocalOffset() const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace brindle
