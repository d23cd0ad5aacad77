// Test kind: unit
#include "ui/clock_text.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "fake_device.hpp"
#include "ui/messages.hpp"

namespace orben::test {
namespace {

// Checks how month names, times and dates become text, and how long a clock wait lasts. The text
// tests call the functions directly with fixed values, filling the month names first where a date
// needs them. The wait tests run on a fake device that records each sleep and counts the elapsed
// milliseconds, so they compare exact lengths.
TEST(MonthNames, FourComeFromTheMessageTable) {
    InitMonthNames();
    const std::array<std::string, 12> expected = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                                  "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    EXPECT_EQ(MonthNames(), expected);
    EXPECT_EQ(MessageText(40), "Mrz");
    EXPECT_EQ(MessageText(43), "Dez");
    // The number after the last month name gives an empty text.
    EXPECT_EQ(MessageText(44), "");
}

// Half a second is added and the rest cut off, so 59.49 s becomes 59.99 and stays at 59, while
// 59.51 s becomes 60.01 and carries into the minute. Hours are not reduced to a day: 24 and 100
// are shown as they are.
TEST(ClockTexts, HoursToText) {
    struct Case {
        long double hours;
        const char* text;
    };
    const Case cases[] = {
        {0.0L, "00:00:00"},
        {13.5L, "13:30:00"},
        {23.9999L, "24:00:00"},  // the added half second carries it over
        {10.0L + 20.0L / 60 + 30.0L / 3600, "10:20:30"},
        {(86399.4L) / 3600, "23:59:59"},
        {(86399.5L) / 3600, "24:00:00"},
        {(59.49L) / 3600, "00:00:59"},
        {(59.51L) / 3600, "00:01:00"},
        {100.0L, "100:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(HoursToText(c.hours), c.text) << double(c.hours);
}

// Whole days are taken off before formatting, so 48.5 hours leave 0.5 and exactly 24 becomes
// 00:00:00, unlike in HoursToText.
TEST(ClockTexts, TimeTextBringsTheTimeIntoTheDay) {
    struct Case {
        long double hours;
        const char* text;
    };
    const Case cases[] = {
        {25.25L, "01:15:00"},
        {24.0L, "00:00:00"},
        {48.5L, "00:30:00"},
        {7.75L, "07:45:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeText(c.hours), c.text) << double(c.hours);
}

// The day has two digits with a leading zero, the year is padded with blanks to four places, and
// one blank ends the text. A month with a fraction is cut, not rounded: 10.9 is still October.
TEST(ClockTexts, DateText) {
    InitMonthNames();
    struct Case {
        double day, month, year;
        const char* text;
    };
    const Case cases[] = {
        {5, 3, 2024, "05.Mrz 2024 "},
        {31, 12, 1999, "31.Dez 1999 "},
        {1, 1, 2000, "01.Jan 2000 "},
        {28, 2, 2023, "28.Feb 2023 "},
        {9, 5, 2024, "09.Mai 2024 "},
        {30, 9, 2024, "30.Sep 2024 "},
        {3, 10.9, 2024, "03.Okt 2024 "},
        {12, 6, 999, "12.Jun  999 "},
    };
    for (const auto& c : cases) EXPECT_EQ(DateText(c.day, c.month, c.year), c.text) << c.text;
}

class ClockTest : public ::testing::Test, protected ConsoleFixtureBase {};

TEST_F(ClockTest, ShortWaitIsOnePlainDelay) {
    ClockWait(20);
    EXPECT_EQ(device.sleeps, std::vector<int>{20});
    device.sleeps.clear();
    ClockWait(1);
    EXPECT_EQ(device.sleeps, std::vector<int>{1});
}

// 21 is the first length beyond the plain delay of up to 20. The whole wait must be a single
// sleep, not a series of short ones.
TEST_F(ClockTest, LongerWaitSleepsOnceToItsEnd) {
    for (const int wait : {21, 100, 2000}) {
        device.sleeps.clear();
        const auto before = device.elapsed;
        ClockWait(wait);
        EXPECT_EQ(device.elapsed - before, wait);
        EXPECT_EQ(device.sleeps, std::vector<int>{wait}) << wait;
    }
}

// The time of day jumps back to zero at midnight and the minutes do so at a full hour; a wait
// measured by either must not end early or hang there.
TEST_F(ClockTest, WaitAcrossMidnightOrAFullHourLastsItsLength) {
    const WallClock starts[] = {
        {2024, 12, 31, 2, 23, 59, 59, 50},
        {2024, 3, 5, 2, 10, 59, 59, 0},
    };
    for (const auto& start : starts) {
        device.start = start;
        device.elapsed = 0;
        ClockWait(2000);
        EXPECT_EQ(device.elapsed, 2000) << start.hour;
    }
    // The clock really did pass midnight during the first wait.
    device.start = starts[0];
    device.elapsed = 2000;
    const ClockReading now = ReadClock();
    // 23:59:59.50 plus 2000 ms is 00:00:01.50, so one second of the new day and 50 hundredths.
    EXPECT_EQ(now.hour * 3600 + now.minute * 60 + now.second, 1);
    EXPECT_EQ(now.hundredths, 50);
}

}  // namespace
}  // namespace orben::test
