// Test kind: unit
#include "base/format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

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

// Most figures are rounded from their product with 10^decimals in doubles;
// where that product's fraction lies close to a half, from their digits.
// Away from a half both give what printf gives for the exact value, and
// near one the digits decide as the 18-digit step has them.
TEST(FormatReal, RoundsFromTheProductExactlyAsFromTheDigits) {
    std::mt19937_64 random(20240305);
    std::uniform_real_distribution<double> exponent(-8, 12);
    std::uniform_int_distribution<int> decimals(0, 9);
    for (int i = 0; i < 200000; ++i) {
        const double x = std::pow(10.0, exponent(random)) * (random() % 2 == 0 ? 1 : -1);
        const int d = decimals(random);
        const double product = std::fabs(x) * std::pow(10.0, d);
        // Beyond 18 digits printf shows more than the 18-digit step keeps; a near
        // tie printf rounds from the exact value, not from the 18 digits.
        if (product >= 1e15 || std::fabs(product - std::floor(product) - 0.5) < 1e-5) continue;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*f", d, x);
        std::string text = expected;
        if (x < 0 && text.find_first_not_of("-0.") == std::string::npos && text[0] != '-') text.insert(0, "-");
        EXPECT_EQ(FormatReal(x, 0, d), text) << x << " " << d;
    }
    const RealCase nearTies[] = {
        {2.675, 0, 2, "2.67"},   // 2.67499999999999982...
        {1.005, 0, 2, "1.00"},   // 1.00499999999999989...
        {0.285, 0, 2, "0.28"},   // 0.284999999999999975...
        {1234567.5, 0, 0, "1234568"},
        {-1234567.5, 0, 0, "-1234568"},
        {8.5e-7, 0, 6, "0.000001"},
    };
    for (const auto& c : nearTies) EXPECT_EQ(FormatReal(c.x, c.width, c.decimals), c.expected) << c.x;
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
