// Logarithm, power and hypotenuse computed from IEEE arithmetic alone
// (+ - * / and the square root, which every system rounds alike), so that
// the program gives the same digits everywhere: the C libraries' own
// functions differ in the last place from one system to the next, which a
// result printed in full or a picture coordinate shows. Accurate to a few
// units in the last place; exact where it matters for scales: powers of
// ten and their logarithms.
#pragma once

namespace orben {

// Natural logarithm; NaN below 0, -infinity at 0.
double Log(double x);
double Log10(double x);
// e to the power x.
double Exp(double x);
// x to the power y, for x >= 0, or any x with a whole y.
double Pow(double x, double y);
// The length of (x, y), without overflow on the way.
double Hypot(double x, double y);

}  // namespace orben
