// The six calculations as numbers: the input and design records, the fixed
// tables and the design functions. Their prompts and result texts are in
// report/classic_pages.hpp, their table in report/calculations.hpp.
#pragma once

#include <array>

#include "calc/bands.hpp"

namespace orben {

// ---------------------------------------------------------------- fixed tables

// The four output resistances of the standard ratios 1:6, 1:9, 1:12, 1:16, in Ohm.
inline constexpr std::array<double, 4> kStandardOutputResistances = {300, 450, 600, 800};

// ---------------------------------------------------------------- inputs

// What each calculation is given, one member per prompt; the unit is part
// of the name.
struct UnunChosenRatioInput {
    double inputOhm;
    double outputOhm;
    double lowestFrequencyMegahertz;
    double alNanohenry;  // nH per turn squared
};

struct StandardRatiosInput {
    double inputOhm;
    double lowestFrequencyMegahertz;
    double alNanohenry;
};

struct TransmissionLineInput {
    double inputOhm;
    double outputOhm;
    double lowestFrequencyMegahertz;
    double alNanohenry;
};

struct ToroidInput {
    double alNanohenry;
    double inductanceMicrohenry;
};

struct ReactanceToInductanceInput {
    double reactanceOhm;
    double frequencyMegahertz;
};

struct InductanceToReactanceInput {
    double inductanceMicrohenry;
    double frequencyMegahertz;
};

// ---------------------------------------------------------------- records

// Autotransformer UNUN for a chosen ratio. Turns are computed as 32-bit
// integers and held as doubles.
struct AutotransformerDesign {
    double rin;       // input resistance, Ohm
    double rout;      // output resistance, Ohm
    double ratio;     // rout / rin
    double al;        // nH per turn squared
    double xk;        // coupling-winding reactance, Ohm
    double xh;        // main-winding reactance, Ohm
    double lk;        // coupling-winding inductance, micro Henry
    double lh;        // main-winding inductance, micro Henry
    double nk;        // coupling-winding turns (the tap)
    double nh;        // main-winding turns, from the tap's so that they make the ratio
    double uinPeak;   // RF voltage at 750 W, its peak, V
    double uoutPeak;
    double iinRms;    // RF current at 750 W, its RMS value, A
    double ioutRms;
    double fmin;      // lowest operating frequency, MHz
};

struct TurnPair {
    double coupling;
    double main;
};

// The autotransformer for the four standard output resistances. The working
// values xk..lh hold those of the last row computed; each main winding's
// turns follow from the coupling winding's, as on the chosen-ratio page.
struct StandardRatioDesign {
    double rin;
    double r2;  // output resistance of the row being computed
    double al;
    double xk;
    double xh;
    double lk;
    double lh;
    std::array<TurnPair, 4> turns;  // one pair per kStandardOutputResistances
    double fmin;
};

struct TransmissionLineDesign {
    double rin;
    double rout;
    double ratio;           // rout / rin
    double al;
    double x1;              // first-winding reactance, Ohm
    double totalReactance;  // x1 * ratio
    double l1;              // first-winding inductance, micro Henry
    double turns;           // per winding
    double totalInductance; // ratio * l1
    double iinRms;
    double ioutRms;
    double uinPeak;
    double uoutPeak;
    double fmin;
    int fold;       // wires laid side by side: 2, 3 or 4
    bool makeable;  // the ratio lies within what a two- to four-fold winding makes
};

struct ToroidDesign {
    double inductance;  // micro Henry
    double al;
    double turns;
};

// Menu item 4: a reactance at a frequency as an inductance.
struct ReactanceConversion {
    double reactance;  // Ohm
    double frequency;  // MHz
    double inductance; // micro Henry
};

// Menu item 5: an inductance at a frequency as a reactance.
struct InductanceConversion {
    double inductance;
    double frequency;
    double reactance;
};

// One conversion on the classic bands: results[i] belongs to kClassicBands[i].
struct BandTable {
    double argument;  // the reactance (inductance table) or inductance (reactance table)
    std::array<double, kClassicBands.size()> results;
};

// ---------------------------------------------------------------- designs

AutotransformerDesign DesignUnunChosenRatio(const UnunChosenRatioInput& input);
StandardRatioDesign DesignStandardRatios(const StandardRatiosInput& input);
// Fills in the winding fold as well, and whether the winding makes the ratio.
TransmissionLineDesign DesignTransmissionLine(const TransmissionLineInput& input);
ToroidDesign DesignToroid(const ToroidInput& input);
ReactanceConversion ConvertReactanceToInductance(const ReactanceToInductanceInput& input);
InductanceConversion ConvertInductanceToReactance(const InductanceToReactanceInput& input);
// The inductance of a reactance on each band.
BandTable InductanceBandTable(double reactance);
// The reactance of an inductance on each band.
BandTable ReactanceBandTable(double inductance);

}  // namespace orben
