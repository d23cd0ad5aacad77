// A complex number with its arithmetic written out, so that impedances come
// out with the same digits on every system (the C libraries' complex
// division and absolute value differ in the last place from one to the next).
#pragma once

#include "base/portable_math.hpp"

namespace orben {

struct ComplexNumber {
    double re = 0;
    double im = 0;
};

constexpr ComplexNumber operator+(ComplexNumber a, ComplexNumber b) { return {a.re + b.re, a.im + b.im}; }
constexpr ComplexNumber operator-(ComplexNumber a, ComplexNumber b) { return {a.re - b.re, a.im - b.im}; }
constexpr ComplexNumber operator-(ComplexNumber a) { return {-a.re, -a.im}; }
constexpr ComplexNumber operator*(ComplexNumber a, ComplexNumber b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
constexpr ComplexNumber operator*(double k, ComplexNumber a) { return {k * a.re, k * a.im}; }

constexpr bool IsZero(ComplexNumber a) { return a.re == 0 && a.im == 0; }

// a / b by Smith's method (no overflow on the way); b must not be 0.
constexpr ComplexNumber operator/(ComplexNumber a, ComplexNumber b) {
    const double absRe = b.re < 0 ? -b.re : b.re;
    const double absIm = b.im < 0 ? -b.im : b.im;
    if (absRe >= absIm) {
        const double r = b.im / b.re;
        const double d = b.re + b.im * r;
        return {(a.re + a.im * r) / d, (a.im - a.re * r) / d};
    }
    const double r = b.re / b.im;
    const double d = b.re * r + b.im;
    return {(a.re * r + a.im) / d, (a.im * r - a.re) / d};
}

inline double Abs(ComplexNumber a) { return Hypot(a.re, a.im); }

}  // namespace orben
