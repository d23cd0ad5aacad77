#include "base/portable_math.hpp"

#include <cmath>
#include <limits>

namespace orben {
namespace {

// ln 2 in two parts: the high part has zeros in its low bits, so that k
// times it is exact for every exponent k a double has.
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kInverseLn2 = 1.44269504088896338700e+00;
constexpr double kInverseLn10 = 4.34294481903251827651e-01;
constexpr double kSqrtHalf = 7.07106781186547524401e-01;

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The exponent n when x is exactly 10^n (those a double holds exactly).
bool PowerOfTen(double x, int& n) {
    for (int i = 0; i <= 22; ++i) {
        if (x == kPowersOfTen[i]) {
            n = i;
            return true;
        }
        if (x == 1 / kPowersOfTen[i] && x * kPowersOfTen[i] == 1) {
            n = -i;
            return true;
        }
    }
    return false;
}

bool IsWhole(double y) { return std::floor(y) == y; }

// x to a whole power by squaring.
double WholePower(double x, double y) {
    const bool negative = y < 0;
    double n = negative ? -y : y;
    double result = 1;
    double base = x;
    while (n >= 1) {
        const double half = std::floor(n / 2);
        if (n != half * 2) result *= base;
        n = half;
        if (n >= 1) base *= base;
    }
    return negative ? 1 / result : result;
}

}  // namespace

double Log(double x) {
    if (std::isnan(x) || x < 0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return -std::numeric_limits<double>::infinity();
    if (std::isinf(x)) return x;
    int exponent = 0;
    double m = std::frexp(x, &exponent);  // x = m * 2^exponent, m in [0.5, 1)
    if (m < kSqrtHalf) {
        m *= 2;
        --exponent;
    }
    // ln m = 2 atanh(s) with s = (m - 1) / (m + 1), |s| < 0.172.
    const double s = (m - 1) / (m + 1);
    const double s2 = s * s;
    double series = 0;
    for (int k = 23; k >= 3; k -= 2) series = (series + 1.0 / k) * s2;
    const double lnM = 2 * s + 2 * s * series;
    const double k = exponent;
    return k * kLn2High + (k * kLn2Low + lnM);
}

double Log10(double x) {
    if (int n = 0; PowerOfTen(x, n)) return n;
    return Log(x) * kInverseLn10;
}

double Exp(double x) {
    if (std::isnan(x)) return x;
    if (x > 709.782712893384) return std::numeric_limits<double>::infinity();
    if (x < -745.1332191019412) return 0;
    // x = k ln 2 + r with |r| <= ln 2 / 2; e^r from its series.
    const double k = std::floor(x * kInverseLn2 + 0.5);
    const double r = (x - k * kLn2High) - k * kLn2Low;
    double series = 1;
    for (int n = 17; n >= 1; --n) series = 1 + series * r / n;
    return std::ldexp(series, static_cast<int>(k));
}

double Pow(double x, double y) {
    if (y == 0 || x == 1) return 1;
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
    if (IsWhole(y) && std::fabs(y) <= 64) {
        // Powers of ten come out exact, as the scales need them.
        if (x == 10 && std::fabs(y) <= 22)
            return y > 0 ? kPowersOfTen[static_cast<int>(y)] : 1 / kPowersOfTen[static_cast<int>(-y)];
        return WholePower(x, y);
    }
    if (x < 0) {
        if (!IsWhole(y)) return std::numeric_limits<double>::quiet_NaN();
        const double magnitude = Exp(y * Log(-x));
        return std::fmod(y, 2) != 0 ? -magnitude : magnitude;
    }
    if (x == 0) return y > 0 ? 0 : std::numeric_limits<double>::infinity();
    return Exp(y * Log(x));
}

double Hypot(double x, double y) {
    x = std::fabs(x);
    y = std::fabs(y);
    if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<double>::infinity();
    if (x < y) {
        const double t = x;
        x = y;
        y = t;
    }
    if (x == 0) return 0;
    const double ratio = y / x;
    return x * std::sqrt(1 + ratio * ratio);
}

}  // namespace orben
