/*
 * Answers with the calendar that the host opened, or with the system's clock and time zone when
 * there is none.
 */
#include "engine/core/Calendar.hpp"

#include <chrono>
#include <ctime>

#include "engine/core/LaunchLocal.hpp"

namespace brindle {
namespace {

class SystemCalendar final : public Calendar {
public:
    DateTime UtcNow() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
        const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::FromUnixTime({std::chrono::duration_cast<Ticks>(since1970).count()});
    }

    TimeSpan UtcOffset(DateTime utc) const override {
        // The zone lookup takes whole seconds, so the fraction is dropped.
        const auto seconds = static_cast<std::time_t>(utc.UnixTime().ticks / TimeSpan::kTicksPerSecond);
        std::tm local{};
        // If the lookup fails the offset is zero, and local time equals universal time.
        if (!localtime_r(&seconds, &local)) return {};
        return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
    }
};

const SystemCalendar systemCalendar;
LaunchLocal<const Calendar*> hostCalendar;

}  // namespace

const Calendar& Calendar::Current() {
    return *hostCalendar ? **hostCalendar : systemCalendar;
}

// Keeps only the pointer; null brings the system's calendar back.
void Calendar::Open(const Calendar* calendar) {
    *hostCalendar = calendar;
}

}  // namespace brindle
