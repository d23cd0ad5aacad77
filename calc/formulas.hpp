// The electrical core of the calculations. Units: MHz, Ohm, micro Henry,
// nH per turn squared, Volt, Ampere. Intermediates are held in long double
// (x86-64 extended precision); every result is rounded once, when returned.
#pragma once

#include <cstdint>

namespace orben {

inline constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;
// MHz -> Hz and micro Henry -> Henry.
inline constexpr long double kMegaFactor = 1e6L;
inline constexpr long double kMicroFactor = 1e-6L;
// The classic rule: a winding's reactance is four times the resistance it
// faces. The core check reports a winding whose |Z|/R falls below it.
inline constexpr double kRequiredMargin = 4;
// nH per micro Henry.
inline constexpr long double kAlScale = 1000.0L;
// The power of the result lines, and twice it.
inline constexpr long double kRatedPower = 750.0L;
inline constexpr long double kTwicePower = 2 * kRatedPower;
// The ratios a transmission-line winding makes: 1:4 (two-fold) up to 1:16
// (four-fold).
inline constexpr double kLowestLineRatio = 4;
inline constexpr double kHighestLineRatio = 16;

// XL = (2 pi f 10^6) (10^-6 L), in Ohm.
double InductiveReactance(double frequencyMhz, double inductanceUh);
// L = X / (2 pi f), in micro Henry.
double InductanceForReactance(double frequencyMhz, double reactanceOhm);
// X = 4 R, in Ohm.
double WindingReactance(double resistanceOhm);
// N = sqrt(L 1000 / AL), rounded to the nearest whole number, halves to even.
std::int32_t TurnsForInductance(double inductanceUh, double al);
// A winding that must reach at least its reactance: the nearest whole
// number of turns, but never less than one.
std::int32_t WoundTurns(double inductanceUh, double al);
// The whole winding of an autotransformer from its tap's turns: the
// nearest whole number to tap × sqrt(ratio), halves to even, at least one,
// so that the turns make the ratio.
std::int32_t WholeWindingTurns(double tapTurns, double ratio);
// n = Rout / Rin, as it is.
double ImpedanceRatio(double inputOhm, double outputOhm);
// 750 W on a resistance: the RF voltage's peak, the RF current's RMS value
// and its peak.
double RfPeakVoltage(double resistanceOhm);
double RfRmsCurrent(double resistanceOhm);
double RfPeakCurrent(double resistanceOhm);
// The fold of a transmission-line winding (wires laid side by side): 2
// below a ratio of 5, 3 below 10, 4 from 10 on.
int WindingFold(double ratio);
// Ratios from 10 to below 16 need a tap on the fourth winding.
bool NeedsFourthWindingTap(double ratio);
// True for the ratios a two-, three- or four-fold line winding makes.
bool LineWindingMakes(double ratio);

// The design chain of one winding: its reactance from the resistance it
// faces, its inductance at the lowest operating frequency, its turns on the
// core (a whole number held as a double, at least one).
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
