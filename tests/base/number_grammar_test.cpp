// Test kind: unit
#include "base/number_grammar.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using orben::ParseNumber;
using orben::ParseNumberText;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Expected values are written as C++ literals and compared exactly, so the parser has to round to
// the same double as the compiler does, also for thirty digits or for 1.2e-50 spelt out with fifty
// zeros.
TEST(NumberGrammar, ReadsWhatTheFieldSpells) {
    struct Case {
        std::string_view text;
        double expected;
    };
    const Case cases[] = {
        {"450", 450},       {"1.81", 1.81},      {"5.", 5},           {".5", 0.5},
        {"-.5", -0.5},      {"-12.25", -12.25},  {"1E3", 1000},       {"1E+3", 1000},
        {"1E-3", 0.001},    {"1.5E2", 150},      {".5E1", 5},         {"5.E1", 50},
        {"0.000001", 1e-6}, {"1E6", 1e6},        {"   7", 7},         {"007", 7},
        {"0.1", 0.1},       {"2150", 2150},      {"1E0000000000000000000003", 1000},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0.000000000000000000000000000000000000000000000000012", 1.2e-50},
    };
    for (const auto& c : cases) {
        const auto value = ParseNumber(c.text);
        // An ASSERT leaves the test here, so the dereference below does not touch an empty
        // optional.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.expected) << c.text;
    }
}

// The same texts go through both functions: ParseNumber reports the refusal as nullopt,
// ParseNumberText turns it into 0.0. The view over "5\0" is given its length of 2 because a view
// made from the plain literal would end before the zero byte and read as a valid 5.
TEST(NumberGrammar, TextsThatAreNoNumberCountAsZero) {
    const std::string_view cases[] = {
        "", "   ", ".", "-", "E", "-E", "E5", ".E5", "1E", "1E+", "1E-", "1-2", "1..2", "1.2.3", "+5",
        "5 ", " 5 ", "--5", "1E5E5", "1e3", "1,5", "12a", "E-", std::string_view("5\0", 2), "\xff\x80",
    };
    for (const auto text : cases) {
        EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
        EXPECT_EQ(ParseNumberText(text), 0.0) << text;
    }
}

TEST(NumberGrammar, ZeroKeepsItsSign) {
    EXPECT_EQ(ParseNumberText("0"), 0.0);
    // -0.0 == 0.0 holds, so comparing values cannot tell the two zeros apart; signbit can.
    EXPECT_FALSE(std::signbit(ParseNumberText("0.000")));
    EXPECT_TRUE(std::signbit(ParseNumberText("-0")));
}

TEST(NumberGrammar, ExponentsBeyondADoubleGiveInfinityOrZero) {
    struct Case {
        std::string_view text;
        double expected;
    };
    // The largest double is about 1.8e308, so 1E308 is kept and 2E308 overflows. 4.9E-324 is the
    // smallest value above zero. With zero digits the size of the exponent does not matter:
    // 0E99999999999 stays 0.
    const Case cases[] = {
        {"1E400", kInfinity},
        {"-1E400", -kInfinity},
        {"1E308", 1e308},
        {"2E308", kInfinity},
        {"1E99999999999999999999999999", kInfinity},
        {"1E-99999999999999999999999999", 0},
        {"1E-400", 0},
        {"4.9E-324", 4.9e-324},
        {"0E99999999999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumberText(c.text), c.expected) << c.text;
}

TEST(NumberGrammar, LongTextsAreReadExactly) {
    // Many zeros before the digits must not be lost against the exponent.
    const std::string tiny = "0." + std::string(5000, '0') + "1E5100";
    // The 1 stands at decimal place 5001, so the value is 10^-5001 · 10^5100 = 10^99. Neither
    // factor fits a double by itself.
    EXPECT_DOUBLE_EQ(ParseNumberText(tiny), 1e99);
    // The mirror case: 10^5000 · 10^-4990 = 10^10, where the digits alone would already overflow.
    const std::string big = "1" + std::string(5000, '0') + "E-4990";
    EXPECT_DOUBLE_EQ(ParseNumberText(big), 1e10);
    const std::string nines(100000, '9');
    EXPECT_EQ(ParseNumberText(nines), kInfinity);
    // A point and 100000 nines lies far closer to 1 than to the next double below it, so correct
    // rounding gives exactly 1.
    EXPECT_EQ(ParseNumberText("." + nines), 1.0);
}

}  // namespace
