// Test kind: unit
#include "base/decimal_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "base/bit_cast.hpp"

namespace {

using orben::BitCast;
using orben::DecimalToDouble;
using orben::RoundedDigits;
using orben::ShortestPlainText;
using orben::ShortestText;

std::string StandardShortest(double x) {
    char buffer[400];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
}

std::string StandardPlain(double x) {
    char buffer[400];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed).ptr);
}

// The doubles where shortest output is hardest: powers of two (their lower
// neighbour is nearer than the upper), the ends of the range, subnormals,
// short decimals and their neighbours, and values with many digits.
std::vector<double> HardDoubles() {
    std::vector<double> values = {0.0, -0.0, 1.0, 0.1, 0.3, 1e21, 1e22, 1e23, 123456.0, 1e-7, 0.001,
                                  5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                                  std::numeric_limits<double>::denorm_min(), 9007199254740993.0, 2.0 / 3.0};
    for (int e = -1074; e <= 1023; e += 7) values.push_back(std::ldexp(1.0, e));
    // Short decimals, and their neighbours, which are not short.
    for (int i = 1; i <= 3000; ++i)
        for (const double x : {i / 100.0, i * 0.001, i * 1e-9, i * 1e12, i / 3.0}) {
            values.push_back(x);
            values.push_back(std::nextafter(x, 0.0));
            values.push_back(std::nextafter(x, 1e300));
        }
    std::mt19937_64 random(18);
    for (int i = 0; i < 20000; ++i) {
        const double x = BitCast<double>(random());
        if (std::isfinite(x)) values.push_back(x);
    }
    return values;
}

TEST(DecimalText, ShortestMatchesTheStandardLibrary) {
    for (const double x : HardDoubles()) {
        ASSERT_EQ(ShortestText(x), StandardShortest(x)) << std::hexfloat << x;
        if (std::fabs(x) < 1e30 && std::fabs(x) > 1e-30) {
            ASSERT_EQ(ShortestPlainText(x), StandardPlain(x)) << x;
        }
    }
}

TEST(DecimalText, RoundsToNearestAtTheDigitsAsked) {
    const struct {
        double x;
        int significant;
        const char* digits;
        int exponent;
    } cases[] = {
        {0.125, 2, "12", -1},  // an exact half rounds to even
        {0.375, 2, "38", -1},
        {9.96, 2, "10", 1},    // the carry moves the exponent
        {0.1, 18, "100000000000000006", -1},
        {0.0, 3, "000", 0},
    };
    for (const auto& c : cases) {
        const auto decimal = RoundedDigits(c.x, c.significant);
        EXPECT_EQ(decimal.digits, c.digits) << c.x;
        EXPECT_EQ(decimal.exponent, c.exponent) << c.x;
    }
}

TEST(DecimalText, ReadsDigitsCorrectlyRoundedAndSaturates) {
    EXPECT_EQ(DecimalToDouble("1", -1), 0.1);
    EXPECT_EQ(DecimalToDouble("17976931348623157", 292), std::numeric_limits<double>::max());
    EXPECT_EQ(DecimalToDouble("5", -324), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(DecimalToDouble("2", -400), 0.0);
    EXPECT_TRUE(std::isinf(DecimalToDouble("2", 400)));
    // Halfway between 1 and its upper neighbour: ties go to even.
    EXPECT_EQ(DecimalToDouble("10000000000000001110223024625156540423631668090820312500", -55), 1.0);
}

}  // namespace
