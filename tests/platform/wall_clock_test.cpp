// Test kind: unit
// The virtual clock of script mode: the start that --clock gives, read
// strictly (a day the calendar lacks is refused, not rolled over), and the
// clock advanced across the ends of days, months and years.
#include "platform/wall_clock.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace orben {
namespace {

std::string Shown(const WallClock& c) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %d %02d:%02d:%02d.%02d", c.year, c.month, c.day, c.weekday, c.hour,
                  c.minute, c.second, c.hundredths);
    return text;
}

TEST(WallClock, TheStartIsReadOnlyAsACalendarHasIt) {
    struct Case {
        const char* text;
        const char* start;  // date, weekday (0 Sunday), time; nullptr: refused
    };
    const Case cases[] = {
        {"2024-03-05T10:20:30", "2024-03-05 2 10:20:30.00"},
        {"2024-02-29T23:59:59", "2024-02-29 4 23:59:59.00"},  // a leap year's day
        {"0001-01-01T00:00:00", "0001-01-01 1 00:00:00.00"},
        {"9999-12-31T23:59:59", "9999-12-31 5 23:59:59.00"},
        {"2023-02-29T00:00:00", nullptr},  // no leap year
        {"1900-02-29T00:00:00", nullptr},  // a hundredth year without one
        {"2024-04-31T00:00:00", nullptr},
        {"0000-01-01T00:00:00", nullptr},
        {"2024-13-01T00:00:00", nullptr},
        {"2024-00-10T00:00:00", nullptr},
        {"2024-01-00T00:00:00", nullptr},
        {"2024-01-01T24:00:00", nullptr},
        {"2024-01-01T23:60:00", nullptr},
        {"2024-01-01T23:59:60", nullptr},
        {"2024-03-05 10:20:30", nullptr},
        {"2024/03/05T10:20:30", nullptr},
        {"2024-03-05T10.20:30", nullptr},
        {"2024-03-05T10:20.30", nullptr},
        {"-024-03-05T10:20:30", nullptr},
        {"+024-03-05T10:20:30", nullptr},
        {"2024-03-05T1a:20:30", nullptr},
        {"2024-03-05T10:20:3", nullptr},
        {"2024-03-05T10:20:300", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<WallClock> start = ParseClockStart(c.text);
        if (c.start == nullptr) {
            EXPECT_FALSE(start) << c.text << " gave " << Shown(*start);
        } else {
            ASSERT_TRUE(start) << c.text;
            EXPECT_EQ(Shown(*start), c.start);
        }
    }
}

TEST(WallClock, AdvancesAcrossDaysMonthsAndYears) {
    struct Case {
        const char* start;
        std::int64_t milliseconds;
        const char* after;
    };
    const Case cases[] = {
        {"2024-03-05T10:20:30", 0, "2024-03-05 2 10:20:30.00"},
        {"2024-03-05T10:20:30", 2'567, "2024-03-05 2 10:20:32.56"},
        {"2024-02-28T23:59:59", 1'000, "2024-02-29 4 00:00:00.00"},
        {"2023-02-28T23:59:59", 1'000, "2023-03-01 3 00:00:00.00"},
        {"2023-12-31T23:59:59", 1'000, "2024-01-01 1 00:00:00.00"},
        {"2024-03-05T10:20:30", 7 * 86'400'000LL + 3'600'000, "2024-03-12 2 11:20:30.00"},
        {"2024-01-01T00:00:00", 366 * 86'400'000LL, "2025-01-01 3 00:00:00.00"},
    };
    for (const Case& c : cases) {
        const std::optional<WallClock> start = ParseClockStart(c.start);
        ASSERT_TRUE(start) << c.start;
        EXPECT_EQ(Shown(AdvanceClock(*start, c.milliseconds)), c.after) << c.start << " + " << c.milliseconds;
    }
}

}  // namespace
}  // namespace orben
