// A common-mode choke (a 1:1 current balun): N turns of cable through a
// stack of cores, mixed materials allowed, on the core model's pieces
// (calc/core_model.hpp): its impedance with the winding's self-capacitance,
// over a sweep and at chosen frequencies, the rejection in a common-mode
// path, the heat from a common-mode current or voltage, and the fewest turns
// for a resistance. Frequencies in MHz.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "calc/catalogue.hpp"
#include "calc/core_model.hpp"

namespace orben {

// One entry of the stack (itself a single core or a catalogue stack).
struct ChokeCore {
    const ToroidCore* core = nullptr;
    std::string_view revision;  // empty: the core's default
};

// What drives the choke's heat: nothing, a common-mode current or voltage.
enum class ChokeDrive { None, Current, Voltage };

struct ChokeInput {
    std::vector<ChokeCore> cores;
    int turns = 12;
    CapacitanceSource capacitance = CapacitanceSource::Estimate;
    double capacitancePf = kDefaultSelfCapacitancePf;  // Given
    double resonanceMhz = 0;                           // FromResonance
    double commonModeOhm = 100;                        // Z_cm, resistive
    ChokeDrive drive = ChokeDrive::None;
    double driveValue = 0;  // A RMS or V RMS
    double duty = 1;
    double ambient = 25;
    double cableOdMm = 5;  // the "wire" of the winding
    // false: neither the sweep nor the self-resonance search (a search over
    // turns that judges the frequencies only); every other figure is the same.
    bool findSweepAndResonance = true;
};

// What the stack sums to.
struct ChokeStack {
    double aeMm2 = 0;  // summed, for the flux
    RingSize ring{};   // largest OD, smallest ID, heights summed
    double veMm3 = 0;
    std::optional<double> densityGramPerCm3;  // by volume; none if a core's is unknown
    std::optional<double> curieCelsius;       // the lowest
    double saturationGauss = 0;               // the lowest
    bool ironPowder = false;                  // a core of iron powder in it
    double surfaceCm2 = 0;
};

struct ChokeSweepPoint {
    double frequencyMhz;
    ComplexNumber impedance;  // Z_w
    double rejectionDb;       // in the common-mode path
};

struct ChokeCase {
    ComplexNumber zL;
    ComplexNumber zw;
    double impedance = 0;
    double rejectionDb = 0;  // 20·log10(|Z_cm + Z_w| / |Z_cm|)
    double dissipation = 0;  // W while driven
    double flux = 0;         // gauss; 0 without drive
    Heat heat;
};

struct ChokePoint {
    double frequencyMhz = 0;
    ChokeCase nominal;
    ChokeCase worst;  // each core's µ × (1 − its t)
    double fluxGuideline = 0;
    bool fluxAboveGuideline = false;
    CoreVerdict verdict;  // without match
    // Each case judged alone: where the worst case's level for a reason is
    // above the nominal one's, the weakest core decides it.
    CoreVerdict nominalVerdict;
    CoreVerdict worstVerdict;
};

struct ChokeDesign {
    ChokeStack stack;
    std::vector<const MaterialRevision*> revisions;  // per core
    int turns = 0;
    double capacitancePf = 0;
    std::optional<double> selfResonanceMhz;
    std::optional<double> selfResonanceWorstMhz;
    std::vector<ChokeSweepPoint> sweep;  // 600 points, 1–60 MHz, even in log f
    double largestResistance = 0;        // the sweep's largest R
    double largestResistanceAt = 0;
    WireLength wire;
    bool fitsOneLayer = false;
    std::vector<ChokePoint> points;
};

inline constexpr int kChokeSweepPoints = 600;
inline constexpr double kChokeSweepLowestMhz = 1;
inline constexpr double kChokeSweepHighestMhz = 60;

Result<ChokeDesign> DesignChoke(const ChokeInput& input, std::span<const double> frequenciesMhz);

// The fewest turns in 1–60 whose R = Re Z_w reaches `targetOhm` at every
// frequency, C_s held as the input gives it; none where 60 do not. With it
// the lowest R of that N and of N − 1 and where each lies.
inline constexpr int kMostChokeTurns = 60;
struct ChokeTurnsChoice {
    std::optional<int> turns;
    double lowestResistance = 0;  // of `turns` (of 60 where none reaches)
    double lowestAt = 0;
    std::optional<double> fewerLowestResistance;  // of turns − 1
    double fewerLowestAt = 0;
};
Result<ChokeTurnsChoice> ChooseChokeTurns(const ChokeInput& input, double targetOhm,
                                          std::span<const double> frequenciesMhz);

}  // namespace orben
