// Test kind: unit
#include "base/portable_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orben {
namespace {

// Within a few units in the last place of the C library's value.
void ExpectClose(double got, double want, const char* what) {
    // The bound is relative: for a wanted 1 it is about 8.9e-16, for a wanted 0 the result must be
    // exactly 0. A NaN fails, as it compares false. Two equal infinities fail as well, since their
    // difference is NaN, so infinite results are checked with EXPECT_EQ in EdgesOfTheDomain
    // instead.
    EXPECT_LE(std::fabs(got - want), 4 * std::fabs(want) * std::numeric_limits<double>::epsilon())
        << what << ": " << got << " vs " << want;
}

TEST(PortableMath, AgreesWithTheLibraryToTheLastPlaces) {
    for (const double x : {1e-300, 1e-9, 0.001234, 0.5, 0.7071, 0.99999, 1.000001, 1.81, 2.0, 3.5, 7.0, 28.0,
                           54.0, 911.35, 45600.0, 1e10, 1.7e308}) {
        ExpectClose(Log(x), std::log(x), "log");
        ExpectClose(Log10(x), std::log10(x), "log10");
    }
    for (const double x : {-700.0, -20.5, -1.0, -1e-10, 0.0, 1e-10, 0.5, 1.0, 3.3, 100.25, 700.0})
        ExpectClose(Exp(x), std::exp(x), "exp");
    struct PowCase {
        double x, y;
    };
    // A negative base is defined for a whole exponent: (-2)^3 = -8. The same base with 0.5 gives
    // NaN, which EdgesOfTheDomain checks.
    for (const auto& [x, y] : {PowCase{254.18, 3.0}, PowCase{254.18, 2.3}, PowCase{0.04, 1.65}, PowCase{12.5, 0.833},
                               PowCase{27.5, 1.0 / 60}, PowCase{2.0, -3.0}, PowCase{-2.0, 3.0}, PowCase{1e-3, 0.5}})
        ExpectClose(Pow(x, y), std::pow(x, y), "pow");
    // Squaring 1e300 overflows although the result, about 1.41e300, fits. A plain sqrt(x·x + y·y)
    // would return infinity here.
    for (const auto& [x, y] : {PowCase{3, 4}, PowCase{50.33, 255.46}, PowCase{1e300, 1e300}, PowCase{-5, 0}})
        ExpectClose(Hypot(x, y), std::hypot(x, y), "hypot");
}

TEST(PortableMath, PowersOfTenAndTheirLogarithmsAreExact) {
    // 10^22 is the largest power of ten that a double holds exactly, which is why the range ends
    // at 22. Negative powers are not exact in binary, so they are compared with the rounded
    // quotient 1 / 10^n.
    for (int n = -22; n <= 22; ++n) {
        const double power = Pow(10, n);
        EXPECT_EQ(power, n >= 0 ? std::pow(10.0, n) : 1 / std::pow(10.0, -n)) << n;
        EXPECT_EQ(Log10(power), n) << n;
    }
    // The logarithm is a hair under 3. Were it rounded up to 3, the floor would give one decade
    // too many.
    EXPECT_EQ(std::floor(Log10(999.9999999)), 2);
}

TEST(PortableMath, EdgesOfTheDomain) {
    EXPECT_TRUE(std::isnan(Log(-1)));
    EXPECT_EQ(Log(0), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Exp(1000), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Exp(-1000), 0);
    EXPECT_TRUE(std::isnan(Pow(-2, 0.5)));
    EXPECT_EQ(Pow(0, 2.5), 0);
    EXPECT_EQ(Pow(7, 0), 1);
    EXPECT_EQ(Hypot(1e300, 1e300), std::hypot(1e300, 1e300));
}

}  // namespace
}  // namespace orben
