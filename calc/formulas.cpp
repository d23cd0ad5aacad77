/*
 * Computes reactances, inductances, whole turns, RF voltages and currents, and the fold of a line
 * winding, each from its arguments and fixed constants alone. Turn counts share one path, rounding
 * to the nearest whole number and then ToInt32, so infinite or NaN intermediate values still give
 * a defined integer.
 */
#include "calc/formulas.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orben {

namespace {

// A whole number as a 32-bit integer; values beyond its range (which the
// prompt limits rule out) are held at its ends, NaN gives 0.
std::int32_t ToInt32(long double whole) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Must come first: NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(whole)) return 0;
    if (whole <= kMin) return kMin;
    if (whole >= kMax) return kMax;
    return static_cast<std::int32_t>(whole);
}

}  // namespace

double InductiveReactance(double frequencyMhz, double inductanceUh) {
    const long double omegaHz = kTwoPi * frequencyMhz * kMegaFactor;
    const long double henry = kMicroFactor * inductanceUh;
    return static_cast<double>(omegaHz * henry);
}

double InductanceForReactance(double frequencyMhz, double reactanceOhm) {
    const long double omega = kTwoPi * frequencyMhz;
    // Ohm over 2π·MHz is already µH, as the powers of ten cancel: 200 Ohm at 3.5 MHz gives about
    // 9.1 µH.
    return static_cast<double>(reactanceOhm / omega);
}

double WindingReactance(double resistanceOhm) {
    return static_cast<double>(static_cast<long double>(resistanceOhm) * kRequiredMargin);
}

std::int32_t TurnsForInductance(double inductanceUh, double al) {
    const long double turns = std::sqrt(inductanceUh * kAlScale / al);
    // The default rounding mode rounds halves to the even neighbour.
    return ToInt32(std::nearbyint(turns));
}

std::int32_t WoundTurns(double inductanceUh, double al) {
    return std::max(TurnsForInductance(inductanceUh, al), std::int32_t{1});
}

std::int32_t WholeWindingTurns(double tapTurns, double ratio) {
    // Halves go to the even neighbour here too: a tap of 1 at ratio 6.25 gives 2.5, so 2 turns.
    const long double turns = tapTurns * std::sqrt(static_cast<long double>(ratio));
    return std::max(ToInt32(std::nearbyint(turns)), std::int32_t{1});
}

double ImpedanceRatio(double inputOhm, double outputOhm) {
    return static_cast<double>(static_cast<long double>(outputOhm) / inputOhm);
}

// At 750 W, 50 Ohm gives √(2·750·50), about 274 V.
double RfPeakVoltage(double resistanceOhm) { return static_cast<double>(std::sqrt(kTwicePower * resistanceOhm)); }

double RfRmsCurrent(double resistanceOhm) { return static_cast<double>(std::sqrt(kRatedPower / resistanceOhm)); }

double RfPeakCurrent(double resistanceOhm) { return static_cast<double>(std::sqrt(kTwicePower / resistanceOhm)); }

// The limits belong to the higher fold: 5 gives 3, and 10 gives 4.
int WindingFold(double ratio) {
    if (ratio < 5) return 2;
    if (ratio < 10) return 3;
    return 4;
}

bool NeedsFourthWindingTap(double ratio) { return ratio >= 10 && ratio < 16; }

bool LineWindingMakes(double ratio) { return ratio >= kLowestLineRatio && ratio <= kHighestLineRatio; }

WindingFigures DesignWinding(double resistanceOhm, const WindingBasis& basis) {
    WindingFigures winding{};
    winding.reactance = WindingReactance(resistanceOhm);
    // Stays the inductance required; it is not recomputed from the rounded turns, so the wound
    // value can lie above or below it.
    winding.inductance = InductanceForReactance(basis.lowestFrequencyMhz, winding.reactance);
    winding.turns = WoundTurns(winding.inductance, basis.al);
    return winding;
}

}  // namespace orben
