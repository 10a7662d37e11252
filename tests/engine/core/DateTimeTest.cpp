/*
 * Checks that dates follow the calendar and offset of the test device, and that parsing turns the
 * listed text forms into one ISO form or rejects them.
 */
#include "engine/core/DateTime.hpp"
#include "tests/support/Stage.hpp"

namespace brindle {

using DateTimeTest = Stage;

TEST_F(DateTimeTest, FollowsTheHostsCalendarAndZone) {
    Device().GetCalendar().SetUtcOffset(TimeSpan::FromHours(13));
    Play("{}");
    EXPECT_EQ(DateTime::Today().ToIso(), "2030-01-16T00:00:00+13:00");

    const DateTime before = DateTime::UtcNow();
    RunFor(2);
    Restart(60);
    // Two seconds played and the 60 passed to Restart both count.
    EXPECT_NEAR((DateTime::UtcNow() - before).TotalSeconds(), 62, 0.001);
}

TEST_F(DateTimeTest, ReadsTimesAndNothingElse) {
    Device().GetCalendar().SetUtcOffset(TimeSpan::FromHours(-3.5));
    Play("{}");
    // 01:00 at +01:00 is midnight UTC, which at -03:30 is 20:30 the day before. 1/2/2030 with AM
    // or PM is read month first, but 01.02.2030 day first.
    const std::pair<const char*, const char*> cases[] = {
        {"2030-01-15T12:00:00.2500Z", "2030-01-15T12:00:00.25Z"},
        {"2030-01-15T01:00:00+01:00", "2030-01-14T20:30:00-03:30"},
        {"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999"},
        {"01/01/0001 00:00:00", "0001-01-01T00:00:00"},
        {"1/2/2030 12:05:09 AM", "2030-01-02T00:05:09"},
        {"1/2/2030 2:05:09 PM", "2030-01-02T14:05:09"},
        {"15/01/2030 14:05:09", "2030-01-15T14:05:09"},
        {"01.02.2030 14:05:09", "2030-02-01T14:05:09"},
        {"2030-02-01 14:05:09", "2030-02-01T14:05:09"},
        {"2030-02-30T12:00:00", "none"},
        {"2030-01-15T12:00:00 or so", "none"},
        {"99999999999999999999-1-1", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<DateTime> time = DateTime::Parse(text);
        EXPECT_EQ(time ? time->ToIso() : "none", expected) << text;
    }
    EXPECT_EQ(DateTime::ParseUtcTicks("621355968000000000").value().ToIso(), "1970-01-01T00:00:00Z");
    // The last number fits 64 bits but lies past the year 9999, so a successful integer parse
    // isn't enough.
    for (const char* text : {"", "-1", "12x", "9000000000000000000"})
        EXPECT_FALSE(DateTime::ParseUtcTicks(text));
}

}  // namespace brindle
