// Test kind: unit
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/format.hpp"

namespace {

using orben::FormatReal;
using orben::FormatTwoDigits;

struct RealCase {
    double x;
    int width;
    int decimals;
    const char* expected;
};

TEST(FormatReal, RoundsHalvesAwayFromZeroAndPadsTheField) {
    const RealCase cases[] = {
        {3.6, 0, 0, "4"},
        {2.5, 0, 0, "3"},
        {-2.5, 0, 0, "-3"},
        {0.125, 0, 2, "0.13"},
        {-0.125, 0, 2, "-0.13"},
        {1.81, 0, 1, "1.8"},
        {1.81, 0, 2, "1.81"},
        {5, 1, 0, "5 "},
        {2024, 4, 0, "2024 "},
        {1.5, 4, 1, " 1.5  "},
        {12.5, 2, 2, "12.50"},
        {-0.01, 0, 1, "-0.0"},
        {-0.04, 0, 0, "-0"},
        {0, 0, 0, "0"},
        {0, 0, 3, "0.000"},
        {0.0005, 0, 3, "0.001"},
        {0.0004, 0, 3, "0.000"},
        {9.96, 0, 1, "10.0"},
        {99.5, 0, 0, "100"},
        {999.95, 3, 1, "1000.0"},
        {0.06, 3, 2, "0.06  "},
        {0.06, 5, 2, " 0.06   "},
        {452.389342, 1, 2, "452.39"},
        {31623, 0, 0, "31623"},
        {1e9, 0, 0, "1000000000"},
        {1e9, 3, 2, "1000000000.00"},
        {123.456, 8, 0, "     123 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatReal(c.x, c.width, c.decimals), c.expected) << c.x << ' ' << c.width << ' ' << c.decimals;
}

TEST(FormatReal, TakesEighteenSignificantDigitsBeforeRounding) {
    const RealCase cases[] = {
        // 0.74007259272575165454... : the 18-digit step turns ...654 into ...655,
        // which then rounds up; rounding the exact value once would not.
        {0.7400725927257517, 0, 17, "0.74007259272575166"},
        // 2^63 has 19 digits; the last one is lost to the 18-digit step.
        {9223372036854775808.0, 0, 0, "9223372036854775810"},
        {0.1 + 0.2, 0, 17, "0.30000000000000004"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatReal(c.x, c.width, c.decimals), c.expected) << c.x;
}

TEST(FormatReal, CutsToTwentyCharacters) {
    EXPECT_EQ(FormatReal(1e22, 0, 0), "10000000000000000000");
    EXPECT_EQ(FormatReal(-1e22, 0, 2), "-1000000000000000000");
    // 1e25 is stored as 10000000000000000905969664: 18 digits, then the cut.
    EXPECT_EQ(FormatReal(1e25, 0, 0), "10000000000000000900");
    EXPECT_EQ(FormatReal(7, 25, 0), std::string(20, ' '));
    // At most 18 decimals are shown; the field stays within 20 characters.
    EXPECT_EQ(FormatReal(0.5, 0, 19), "0.500000000000000000");
    EXPECT_EQ(FormatReal(1, 10, 15), "1.000000000000000   ");
    EXPECT_EQ(FormatReal(1, 19, 0), "                  1 ");
}

TEST(FormatReal, NonFiniteValuesGiveAText) {
    EXPECT_EQ(FormatReal(std::numeric_limits<double>::infinity(), 0, 0), "inf");
    EXPECT_EQ(FormatReal(-std::numeric_limits<double>::infinity(), 5, 0), " -inf ");
    EXPECT_EQ(FormatReal(std::nan(""), 0, 1), "nan");
}

TEST(FormatTwoDigits, PadsToTwoDigitsAndKeepsTheSign) {
    struct Case {
        double x;
        const char* expected;
    };
    const Case cases[] = {
        {5, "05"}, {12.9, "12"}, {0, "00"}, {2024, "2024"}, {-3.7, "-03"}, {-0.2, "-00"}, {59.999, "59"},
        {2147483647.0, "2147483647"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatTwoDigits(c.x), c.expected) << c.x;
}

}  // namespace
