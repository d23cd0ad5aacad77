// A high-ratio transformer (an end-fed UNUN) on a toroid core, on the core
// model's pieces (calc/core_model.hpp): turns, the magnetising branch with
// the high side's self-capacitance, copper, leakage and the compensation
// capacitor, the power through it, heat and the verdict per frequency; and
// the choice of the primary's turns. Frequencies in MHz, as everywhere.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "calc/catalogue.hpp"
#include "calc/check_limits.hpp"
#include "calc/core_model.hpp"

namespace orben {

// The inputs' defaults and limits, for the command line and the page alike.
inline constexpr std::string_view kDefaultTransformerCore = "FT240-43";
inline constexpr double kDefaultTransformerRatio = 49;
inline constexpr int kDefaultPrimaryTurns = 3;
inline constexpr std::string_view kDefaultTransformerBands = "80-10";
inline constexpr CheckLimit kRatioLimit{1, 10000, false};  // R_out / R_in
inline constexpr CheckLimit kPrimaryTurnsLimit{1, 100};    // whole numbers
inline constexpr CheckLimit kLeakageLimit{0, 100000};      // nH; 0: not given
inline constexpr CheckLimit kCapacitorLimit{0, 10000};     // pF of a capacitor one has; 0: none

enum class Wiring { Autotransformer, TwoWindings };

struct TransformerInput {
    const ToroidCore* core = nullptr;
    std::string_view revision;  // empty: the core's default
    int primaryTurns = 3;       // N_p
    double ratio = 49;          // R_out / R_in, above 1
    double inputResistance = 50;
    Wiring wiring = Wiring::Autotransformer;
    double power = 100;  // W the transmitter delivers
    double duty = 1;
    double wireMm = 1.0;  // its diameter serves the length and the copper
    double leakageNh = 0;  // in series at the primary; 0: not given
    double selfCapacitancePf = kDefaultSelfCapacitancePf;  // of the high side's winding
    // The compensation capacitor across the input: none to choose it (only
    // where a leakage is given; else none is fitted), or its value (0: none).
    std::optional<double> capacitorPf;
    double ambient = 25;
    // false: the high side's self-resonance is not searched for (a search
    // over turns that judges the levels only); every other figure is the same.
    bool findSecondaryResonance = true;
};

struct TransformerTurns {
    int primary;
    int total;             // N_t = round(N_p·√ratio), halves away from zero
    double achievedRatio;  // (N_t/N_p)²
};
// Refused: a ratio ≤ 1, or N_t ≤ N_p.
Result<TransformerTurns> TurnsFor(int primaryTurns, double ratio);

// The copper's resistance of n turns: ρ_cu·ℓ/(π·d²/4)·max(1, d/(4δ)),
// δ = 0.066/√f mm; ℓ = n × one turn's length (mm).
struct CopperSection {
    int turns;
    double turnLengthMm;
    double wireMm;
};
double CopperResistance(const CopperSection& section, double frequencyMhz);

// One case (nominal, or µ × (1 − t) with the same capacitor) at one frequency.
struct TransformerCase {
    ComplexPermeability mu;
    ComplexNumber magnetisingAdmittance;  // Y_m of the primary, S
    ComplexNumber inputImpedance;         // Z_in with the capacitor
    std::optional<double> swr;            // of Z_in against R_in
    std::optional<double> swrWithoutCapacitor;
    double coreLoss = 0;    // W
    double copperLoss = 0;  // W
    double loadPower = 0;   // W into R_out
    double efficiency = 0;  // P_load / P
    std::optional<double> lossDb;  // −10·log10 η; none where nothing reaches the load
    double coreShare = 0;          // P_core / P
    double nodeVoltage = 0;        // |V_node|, RMS at the primary
    double highVoltage = 0;        // RMS across the high side
    double highVoltagePeak = 0;
    double capacitorVoltage = 0;  // RMS across the capacitor (the input)
    double capacitorCurrent = 0;  // A RMS
    double flux = 0;              // B peak in the primary's core, gauss
    Heat heat;                    // from d·(P_core + P_cu)
};

struct TransformerPoint {
    double frequencyMhz = 0;
    double copperResistance = 0;  // R_cu seen at the primary
    TransformerCase nominal;
    TransformerCase worst;
    double fluxGuideline = 0;
    bool fluxAboveGuideline = false;
    double saturation = 0;
    CoreVerdict verdict;
    // Each case judged alone: where the worst case's level for a reason is
    // above the nominal one's, the weakest core decides it.
    CoreVerdict nominalVerdict;
    CoreVerdict worstVerdict;
};

struct TransformerDesign {
    const ToroidCore* core = nullptr;
    const MaterialRevision* revision = nullptr;
    TransformerTurns turns{};
    Wiring wiring = Wiring::Autotransformer;
    double loadAtPrimary = 0;  // R_L = R_out·(N_p/N_t)²
    double turnLengthMm = 0;   // one turn, without leads
    double selfCapacitanceAtPrimaryPf = 0;  // the high side's C_s·(N_t/N_p)²
    double capacitorPf = 0;
    bool capacitorChosen = false;
    // The largest SWR over the frequencies, with and without the capacitor,
    // and where (MHz); none where an SWR is not finite.
    std::optional<double> largestSwr;
    double largestSwrAt = 0;
    std::optional<double> largestSwrWithout;
    double largestSwrWithoutAt = 0;
    std::optional<double> secondaryResonanceMhz;  // the N_t winding with its C_s
    std::optional<double> secondaryResonanceWorstMhz;  // the same with µ × (1 − t)
    double tolerance = 0;
    double surfaceCm2 = 0;
    Level worstLevel = Level::Ok;  // over the frequencies
    std::vector<TransformerPoint> points;
};

inline constexpr double kCapacitorMaxPf = 1000;  // chosen in 1 pF steps from 0

Result<TransformerDesign> DesignTransformer(const TransformerInput& input, std::span<const double> frequenciesMhz);

// The primary's turns: the smallest N_p in 1–20 whose worst level over the
// frequencies is the lowest any N_p there reaches, the leakage as given and
// the capacitor chosen again for each. `levels[n − 1]` is N_p = n's level
// (Bad where it cannot be built).
inline constexpr int kMostPrimaryTurns = 20;
struct PrimaryChoice {
    TransformerDesign design;
    std::vector<Level> levels;
};
Result<PrimaryChoice> ChoosePrimaryTurns(const TransformerInput& input, std::span<const double> frequenciesMhz);

}  // namespace orben
