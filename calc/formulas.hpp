// The electrical core of the calculations. Units: MHz, Ohm, micro Henry,
// nH per turn squared, Volt, Ampere. Intermediates are held in long double
// (x86-64 extended precision); every result is rounded once, when returned.
#pragma once

#include <cstdint>

namespace orben {

inline constexpr long double TwoPi = 6.283185307179586476925286766559005768L;
// MHz -> Hz and micro Henry -> Henry.
inline constexpr long double MegaFactor = 1e6L;
inline constexpr long double MicroFactor = 1e-6L;
// The classic rule: a winding's reactance is four times the resistance it
// faces. The core check reports a winding whose |Z|/R falls below it.
inline constexpr double kRequiredMargin = 4;
// nH per micro Henry.
inline constexpr long double AlScale = 1000.0L;
// Twice the 750 W of the result lines.
inline constexpr long double TwicePower = 1500.0L;

// XL = (2 pi f 10^6) (10^-6 L), in Ohm.
double InductiveReactance(double frequencyMhz, double inductanceUh);
// L = X / (2 pi f), in micro Henry.
double InductanceForReactance(double frequencyMhz, double reactanceOhm);
// X = 4 R, in Ohm.
double WindingReactance(double resistanceOhm);
// N = sqrt(L 1000 / AL), rounded to the nearest whole number, halves to even.
std::int32_t TurnsForInductance(double inductanceUh, double al);
// n = Rout / Rin, truncated toward zero.
std::int32_t ImpedanceRatio(double inputOhm, double outputOhm);
// The RF voltage and the RF current of 750 W on a resistance.
double RfVoltage(double resistanceOhm);
double RfCurrent(double resistanceOhm);
// The fold of a transmission-line winding (wires laid side by side): 2
// below a ratio of 5, 3 up to 9, 4 above.
int WindingFold(double ratio);
// Ratios 10 to 15 need a tap on the fourth winding.
bool NeedsFourthWindingTap(double ratio);

// The design chain of one winding: its reactance from the resistance it
// faces, its inductance at the lowest operating frequency, its turns on the
// core (a whole number held as a double).
struct WindingFigures {
    double reactance;
    double inductance;
    double turns;
};
// What the windings of one design share.
struct WindingBasis {
    double lowestFrequencyMhz;
    double al;  // nH per turn squared
};
WindingFigures DesignWinding(double resistanceOhm, const WindingBasis& basis);

}  // namespace orben
