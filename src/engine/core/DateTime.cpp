/*
 * Converts between ticks, Unix time, local time and ISO text, with ticks counted from the start of
 * year 1. Zone offsets come from the current calendar, so local results depend on which one is
 * open.
 */
#include "engine/core/DateTime.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Calendar.hpp"

namespace brindle {
namespace {

constexpr std::int64_t kDaysBefore1970 = 719'162;
constexpr std::int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr double kLongestSeconds = 10'000 * 366 * 86'400.0;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Clamping would let not-a-number through, and rounding it has no defined result.
    if (std::isnan(seconds)) return {};
    return {std::llround(std::clamp(seconds, -kLongestSeconds, kLongestSeconds) * kTicksPerSecond)};
}

// Ticks outside the range are held to its first or last tick, which keeps years within four
// digits.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<std::int64_t>(ticks, 0, kLastTick)), _kind(kind) {}

DateTime DateTime::UtcNow() {
    return Calendar::Current().UtcNow();
}

DateTime DateTime::FromUnixTime(TimeSpan since1970) {
    return DateTime(kDaysBefore1970 * TimeSpan::kTicksPerDay, DateTimeKind::Utc) + since1970;
}

TimeSpan DateTime::UnixTime() const {
    return *this - FromUnixTime({});
}

DateTime DateTime::ToLocal() const {
    // A time that is not marked universal keeps its ticks and is only marked local.
    const TimeSpan shift = _kind == DateTimeKind::Utc ? Calendar::Current().UtcOffset(*this) : TimeSpan();
    return DateTime(_ticks + shift.ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUtc() const {
    return _kind == DateTimeKind::Utc ? *this : DateTime(_ticks - LocalOffset().ticks, DateTimeKind::Utc);
}

TimeSpan DateTime::LocalOffset() const {
    // The zone is asked by universal time, so the first answer only leads to the right moment.
    const Calendar& calendar = Calendar::Current();
    // If a zone goes from +1 to +2 hours at 01:00 universal time, local 01:30 first gets +2, which
    // leads to 23:30 the day before; asked there, the zone rightly gives +1.
    return calendar.UtcOffset(*this - calendar.UtcOffset(*this));
}

std::string DateTime::ToIso() const {
    const TimeSpan time{_ticks};
    const std::chrono::year_month_day date{
        std::chrono::sys_days(std::chrono::days(time.Days() - kDaysBefore1970))};
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                   static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                   time.Hours(), time.Minutes(), time.Seconds());
    if (const std::int64_t fraction = _ticks % TimeSpan::kTicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // Half a second is shortened from ".5000000" to ".5". The fraction is not zero here, so a
        // digit always stays behind the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind != DateTimeKind::Local) return _kind == DateTimeKind::Utc ? text + "Z" : text;
    const TimeSpan offset = LocalOffset();
    // The sign comes from the whole offset, because the hours of minus 30 minutes are 0 and carry
    // none.
    return fmt::format("{}{}{:02}:{:02}", text, offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

}  // namespace brindle
