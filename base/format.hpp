// Number-to-text conversions for every page: measured and computed values
// with a fixed number of decimals, and the two-digit parts of dates and
// times. Locale-free; the rounding is done on decimal digits, not by printf.
#pragma once

#include <string>

namespace orben {

// x in fixed point with `decimals` decimals (at most 18 are shown), "-" in
// front of a negative value even when it rounds to zero. x is first taken to
// 18 significant digits, then rounded at the last decimal shown with halves
// away from zero. Blanks on the left bring the number to `width`; the text is
// cut to 20 characters, then blanks on the right make it width + decimals + 1
// long (never more than 20).
std::string FormatReal(double x, int width, int decimals);

// The whole part of |x| in decimal, at least two digits, "-" in front when
// x is negative: 5 -> "05", -0.2 -> "-00", 2024 -> "2024".
std::string FormatTwoDigits(double x);

// A finite x as FormatReal rounds it, without blanks: 3.14159, 2 -> "3.14".
// For report columns of any width; from 10^15 on in the shortest form.
std::string FormatFixed(double x, int decimals);

}  // namespace orben
