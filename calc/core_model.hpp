// The core model over the makers' data (calc/catalogue.hpp): the pieces a
// winding on a toroid is judged by, and the check of one winding at a list
// of frequencies built from them. Pure functions; frequencies in MHz, lengths
// in mm, areas in mm² unless a name says otherwise, resistances in Ohm, power
// in W, flux density in gauss, temperatures in °C and K.
//
// Every figure that comes out is finite for any input within the callers'
// limits; a figure that has no value is a std::optional, and each says when
// it is absent (no self-resonance, no τ, no insertion loss where the winding
// cannot carry the power, no SWR where |Γ| = 1).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "calc/catalogue.hpp"
#include "calc/complex_number.hpp"

namespace orben {

// ---------------------------------------------------------------- duty factor

// What the transmitter sends: the share of the time the core carries P,
// averaged over the core's thermal time of minutes.
enum class TransmitMode { Key, Ssb, Cw, Ft8, Ft4, Rtty, Am, Fm };

inline constexpr std::array<TransmitMode, 8> kTransmitModes = {
    TransmitMode::Key, TransmitMode::Ssb, TransmitMode::Cw,  TransmitMode::Ft8,
    TransmitMode::Ft4, TransmitMode::Rtty, TransmitMode::Am, TransmitMode::Fm,
};

// Key-down 1, SSB 0.2, CW 0.4, FT8 0.42 (12.64 s of every 30 s), FT4 0.34
// (5.04 s of every 15 s), RTTY, AM (P the carrier) and FM 1.
double DutyOf(TransmitMode mode);
// A duty as typed: 0 < d ≤ 1 is the factor, 1 < d ≤ 100 a per cent; none
// for anything else.
std::optional<double> DutyFromTyped(double typed);

// ---------------------------------------------------------------- step 1: permeability

struct ComplexPermeability {
    double real = 0;  // µ′
    double imag = 0;  // µ″, the loss part
};

constexpr ComplexPermeability Scaled(ComplexPermeability mu, double k) { return {mu.real * k, mu.imag * k}; }

// A ferrite's µ at f: linear in f between the two neighbouring rows, the
// first row's values below the table, the last row's above it. An empty
// table gives µ = 0.
ComplexPermeability FerritePermeabilityAt(std::span<const PermeabilitySample> table, double frequencyMhz);

// Where on its loss curve a core works.
struct WorkingPoint {
    double fluxGauss;  // peak
    double frequencyMhz;
};

// Micrometals' loss density of an iron powder, mW/cm³; 0 where B = 0.
double IronPowderLossDensity(const IronPowderLossCoefficients& k, WorkingPoint at);
// Its loss tangent tan δ = p·µ0·µ′ / (π·f·B²) with p in W/m³ and B in
// tesla: 0 where B = 0 (no drive, no loss).
double IronPowderLossTangent(const IronPowderLossCoefficients& k, double muReal, WorkingPoint at);
// µ′ = µi and µ″ = µ′·tan δ of an iron powder at its working point.
ComplexPermeability IronPowderPermeabilityAt(const MaterialRevision& material, WorkingPoint at);

// Where the flux density depends on µ″ (a transformer's node voltage, a
// choke's current): B found by starting from µ″ = 0 and repeating until B
// changes by less than 10⁻⁶ of itself, at most 50 times.
struct FluxFixedPoint {
    double fluxGauss = 0;
    ComplexPermeability mu;
    int rounds = 0;
    bool converged = false;  // false: the 50 rounds ran out, the last B stands
};

inline constexpr int kFluxRounds = 50;
inline constexpr double kFluxSettled = 1e-6;

// B found by repeating B = next(B) from `first` until it settles.
template <class NextFlux>
FluxFixedPoint SettleFlux(double first, NextFlux next) {
    FluxFixedPoint point;
    point.fluxGauss = first;
    while (point.rounds < kFluxRounds) {
        ++point.rounds;
        const double again = next(point.fluxGauss);
        const double change = again > point.fluxGauss ? again - point.fluxGauss : point.fluxGauss - again;
        point.fluxGauss = again;
        if (change <= kFluxSettled * again) {
            point.converged = true;
            break;
        }
    }
    return point;
}

// One iron powder: `fluxOf(mu)` gives B in gauss for a permeability; the
// result holds µ at the B found.
template <class FluxOf>
FluxFixedPoint SolveIronPowderFlux(const MaterialRevision& material, double frequencyMhz, FluxOf fluxOf) {
    const auto muAt = [&](double flux) { return IronPowderPermeabilityAt(material, {flux, frequencyMhz}); };
    FluxFixedPoint point = SettleFlux(fluxOf(ComplexPermeability{material.muInitial, 0}),
                                      [&](double flux) { return fluxOf(muAt(flux)); });
    point.mu = muAt(point.fluxGauss);
    return point;
}

// ---------------------------------------------------------------- step 2: magnetising impedance

// L0 = µ0·N²·Ae/le in H, per unit of µ.
double BaseInductance(int turns, double aeMm2, double leMm);
// Z_L = jωL0·(µ′ − jµ″) = ωL0µ″ + jωL0µ′.
ComplexNumber MagnetisingImpedance(double baseInductance, ComplexPermeability mu, double frequencyMhz);

// One core of a stack of different cores, with its own Ae, le and µ at f.
struct StackPiece {
    double aeMm2;
    double leMm;
    ComplexPermeability mu;
};
// Σ jωL0_k·(µ′_k − jµ″_k) for N turns through every piece.
ComplexNumber StackImpedance(std::span<const StackPiece> pieces, int turns, double frequencyMhz);

// L_s = Im Z_L / ω, µH.
double SeriesInductance(ComplexNumber zL, double frequencyMhz);

// ---------------------------------------------------------------- step 3: self-capacitance

inline constexpr double kDefaultSelfCapacitancePf = 1.5;

// Z_w = 1 / (1/Z_L + jωC_s). Z_L = 0 gives 0; an exactly lossless
// resonance (the admittance 0) gives kOpenImpedance.
ComplexNumber WithSelfCapacitance(ComplexNumber zL, double capacitancePf, double frequencyMhz);
inline constexpr double kOpenImpedance = 1e30;  // Ohm

// C_s = −Im(1/Z_L(f_r)) / (2π·f_r) in pF from a measured self-resonance;
// refused where it comes out ≤ 0 (f_r above the material's own resonance).
Result<double> SelfCapacitanceFromResonance(ComplexNumber zLAtResonance, double resonanceMhz);

// The self-resonant frequency: the lowest f in 0.1–1000 MHz where X_s
// changes from positive to negative, found on a log grid of 2000 points
// (both ends included) and bisected to 10⁻⁶ of itself; none if X_s never
// changes so. `reactanceAt(fMhz)` gives X_s, or any figure of its sign.
inline constexpr double kResonanceLowestMhz = 0.1;
inline constexpr double kResonanceHighestMhz = 1000;
inline constexpr int kResonanceGridPoints = 2000;

template <class ReactanceAt>
std::optional<double> FindSelfResonance(ReactanceAt reactanceAt) {
    // The grid by repeated multiplication: the same digits everywhere, the
    // last point set to its end exactly.
    const double step = Pow(kResonanceHighestMhz / kResonanceLowestMhz, 1.0 / (kResonanceGridPoints - 1));
    double low = kResonanceLowestMhz;
    double lowReactance = reactanceAt(low);
    for (int i = 1; i < kResonanceGridPoints; ++i) {
        const double high = i == kResonanceGridPoints - 1 ? kResonanceHighestMhz : low * step;
        const double highReactance = reactanceAt(high);
        if (lowReactance > 0 && highReactance <= 0) {
            double below = low;
            double above = high;
            while (above - below > 1e-6 * below) {
                const double middle = (below + above) / 2;
                if (reactanceAt(middle) > 0)
                    below = middle;
                else
                    above = middle;
            }
            return (below + above) / 2;
        }
        low = high;
        lowReactance = highReactance;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- step 4: margin and match

// The margin the classic rule asks for at the lowest frequency.
inline constexpr double kMarginRule = 4;

// The port's impedance with the winding across R: 1 / (1/R + 1/Z_w).
ComplexNumber AcrossPort(ComplexNumber zw, double resistance);
// The SWR of Z against R: (1 + |Γ|)/(1 − |Γ|), Γ = (Z − R)/(Z + R); none
// where |Γ| = 1 (Re Z ≤ 0: a short, an open or a lossless load).
std::optional<double> SwrAgainst(ComplexNumber z, double resistance);
// |Γ| of Z against R, for the figures shown beside the SWR.
double ReflectionOf(ComplexNumber z, double resistance);

// ---------------------------------------------------------------- steps 5 to 8

// V = √(P·R), RMS.
double RmsVoltage(double power, double resistance);

// Where the flux density comes from: RMS volts across N turns at f.
struct FluxDrive {
    double voltage;
    int turns;
    double aeMm2;
    double frequencyMhz;
};
// B = V·10⁸ / (4.44·f·N·Ae_cm²), peak, gauss.
double PeakFlux(const FluxDrive& drive);
// The guideline's highest B at f: linear in B over log10(f) between its
// points, its end values outside them.
double FluxGuidelineAt(std::span<const FluxGuidePoint> guideline, double frequencyMhz);

// A ferrite's core loss at key-down, V²·Re(1/Z_L), W (C_s is lossless).
double FerriteCoreLoss(double voltage, ComplexNumber zL);
// An iron powder's, from its loss density over Ve (mm³), W.
double IronPowderCoreLoss(const IronPowderLossCoefficients& k, double veMm3, WorkingPoint at);

// The share of P the core takes, and 10·log10(P/(P − P_core)) dB; none
// where P_core ≥ P: the winding cannot carry the power.
struct InsertionLoss {
    double share;
    std::optional<double> decibel;
};
InsertionLoss InsertionLossOf(double coreLoss, double power);

// ---------------------------------------------------------------- step 10: temperature

struct HeatSink {
    double surfaceCm2;
    double volumeMm3;
    std::optional<double> densityGramPerCm3;  // none: no τ
};
struct Heat {
    double rise = 0;                  // ΔT, K, in free air
    std::optional<double> tauMinutes;  // none where nothing is dissipated or the density is unknown
};
// ΔT = (1000·P_d/A)^0.833 with P_d = d·P_core in W (as mW over cm²);
// τ = ρ·Ve·c·ΔT / P_d / 60 with c = 1.0 J/(g·K).
Heat HeatOf(double dissipation, const HeatSink& sink);
// ΔT after `minutes` of steady sending: ΔT·(1 − e^(−t/τ)); none where τ is.
std::optional<double> RiseAfter(const Heat& heat, double minutes);

// ---------------------------------------------------------------- step 11: verdict

enum class Level { Ok, Warn, Bad };
enum class Reason { Carry, Curie, Saturation, Heat, Match, Flux };
inline constexpr std::size_t kReasonCount = 6;
inline constexpr std::array<Reason, kReasonCount> kReasons = {Reason::Carry, Reason::Curie, Reason::Saturation,
                                                              Reason::Heat,  Reason::Match, Reason::Flux};
// "ok", "warn", "bad"; "carry", "curie", "saturation", "heat", "match", "flux".
std::string_view LevelName(Level level);
std::string_view ReasonName(Reason reason);

// The German word of a verdict.
enum class VerdictWord { Gut, Warm, Knapp, Heiss, Schlecht };
// "gut", "warm", "knapp", "heiß", "schlecht" in UTF-8.
std::string_view VerdictWordText(VerdictWord word);

inline constexpr double kRiseWarn = 30;  // K: above is warn
inline constexpr double kRiseBad = 60;   // K: above is bad
inline constexpr double kSwrWarn = 1.5;
inline constexpr double kSwrBad = 2.0;

// What one set of figures (nominal or worst case) is judged on.
struct VerdictFigures {
    bool cannotCarry = false;          // P_core ≥ P (a transformer: η < 0.5)
    double rise = 0;                   // ΔT, K
    double ambient = 25;               // °C
    std::optional<double> curie;       // °C; none for iron powder
    double flux = 0;                   // B peak, gauss
    double saturation = 0;             // Bsat, gauss; 0: not judged
    bool matchJudged = true;           // a choke has no match
    std::optional<double> swr;         // none: |Γ| = 1, as bad as can be
    bool fluxLimited = false;          // iron powder: B above the guideline warns
    bool fluxAboveGuideline = false;
};

struct CoreVerdict {
    Level level = Level::Ok;
    std::array<Level, kReasonCount> reasons{};  // Ok: the reason does not hold
    VerdictWord word = VerdictWord::Gut;

    Level Of(Reason reason) const { return reasons[static_cast<std::size_t>(reason)]; }
};

// The figures a material sets: Curie point, Bsat, whether B above the
// guideline is a limit (iron powder); the ambient temperature.
VerdictFigures LimitsOf(const MaterialRevision& revision, double ambient);

// Each reason at the higher level that the nominal or the worst-case
// figures give it; the level the highest of them; the word from the reasons
// that reach the level.
CoreVerdict JudgeFigures(const VerdictFigures& nominal, const VerdictFigures& worst);

// ---------------------------------------------------------------- step 12: wire

struct WireLength {
    double perTurn;     // mm: (OD − ID) + 2·H + 2·w
    double perWinding;  // mm: N turns and 2 × 50 mm of leads
    int layerPlaces;    // wires in one layer on the inner edge: floor(π·(ID − w)/w), at least 0
};
WireLength WireOf(const RingSize& ring, int turns, double wireMm);
// A winding laid k-fold (k wires side by side) of N turns takes k·N places.
constexpr int PlacesNeeded(int turns, int fold) { return turns * fold; }

// ---------------------------------------------------------------- the check of a winding

enum class CapacitanceSource { Estimate, Given, FromResonance };

struct CoreCheckInput {
    const ToroidCore* core = nullptr;
    std::string_view revision;  // empty: the core's default
    int turns = 3;
    double resistance = 50;  // R at the winding's port
    double power = 100;      // W, P while sending
    double duty = 1;         // 0 < d ≤ 1
    CapacitanceSource capacitance = CapacitanceSource::Estimate;
    double capacitancePf = kDefaultSelfCapacitancePf;  // Given
    double resonanceMhz = 0;                           // FromResonance
    double ambient = 25;                               // °C
    std::optional<double> highSideResistance;          // R_out of the autotransformer's high side
    std::optional<double> minutes;                     // ΔT after this long
    double wireMm = 1.0;                               // with its insulation
    int fold = 1;                                      // wires side by side
};

// The figures of one case: the nominal core, or the weakest the maker may
// ship (µ × (1 − t)).
struct CaseFigures {
    ComplexPermeability mu;
    ComplexNumber zL;      // Ohm
    ComplexNumber zw;      // with C_s
    double impedance = 0;  // |Z_w|
    double inductance = 0; // L_s, µH
    double margin = 0;     // |Z_w| / R
    ComplexNumber zIn;     // the port with the winding across R
    double reflection = 0; // |Γ|
    std::optional<double> swr;
    double coreLoss = 0;   // W at key-down
    InsertionLoss loss;
    Heat heat;
    std::optional<double> riseAfterMinutes;
};

struct CheckPoint {
    double frequencyMhz = 0;
    CaseFigures nominal;
    CaseFigures worst;
    double voltage = 0;  // RMS across the winding
    double voltagePeak = 0;
    std::optional<double> highVoltage;  // RMS across the high side
    std::optional<double> highVoltagePeak;
    double flux = 0;  // B peak, gauss
    double fluxGuideline = 0;
    bool fluxAboveGuideline = false;  // marked; a limit for iron powder only
    double saturation = 0;            // Bsat at 100 °C (or 25 °C)
    std::optional<double> lossDensity;  // iron powder: mW/cm³
    std::optional<double> lossTangent;  // iron powder: tan δ
    bool marginLow = false;           // below 4
    double coreTemperature = 0;       // Ta + ΔT, nominal, °C
    double coreTemperatureWorst = 0;
    CoreVerdict verdict;
    // Each case judged alone: where the worst case's level for a reason is
    // above the nominal one's, the weakest core decides it.
    CoreVerdict nominalVerdict;
    CoreVerdict worstVerdict;
};

struct CoreCheck {
    const ToroidCore* core = nullptr;
    const MaterialRevision* revision = nullptr;
    double tolerance = 0;  // t
    CapacitanceSource capacitanceSource = CapacitanceSource::Estimate;
    double capacitancePf = 0;
    std::optional<double> selfResonanceMhz;  // none: no self-resonance in 0.1–1000 MHz
    std::optional<double> selfResonanceWorstMhz;
    double surfaceCm2 = 0;
    WireLength wire;
    int placesNeeded = 0;
    bool fitsOneLayer = false;
    std::vector<CheckPoint> points;  // one per frequency asked, in that order
};

// Steps 1 to 12 for the winding at each frequency. Refused: no core, a
// revision of another material, a material without permeability table,
// figures that are not positive, a self-resonance giving C_s ≤ 0.
Result<CoreCheck> CheckCore(const CoreCheckInput& input, std::span<const double> frequenciesMhz);

}  // namespace orben
