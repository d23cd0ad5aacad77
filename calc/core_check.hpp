// The core check: will a winding of N turns on a catalogue core carry the
// power at a frequency, and how hot will the core get? Pure functions over
// the compiled-in catalogue. Frequencies in MHz unless a name says Hz,
// lengths in mm, resistances in Ohm, power in W, flux density in gauss.
//
// The steps for one winding at one frequency f:
//  1. the permeability µ′ − jµ″ at f (ferrite: interpolated in the measured
//     points; iron powder: its initial permeability, no loss term);
//  2. the winding's impedance Z = jωµ0·N²·(Ae/le)·(µ′ − jµ″) = R_s + jX_s,
//     and its series inductance L_s = X_s/ω;
//  3. the margin |Z|/R (the classic design asks for kRequiredMargin);
//  4. the RMS voltage V = √(P·R) across the winding;
//  5. the peak flux density B = V·10⁸ / (4.44·f·N·Ae[cm²]), against the
//     guideline at f and the material's saturation;
//  6. the core loss at key-down: ferrite V²·R_s/|Z|², iron powder the
//     makers' loss formula;
//  7. the insertion loss 10·log10(P/(P − P_core)), none when P_core ≥ P;
//  8. the temperature rise (1000·d·P_core / A)^0.833 K, with the loss in
//     mW and A the core's surface in cm²;
//  9. the verdict (see Verdict).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "calc/bands.hpp"
#include "calc/check_limits.hpp"
#include "calc/core_catalogue.hpp"
#include "calc/formulas.hpp"

namespace orben {

// ---------------------------------------------------------------- inputs and their limits

// What a winding is checked against.
struct CheckConditions {
    double resistance = 50;  // Ohm, the resistance the winding faces at its port
    double power = 100;      // W, key-down
    double duty = 1;         // 0 < duty <= 1: 1 for FT8 or RTTY, ~0.5 CW, ~0.2 SSB
};

// The old duty limit: a factor only.
inline constexpr CheckLimit kDutyLimit{0, 1, false};

// ---------------------------------------------------------------- the steps

struct Permeability {
    double real;  // µ′
    double imag;  // µ″, the loss part
};

// Step 1. Ferrite: linear in f between the two neighbouring points, the end
// points' values outside the measured range. Iron powder: µi − j0.
Permeability PermeabilityAt(const Material& material, double frequencyMhz);

// The guideline's highest peak flux density at f, in gauss: linear in B over
// log10(f) between its points, its end values outside them.
double FluxGuidelineAt(double frequencyMhz);

// The surface of a core (stack) in cm², for the heat it sheds.
double CoreSurface(const Core& core);

enum class Verdict {
    Ok,    // none of the below
    Warm,  // ΔT above kWarmRise, or B above the guideline
    Hot,   // ΔT above kHotRise, P_core ≥ P, or B at or above saturation
};

// The temperature rises above which a core is warm and hot, in K.
inline constexpr double kWarmRise = 30;
inline constexpr double kHotRise = 60;

// The check at one frequency.
struct CheckResult {
    double frequency;  // MHz
    double muReal;
    double muImag;
    double resistance;             // R_s, Ohm
    double reactance;              // X_s, Ohm
    double impedance;              // |Z|, Ohm
    double inductance;             // L_s, µH
    double margin;                 // |Z| / R
    double voltage;                // V RMS
    double flux;                   // B peak, gauss
    double fluxLimit;              // the guideline at f, gauss
    double coreLoss;               // W at key-down
    std::optional<double> lossDb;  // none when the winding cannot carry the power
    double rise;                   // ΔT, K
    Verdict verdict;
};

// Steps 1 to 9 for `turns` turns on the core at f.
CheckResult CheckWinding(const Core& core, int turns, const CheckConditions& conditions, double frequencyMhz);

// ---------------------------------------------------------------- bands

// One row of a check table: the band's name, or "fmin" or "f" for a row at
// a frequency of its own.
struct CheckRow {
    std::string_view band;
    CheckResult result;
};

// The winding on every band, at its lower edge (kBandEdges).
std::vector<CheckRow> CheckAllBands(const Core& core, int turns, const CheckConditions& conditions);
// The winding of a design: at its lowest frequency ("fmin"), then on every
// band whose lower edge lies above it.
std::vector<CheckRow> CheckFromLowestFrequency(const Core& core, int turns, const CheckConditions& conditions,
                                               double lowestFrequencyMhz);

// ---------------------------------------------------------------- wire

struct WireResult {
    double perTurn;     // mm of wire for one turn
    double perWinding;  // mm for the winding: its turns and 2 × 50 mm of leads
    int layerPlaces;    // wires side by side in one layer on the inner edge
};

WireResult WireFor(const Core& core, int turns, double wireDiameterMm);
// A winding laid `fold`-fold (fold wires side by side) takes fold·turns places.
constexpr bool FitsInOneLayer(const WireResult& wire, int turns, int fold = 1) {
    return fold * turns <= wire.layerPlaces;
}

}  // namespace orben
