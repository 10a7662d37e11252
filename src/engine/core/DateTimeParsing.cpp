/*
 * Turns date texts into `DateTime` values. The ISO and short-date parsers run a `TimeReader` over
 * the text: steps take characters from the front, and a failed requirement only marks the reader,
 * so the parser carries on and asks `IsDone` before it gives a result. `Parse` tries ISO first,
 * then starts afresh with a short date and a long time. Ticks in digits need no reader and go
 * through `from_chars`.
 */
#include <charconv>
#include <chrono>

#include "engine/core/DateTime.hpp"

namespace brindle {
namespace {

constexpr int kLastYear = 9999;
constexpr int kMonths = 12;
constexpr int kHalfDayHours = 12;

/// Reads a time text from left to right. After anything unexpected it is no longer `IsDone`, whatever
/// follows.
class TimeReader {
public:
    explicit TimeReader(std::string_view text) : _rest(text) {}

    bool IsDone() const { return _isSound && _rest.empty(); }
    void Require(bool holds) { _isSound = _isSound && holds; }

    // A mismatch changes nothing, so callers can try one token after another; where a token must
    // be there, they wrap this in `Require`.
    bool Skip(std::string_view token) {
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    // Stops as soon as the number passes `highest`, so a long run of digits cannot overflow: with
    // 31, "999" ends at 99 and is refused. An empty `then` matches anywhere.
    int Number(int highest, std::string_view then = {}) {
        int number = 0;
        Require(IsAtDigit());
        while (IsAtDigit() && number <= highest) number = number * 10 + TakeDigit();
        Require(number <= highest && Skip(then));
        return number;
    }

    TimeSpan HoursAndMinutes() {
        const int hours = Number(23, ":");
        return TimeSpan::FromMinutes(hours * 60 + Number(59));
    }

    TimeSpan TimeOfDay() {
        TimeSpan time = HoursAndMinutes();
        if (Skip(":")) time = time + TimeSpan::FromSeconds(Number(59));
        if (!Skip(".")) return time;
        Require(IsAtDigit());
        // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks, a quarter of a second. From the eighth
        // digit on the unit is 0, so further digits are read but add nothing.
        for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; IsAtDigit(); unit /= 10) {
            time.ticks += TakeDigit() * unit;
        }
        return time;
    }

    DateTime Day(int year, int month, int day) {
        using namespace std::chrono;
        const year_month_day date = std::chrono::year(year) / month / day;
        // The bounds are checked beside `ok()` because chrono keeps months and days in a byte,
        // where a day of 257 could pass for 1. Year 0 is valid to chrono but lies before the first
        // `DateTime`.
        Require(year >= 1 && month <= kMonths && day <= 31 && date.ok());
        if (!_isSound) return {};
        const DateTime midnight =
            DateTime::FromUnixTime({}).AddDays(sys_days(date).time_since_epoch().count());
        // Built anew from the ticks alone, so that the kind is unspecified whatever `FromUnixTime`
        // gave.
        return DateTime(midnight.Ticks());
    }

private:
    bool IsAtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _isSound = true;
};

/// With slashes the month comes first unless it cannot; with points or dashes the day does.
DateTime ReadShortDate(TimeReader& reader) {
    const int first = reader.Number(kLastYear);
    const std::string_view separator = reader.Skip("/") ? "/" : reader.Skip(".") ? "." : "-";
    if (separator == "-") reader.Require(reader.Skip(separator));
    const int second = reader.Number(31, separator);
    const int third = reader.Number(kLastYear);
    // No day or month is above 31, so the year came first, as in "2030-01-15".
    if (first > 31) return reader.Day(first, second, third);
    // "1/15/2030" has the month first; "15/1/2030" cannot, so 15 is the day.
    const bool isMonthFirst = separator == "/" && first <= kMonths;
    return isMonthFirst ? reader.Day(third, first, second) : reader.Day(third, second, first);
}

TimeSpan ReadLongTime(TimeReader& reader) {
    const TimeSpan time = reader.TimeOfDay();
    if (!reader.Skip(" ") && !reader.Skip("\u202f")) return time;
    const bool isAfternoon = reader.Skip("PM") || reader.Skip("pm");
    reader.Require((isAfternoon || reader.Skip("AM") || reader.Skip("am")) && time.Hours() <= kHalfDayHours);
    // Twelve counts as zero: 2 PM gives 2 + 12 = 14, and 12 AM gives 0, which takes twelve hours
    // off again below.
    const int hours = time.Hours() % kHalfDayHours + (isAfternoon ? kHalfDayHours : 0);
    return time + TimeSpan::FromHours(hours - time.Hours());
}

}  // namespace

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    TimeReader reader(text);
    // Year and month are read in statements of their own, since the order in which a call
    // evaluates its arguments is not fixed.
    const int year = reader.Number(kLastYear, "-");
    const int month = reader.Number(kMonths, "-");
    DateTime time = reader.Day(year, month, reader.Number(31));
    if (reader.Skip("T")) time = time + reader.TimeOfDay();
    if (reader.IsDone()) return time;

    const DateTime utc(time.Ticks(), DateTimeKind::Utc);
    if (reader.Skip("Z")) return reader.IsDone() ? std::optional(utc) : std::nullopt;
    const bool isAhead = reader.Skip("+");
    reader.Require(isAhead || reader.Skip("-"));
    const TimeSpan offset = reader.HoursAndMinutes();
    if (!reader.IsDone()) return {};
    // A clock ahead of universal time shows more, so its offset comes off: 14:05+01:00 is 13:05
    // universal time.
    return (isAhead ? utc - offset : utc + offset).ToLocal();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (const std::optional<DateTime> iso = ParseIso(text)) return iso;
    TimeReader reader(text);
    const DateTime day = ReadShortDate(reader);
    reader.Require(reader.Skip(" "));
    const DateTime time = day + ReadLongTime(reader);
    return reader.IsDone() ? std::optional(time) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseUtcTicks(std::string_view text) {
    std::int64_t ticks = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), ticks);
    const DateTime time(ticks, DateTimeKind::Utc);
    // The last test refuses ticks that the constructor had to move into its range.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || time.Ticks() != ticks)
        return {};
    return time;
}

}  // namespace brindle
