// Exact conversions between doubles and decimal digits, the ground for our
// number formatting and parsing. They rest on the C library's correctly
// rounded printf and strtod (not every C++ library we build with has the
// floating-point std::to_chars and std::from_chars) and never depend on the
// locale: no decimal point goes in or is trusted coming out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orben {

// A decimal d.ddd... × 10^exponent, its digits without a point.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// A finite |x| >= 0 rounded to nearest at `significant` digits (1 to 40).
DecimalDigits RoundedDigits(double magnitude, int significant);

// `digits` × 10^scale, correctly rounded; infinity on overflow, zero on
// underflow. `digits` holds decimal digits only, at least one.
double DecimalToDouble(std::string_view digits, std::int64_t scale);

// The whole number w (finite, no fraction) in plain decimal, without sign.
std::string WholeNumberText(double whole);

// The fewest digits that read back as x exactly, in plain decimals or in
// scientific notation ("1e+20", "1.5e-07"), whichever is shorter, plain on
// a tie (plain from 2^53 on as below). x is finite.
std::string ShortestText(double x);
// The same digits always in plain decimals: 0.000001, 1000000000. From 2^53
// on, where every double is whole, plain text shows its exact digits.
std::string ShortestPlainText(double x);

}  // namespace orben
