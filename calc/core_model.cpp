/*
 * Checks one winding on one ring core over a list of frequencies, for the nominal permeability and
 * for one lowered by the core's tolerance. CheckCore drives it: it validates the input, picks the
 * material revision, settles the winding capacitance, searches the self-resonance, and then fills
 * one point per frequency. WindingModel supplies permeability, flux and impedance, FiguresOf
 * chains the small step functions into the figures of one case, and JudgeFigures merges both cases
 * into a level and a word. Bad input comes back as a Failure with a German message. The step
 * functions before WindingModel keep no state and can be used alone.
 */
#include "calc/core_model.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/decimal_text.hpp"

namespace orben {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMu0 = 4e-7 * kPi;  // H/m
constexpr double kHzPerMhz = 1e6;
constexpr double kLeadsMm = 2 * 50;
constexpr double kSpecificHeat = 1.0;  // J/(g·K), ferrite
constexpr double kRiseExponent = 0.833;

constexpr double Omega(double frequencyMhz) { return 2 * kPi * frequencyMhz * kHzPerMhz; }
constexpr double Lerp(double a, double b, double t) { return a + (b - a) * t; }
constexpr double Squared(double x) { return x * x; }

// Relies on the enumerators of Level rising from Ok through Warn to Bad; reordering them would
// turn the verdict round.
Level Higher(Level a, Level b) { return a > b ? a : b; }

// The level each reason reaches on one set of figures.
std::array<Level, kReasonCount> ReasonsOf(const VerdictFigures& f) {
    // Reasons that are not set below keep the zero value of Level.
    std::array<Level, kReasonCount> r{};
    const auto set = [&](Reason reason, Level level) { r[static_cast<std::size_t>(reason)] = level; };
    if (f.cannotCarry) set(Reason::Carry, Level::Bad);
    // The ambient temperature is in °C and the rise in K, so they add directly: 25 °C plus a rise
    // of 80 K reaches a Curie point of 105 °C.
    if (f.curie && f.ambient + f.rise >= *f.curie) set(Reason::Curie, Level::Bad);
    // A saturation of 0 stands for no limit; without the first test every flux would count as
    // saturating.
    if (f.saturation > 0 && f.flux >= f.saturation) set(Reason::Saturation, Level::Bad);
    if (f.rise > kRiseBad)
        set(Reason::Heat, Level::Bad);
    else if (f.rise > kRiseWarn)
        set(Reason::Heat, Level::Warn);
    if (f.matchJudged) {
        // A missing SWR counts as bad, since SwrAgainst returns none where the ratio has no finite
        // value.
        if (!f.swr || *f.swr > kSwrBad)
            set(Reason::Match, Level::Bad);
        else if (*f.swr > kSwrWarn)
            set(Reason::Match, Level::Warn);
    }
    // Exceeding the guideline warns but is never bad by itself, and it counts only for materials
    // flagged in LimitsOf.
    if (f.fluxLimited && f.fluxAboveGuideline) set(Reason::Flux, Level::Warn);
    return r;
}

std::string Figure(double value) { return ShortestText(value); }

}  // namespace

// ---------------------------------------------------------------- duty

double DutyOf(TransmitMode mode) {
    switch (mode) {
        case TransmitMode::Ssb: return 0.2;
        case TransmitMode::Cw: return 0.4;
        case TransmitMode::Ft8: return 0.42;
        case TransmitMode::Ft4: return 0.34;
        case TransmitMode::Key:
        case TransmitMode::Rtty:
        case TransmitMode::Am:
        // These modes leave the switch and get the full duty of 1, the highest heat load, as does
        // any value outside the enumerators.
        case TransmitMode::Fm: break;
    }
    return 1;
}

std::optional<double> DutyFromTyped(double typed) {
    // The comparisons are negated so that NaN, for which each comparison is false, is refused too.
    if (!(typed > 0) || !(typed <= 100)) return std::nullopt;
    // Above 1 the figure is read as percent, up to 1 as a factor: 40 and 0.4 both give 0.4, 1
    // means full duty, and 1.5 gives 0.015.
    return typed > 1 ? typed / 100 : typed;
}

// ---------------------------------------------------------------- step 1

ComplexPermeability FerritePermeabilityAt(std::span<const PermeabilitySample> table, double frequencyMhz) {
    if (table.empty()) return {};
    // Written as a negation so that NaN ends here as well and does not reach the search.
    if (!(frequencyMhz > table.front().frequencyMhz)) return {table.front().muReal, table.front().muImag};
    if (frequencyMhz >= table.back().frequencyMhz) return {table.back().muReal, table.back().muImag};
    // The frequency now lies strictly inside the table, so the row found has one below it and the
    // divisor of t is above 0. The table must be sorted by rising frequency. FerriteMuAt also
    // calls this with a slice of just two rows.
    const auto upper =
        std::upper_bound(table.begin(), table.end(), frequencyMhz,
                         [](double f, const PermeabilitySample& s) { return f < s.frequencyMhz; });
    const PermeabilitySample& high = *upper;
    const PermeabilitySample& low = *(upper - 1);
    const double t = (frequencyMhz - low.frequencyMhz) / (high.frequencyMhz - low.frequencyMhz);
    return {Lerp(low.muReal, high.muReal, t), Lerp(low.muImag, high.muImag, t)};
}

double IronPowderLossDensity(const IronPowderLossCoefficients& k, WorkingPoint at) {
    const double b = at.fluxGauss;
    // Without flux there is no loss; returning early avoids dividing the coefficients by 0.
    if (!(b > 0)) return 0;
    const double f = at.frequencyMhz * kHzPerMhz;
    // The result is in mW per cm³ for b in gauss and f in Hz.
    return f / (k.a / Pow(b, 3.0) + k.b / Pow(b, 2.3) + k.c / Pow(b, 1.65)) + k.d * b * b * f * f;
}

// Solves p = π·f·B²·tan δ / (µ0·µ′) for tan δ, with p in W per m³ and B in tesla. For 100 mW per
// cm³ at 1 MHz, 10 gauss and µ′ = 10 this gives 10⁵ · 1.257e-6 · 10 / (π · 10⁶ · 10⁻⁶) = 0.4.
double IronPowderLossTangent(const IronPowderLossCoefficients& k, double muReal, WorkingPoint at) {
    const double bTesla = at.fluxGauss * 1e-4;
    if (!(bTesla > 0)) return 0;
    // 1 mW per cm³ equals 1000 W per m³.
    const double wattPerM3 = 1000 * IronPowderLossDensity(k, at);
    return wattPerM3 * kMu0 * muReal / (kPi * at.frequencyMhz * kHzPerMhz * bTesla * bTesla);
}

ComplexPermeability IronPowderPermeabilityAt(const MaterialRevision& material, WorkingPoint at) {
    const double muReal = material.muInitial;
    if (!material.loss) return {muReal, 0};
    // µ″ = µ′ · tan δ, so it changes with flux and frequency while µ′ stays fixed. A tangent of
    // 0.4 on µ′ = 10 gives µ″ = 4.
    return {muReal, muReal * IronPowderLossTangent(*material.loss, muReal, at)};
}

// ---------------------------------------------------------------- step 2

double BaseInductance(int turns, double aeMm2, double leMm) {
    const double n = turns;
    return kMu0 * n * n * (aeMm2 * 1e-6) / (leMm * 1e-3);
}

ComplexNumber MagnetisingImpedance(double baseInductance, ComplexPermeability mu, double frequencyMhz) {
    const double x = Omega(frequencyMhz) * baseInductance;
    // j·(µ′ − jµ″) = µ″ + jµ′, which is why the loss part lands in the real component.
    return {x * mu.imag, x * mu.real};
}

// The same turns pass through every piece, so the pieces act in series and their impedances add.
// Each may have its own size and permeability.
ComplexNumber StackImpedance(std::span<const StackPiece> pieces, int turns, double frequencyMhz) {
    ComplexNumber sum;
    for (const StackPiece& piece : pieces)
        sum = sum + MagnetisingImpedance(BaseInductance(turns, piece.aeMm2, piece.leMm), piece.mu, frequencyMhz);
    return sum;
}

// In µH, taken from the impedance before the winding capacitance is added; with that included, the
// figure would drift near self-resonance.
double SeriesInductance(ComplexNumber zL, double frequencyMhz) { return zL.im / Omega(frequencyMhz) * 1e6; }

// ---------------------------------------------------------------- step 3

ComplexNumber WithSelfCapacitance(ComplexNumber zL, double capacitancePf, double frequencyMhz) {
    // A shorted winding stays a short whatever lies in parallel, and 1/zL would divide by 0.
    if (IsZero(zL)) return {};
    // Inductance and capacitance lie in parallel, so their admittances add; the capacitance is
    // given in pF.
    const ComplexNumber admittance = ComplexNumber{1, 0} / zL + ComplexNumber{0, Omega(frequencyMhz) * capacitancePf * 1e-12};
    // With both admittances cancelled the circuit is open, which is expressed as a large finite
    // resistance so that later steps can go on calculating.
    if (IsZero(admittance)) return {kOpenImpedance, 0};
    const ComplexNumber z = ComplexNumber{1, 0} / admittance;
    // An admittance so small that its inverse leaves the doubles.
    if (!(Abs(z) < kOpenImpedance)) return {kOpenImpedance, 0};
    return z;
}

Result<double> SelfCapacitanceFromResonance(ComplexNumber zLAtResonance, double resonanceMhz) {
    if (!IsZero(zLAtResonance) && resonanceMhz > 0) {
        const ComplexNumber y = ComplexNumber{1, 0} / zLAtResonance;
        // At resonance the capacitance cancels the imaginary part of the winding's admittance. For
        // zL = j1000 Ohm at 10 MHz that part is −0.001 S, and 0.001 / 6.28e7 gives 15.9 pF.
        const double farad = -y.im / Omega(resonanceMhz);
        // A result of 0 or less means the winding is not inductive at that frequency, so no
        // capacitance could make it resonate there.
        if (farad > 0) return farad * 1e12;
    }
    return Failure{"Eine Eigenresonanz bei " + Figure(resonanceMhz) +
                   " MHz liegt über der Resonanz des Materials: daraus folgt keine Wicklungskapazität"};
}

// ---------------------------------------------------------------- step 4

ComplexNumber AcrossPort(ComplexNumber zw, double resistance) {
    // R·Z_w / (R + Z_w): the same as 1/(1/R + 1/Z_w), and 0 for a shorted winding.
    const ComplexNumber sum = ComplexNumber{resistance, 0} + zw;
    if (IsZero(sum)) return {};
    return (resistance * zw) / sum;
}

double ReflectionOf(ComplexNumber z, double resistance) {
    const ComplexNumber sum = z + ComplexNumber{resistance, 0};
    // Counts as total reflection, because the quotient below has no value here.
    if (IsZero(sum)) return 1;
    // Rounding could lift the ratio of a nearly lossless load just above 1, hence the cap.
    return std::min(1.0, Abs(z - ComplexNumber{resistance, 0}) / Abs(sum));
}

std::optional<double> SwrAgainst(ComplexNumber z, double resistance) {
    // (1 + |Γ|)/(1 − |Γ|) = (|Z + R| + |Z − R|)² / (4·R·Re Z): no loss of
    // digits where |Γ| comes near 1.
    if (!(z.re > 0) || !(resistance > 0)) return std::nullopt;
    const double plus = Abs(z + ComplexNumber{resistance, 0});
    const double minus = Abs(z - ComplexNumber{resistance, 0});
    // For Z = 25 and R = 50 Ohm: (75 + 25)² / (4 · 50 · 25) = 2.
    const double swr = Squared(plus + minus) / (4 * resistance * z.re);
    if (!std::isfinite(swr)) return std::nullopt;
    // Rounding at a perfect match could otherwise give a ratio slightly below 1.
    return std::max(1.0, swr);
}

// ---------------------------------------------------------------- steps 5 to 8

double RmsVoltage(double power, double resistance) { return std::sqrt(power * resistance); }

double PeakFlux(const FluxDrive& drive) {
    const double aeCm2 = drive.aeMm2 / 100;
    // The area must be in cm² and the frequency in Hz for the factor 10⁸ to yield gauss. Flux
    // depends on voltage, turns and area but not on µ, so both tolerance cases share it.
    return drive.voltage * 1e8 / (4.44 * drive.frequencyMhz * kHzPerMhz * drive.turns * aeCm2);
}

double FluxGuidelineAt(std::span<const FluxGuidePoint> guideline, double frequencyMhz) {
    // An empty guideline gives 0, which any positive flux exceeds.
    if (guideline.empty()) return 0;
    if (!(frequencyMhz > guideline.front().frequencyMhz)) return guideline.front().maxGauss;
    if (frequencyMhz >= guideline.back().frequencyMhz) return guideline.back().maxGauss;
    const auto upper = std::upper_bound(guideline.begin(), guideline.end(), frequencyMhz,
                                        [](double f, const FluxGuidePoint& p) { return f < p.frequencyMhz; });
    const FluxGuidePoint& high = *upper;
    const FluxGuidePoint& low = *(upper - 1);
    // The position is taken on a logarithmic frequency axis, while the flux itself is interpolated
    // linearly.
    const double t =
        (Log10(frequencyMhz) - Log10(low.frequencyMhz)) / (Log10(high.frequencyMhz) - Log10(low.frequencyMhz));
    return Lerp(low.maxGauss, high.maxGauss, t);
}

double FerriteCoreLoss(double voltage, ComplexNumber zL) {
    if (IsZero(zL)) return 0;
    // Re(1/zL) is the parallel conductance, the same as R_s/|Z_L|². At 70.7 V, zL = 300 + j400 Ohm
    // gives 5000 · 300 / 250000 = 6 W. The winding capacitance is left out, because an ideal
    // capacitor across the same voltage takes no power.
    return voltage * voltage * (ComplexNumber{1, 0} / zL).re;
}

double IronPowderCoreLoss(const IronPowderLossCoefficients& k, double veMm3, WorkingPoint at) {
    return veMm3 / 1000 * IronPowderLossDensity(k, at) * 1e-3;
}

InsertionLoss InsertionLossOf(double coreLoss, double power) {
    InsertionLoss loss{coreLoss / power, std::nullopt};
    // Left empty when the core would take all the power or more, where the logarithm has no finite
    // value.
    if (coreLoss < power) loss.decibel = 10 * Log10(power / (power - coreLoss));
    return loss;
}

// ---------------------------------------------------------------- step 10

Heat HeatOf(double dissipation, const HeatSink& sink) {
    Heat heat;
    // No dissipation leaves the default Heat and sets no time constant; the division by
    // dissipation below relies on this exit.
    if (!(dissipation > 0)) return heat;
    heat.rise = Pow(1000 * dissipation / sink.surfaceCm2, kRiseExponent);
    if (sink.densityGramPerCm3) {
        // Heat capacity of the core: volume in cm³ times density times specific heat.
        const double joulePerKelvin = *sink.densityGramPerCm3 * (sink.volumeMm3 / 1000) * kSpecificHeat;
        // Time constant as stored heat over heat flow, turned from seconds to minutes. With 48
        // J/K, a rise of 46 K and 2 W this is 48 · 46 / 2 / 60 = 18.4 minutes.
        heat.tauMinutes = joulePerKelvin * heat.rise / dissipation / 60;
    }
    return heat;
}

std::optional<double> RiseAfter(const Heat& heat, double minutes) {
    // Must precede the test for a time constant: HeatOf sets none for a core without loss, and
    // such a core has a known rise of 0.
    if (heat.rise == 0) return 0.0;
    if (!heat.tauMinutes) return std::nullopt;
    // Approaches the final rise exponentially: after one time constant a core heading for 60 K has
    // gained about 38 K.
    return heat.rise * (1 - Exp(-minutes / *heat.tauMinutes));
}

// ---------------------------------------------------------------- step 11

std::string_view LevelName(Level level) {
    switch (level) {
        case Level::Ok: return "ok";
        case Level::Warn: return "warn";
        case Level::Bad: return "bad";
    }
    // Reached only by a value outside the enumerators, which then reads as the worst level.
    return "bad";
}

std::string_view ReasonName(Reason reason) {
    switch (reason) {
        case Reason::Carry: return "carry";
        case Reason::Curie: return "curie";
        case Reason::Saturation: return "saturation";
        case Reason::Heat: return "heat";
        case Reason::Match: return "match";
        case Reason::Flux: return "flux";
    }
    return "carry";
}

std::string_view VerdictWordText(VerdictWord word) {
    switch (word) {
        case VerdictWord::Gut: return "gut";
        case VerdictWord::Warm: return "warm";
        case VerdictWord::Knapp: return "knapp";
        case VerdictWord::Heiss: return "heiß";
        case VerdictWord::Schlecht: return "schlecht";
    }
    return "gut";
}

// Fills in what depends on material and surroundings alone. The caller adds rise, flux, SWR and
// the other figures of the working point before judging.
VerdictFigures LimitsOf(const MaterialRevision& revision, double ambient) {
    VerdictFigures v;
    v.ambient = ambient;
    v.curie = revision.curieCelsius;
    v.saturation = SaturationOf(revision);
    v.fluxLimited = revision.kind == MaterialKind::IronPowder;
    return v;
}

CoreVerdict JudgeFigures(const VerdictFigures& nominal, const VerdictFigures& worst) {
    CoreVerdict verdict;
    const auto a = ReasonsOf(nominal);
    const auto b = ReasonsOf(worst);
    for (std::size_t i = 0; i < kReasonCount; ++i) {
        // Each reason takes the worse of the two cases, so a problem that shows only at the
        // tolerance limit still counts. Passing the same figures twice judges a single case.
        verdict.reasons[i] = Higher(a[i], b[i]);
        verdict.level = Higher(verdict.level, verdict.reasons[i]);
    }
    // Only reasons at the overall level choose the word. With heat at Warn and saturation at Bad
    // the level is Bad, heat does not reach it, and the word is Schlecht, not Heiss.
    const auto reaches = [&](Reason r) { return verdict.level != Level::Ok && verdict.Of(r) == verdict.level; };
    switch (verdict.level) {
        case Level::Ok: verdict.word = VerdictWord::Gut; break;
        case Level::Warn: verdict.word = reaches(Reason::Heat) ? VerdictWord::Warm : VerdictWord::Knapp; break;
        case Level::Bad:
            verdict.word = reaches(Reason::Carry) || reaches(Reason::Curie) || reaches(Reason::Heat)
                               ? VerdictWord::Heiss
                               : VerdictWord::Schlecht;
            break;
    }
    return verdict;
}

// ---------------------------------------------------------------- step 12

WireLength WireOf(const RingSize& ring, int turns, double wireMm) {
    WireLength wire;
    // One turn goes round the ring's rectangular section, twice its width (od − id) / 2 and twice
    // its height; the wire's own thickness adds 2 · wireMm.
    wire.perTurn = (ring.od - ring.id) + 2 * ring.height + 2 * wireMm;
    wire.perWinding = turns * wire.perTurn + kLeadsMm;
    const double places = wireMm > 0 ? std::floor(kPi * (ring.id - wireMm) / wireMm) : 0;
    // The cap at 10⁹ comes before the conversion, because converting a double beyond the range of
    // int is undefined.
    wire.layerPlaces = places > 0 ? static_cast<int>(std::min(places, 1e9)) : 0;
    return wire;
}

// ---------------------------------------------------------------- the check

namespace {

// The model of one winding on one core: its µ at f, nominal or scaled.
class WindingModel {
public:
    // Base inductance and voltage do not depend on frequency, so they are computed once here. The
    // core is dereferenced, so Validate must have passed first.
    WindingModel(const CoreCheckInput& input, const MaterialRevision& revision)
        : input_(input),
          revision_(revision),
          l0_(BaseInductance(input.turns, input.core->ae, input.core->le)),
          voltage_(RmsVoltage(input.power, input.resistance)) {}

    double Voltage() const { return voltage_; }

    double FluxAt(double frequencyMhz) const {
        return PeakFlux({voltage_, input_.turns, input_.core->ae, frequencyMhz});
    }

    ComplexPermeability MuAt(double frequencyMhz) const {
        // Iron powder's loss depends on flux, so the flux at this frequency is worked out first;
        // ferrite needs the frequency alone.
        if (revision_.kind == MaterialKind::IronPowder)
            return IronPowderPermeabilityAt(revision_, {FluxAt(frequencyMhz), frequencyMhz});
        return FerriteMuAt(frequencyMhz);
    }

    ComplexNumber MagnetisingAt(double frequencyMhz, double scale) const {
        return MagnetisingImpedance(l0_, Scaled(MuAt(frequencyMhz), scale), frequencyMhz);
    }

    // A figure of the sign of X_s, which is all the self-resonance search
    // needs: with Z_L = ωL0·(µ″ + jµ′), X_s > 0 exactly where
    // µ′ > ωC_s·ωL0·(µ′² + µ″²). Iron powder's µ″ needs the loss formula's
    // powers; a bound from its whole powers, f·B³/a + d·B²·f² ≥ the loss,
    // settles most points without them.
    double ReactanceSignAt(double frequencyMhz, double scale, double capacitancePf) const {
        const double omega = Omega(frequencyMhz);
        // ω²·C_s·L0, the factor of the squared permeability. With k = 0.0005 and no loss, µ′ = 100
        // gives 100 − 5 = 95, still inductive, while µ′ = 3000 gives 3000 − 4500 = −1500, beyond
        // resonance.
        const double k = omega * capacitancePf * 1e-12 * omega * l0_;
        if (revision_.kind == MaterialKind::IronPowder && revision_.loss) {
            const double muReal = revision_.muInitial * scale;
            const double lossFree = muReal - k * muReal * muReal;
            // µ″ can only lower the figure further, so the sign is already settled here.
            if (lossFree <= 0) return lossFree;
            const double b = FluxAt(frequencyMhz);
            const double f = frequencyMhz * kHzPerMhz;
            const IronPowderLossCoefficients& c = *revision_.loss;
            const double bTesla = b * 1e-4;
            const double upperDensity = f * b * b * b / c.a + c.d * b * b * f * f;
            // Same formula as IronPowderLossTangent, with the unscaled µ; the tolerance enters
            // through muReal in the next step.
            const double upperTangent = 1000 * upperDensity * kMu0 * revision_.muInitial / (kPi * f * bTesla * bTesla);
            const double upperImag = muReal * upperTangent;
            // If even the upper bound takes less than half of lossFree, the exact figure is
            // positive too, and the rest leaves room for rounding. A bound that is not finite goes
            // on to the full calculation. The returned size differs between the two paths, so
            // callers may rely on its sign alone.
            if (std::isfinite(upperImag) && k * upperImag * upperImag < 0.5 * lossFree) return lossFree;
        }
        const ComplexPermeability mu = Scaled(MuAt(frequencyMhz), scale);
        return mu.real - k * (mu.real * mu.real + mu.imag * mu.imag);
    }

private:
    // The ferrite's µ with the row found last tried first: the search walks
    // up its grid.
    ComplexPermeability FerriteMuAt(double frequencyMhz) const {
        const auto table = revision_.permeability;
        // Both comparisons are strict, so a frequency exactly on a row goes to the full search
        // below. The hint saves time but does not change the result.
        if (hint_ + 1 < table.size() && table[hint_].frequencyMhz < frequencyMhz &&
            frequencyMhz < table[hint_ + 1].frequencyMhz)
            return FerritePermeabilityAt(table.subspan(hint_, 2), frequencyMhz);
        // The next interval is tried before searching, and the hint moves along with it.
        if (hint_ + 2 < table.size() && table[hint_ + 1].frequencyMhz < frequencyMhz &&
            frequencyMhz < table[hint_ + 2].frequencyMhz) {
            ++hint_;
            return FerritePermeabilityAt(table.subspan(hint_, 2), frequencyMhz);
        }
        const auto upper =
            std::upper_bound(table.begin(), table.end(), frequencyMhz,
                             [](double f, const PermeabilitySample& s) { return f < s.frequencyMhz; });
        // The hint is set only when the frequency has a row on either side; outside the table it
        // keeps its last value.
        if (upper != table.begin() && upper != table.end())
            hint_ = static_cast<std::size_t>(upper - table.begin()) - 1;
        return FerritePermeabilityAt(table, frequencyMhz);
    }

    // Both references are kept, not copied, so input and revision must outlive the model.
    const CoreCheckInput& input_;
    const MaterialRevision& revision_;
    double l0_;
    double voltage_;
    // Changed by const methods, so one model must not be used from several threads at once.
    mutable std::size_t hint_ = 0;
};

struct CaseInput {
    double scale;  // 1, or 1 − t
    double capacitancePf;
    double frequencyMhz;
    double voltage;
    std::optional<double> ironPowderLoss;  // W, the same in both cases
};

// Runs the steps for one case in the order of their dependence: permeability, impedance, port,
// loss, heat. Nominal and worst case differ only in the scale they bring.
CaseFigures FiguresOf(const WindingModel& model, const CoreCheckInput& input, const CaseInput& c,
                      const HeatSink& sink) {
    CaseFigures f;
    f.mu = Scaled(model.MuAt(c.frequencyMhz), c.scale);
    f.zL = model.MagnetisingAt(c.frequencyMhz, c.scale);
    f.zw = WithSelfCapacitance(f.zL, c.capacitancePf, c.frequencyMhz);
    f.impedance = Abs(f.zw);
    f.inductance = SeriesInductance(f.zL, c.frequencyMhz);
    f.margin = f.impedance / input.resistance;
    // The port's resistance with the winding across it; a high winding impedance leaves it nearly
    // unchanged. A resistive 200 Ohm across 50 Ohm gives 40 Ohm and an SWR of 1.25.
    f.zIn = AcrossPort(f.zw, input.resistance);
    f.reflection = ReflectionOf(f.zIn, input.resistance);
    f.swr = SwrAgainst(f.zIn, input.resistance);
    // Iron powder's loss comes ready from the loss formula; without one it is derived from the
    // impedance, which for powder lacking coefficients has no real part and gives 0.
    f.coreLoss = c.ironPowderLoss ? *c.ironPowderLoss : FerriteCoreLoss(c.voltage, f.zL);
    f.loss = InsertionLossOf(f.coreLoss, input.power);
    // Duty lowers only the heating. The insertion loss above stays at key-down.
    f.heat = HeatOf(input.duty * f.coreLoss, sink);
    if (input.minutes) f.riseAfterMinutes = RiseAfter(f.heat, *input.minutes);
    return f;
}

// Refuses NaN through the comparison and infinity through isfinite.
bool Positive(double x) { return x > 0 && std::isfinite(x); }

Outcome Validate(const CoreCheckInput& input, std::span<const double> frequenciesMhz) {
    // Comes first, since CheckCore dereferences the core as soon as validation succeeds.
    if (input.core == nullptr) return Failure{"Kein Kern gewählt"};
    if (input.turns < 1) return Failure{"Die Windungszahl muss mindestens 1 sein"};
    if (!Positive(input.resistance) || !Positive(input.power))
        return Failure{"Widerstand und Leistung müssen größer als 0 sein"};
    if (!Positive(input.duty) || input.duty > 1) return Failure{"Das Tastverhältnis muss über 0 und höchstens 1 sein"};
    if (!Positive(input.wireMm) || input.fold < 1) return Failure{"Der Drahtdurchmesser muss größer als 0 sein"};
    // Zero is allowed here. Capacitance and resonance are each checked only when they are the
    // chosen source, so an unused field may hold anything.
    if (input.capacitance == CapacitanceSource::Given && !(input.capacitancePf >= 0 && std::isfinite(input.capacitancePf)))
        return Failure{"Die Wicklungskapazität darf nicht negativ sein"};
    if (input.capacitance == CapacitanceSource::FromResonance && !Positive(input.resonanceMhz))
        return Failure{"Die Eigenresonanz muss größer als 0 sein"};
    if (input.highSideResistance && !Positive(*input.highSideResistance))
        return Failure{"Der Widerstand der hohen Seite muss größer als 0 sein"};
    if (input.minutes && !(*input.minutes >= 0 && std::isfinite(*input.minutes)))
        return Failure{"Die Sendedauer darf nicht negativ sein"};
    if (!std::isfinite(input.ambient)) return Failure{"Die Umgebungstemperatur fehlt"};
    // An empty list passes and leads to a check without points.
    for (const double f : frequenciesMhz)
        if (!Positive(f)) return Failure{"Jede Frequenz muss größer als 0 sein"};
    return Done{};
}

}  // namespace

Result<CoreCheck> CheckCore(const CoreCheckInput& input, std::span<const double> frequenciesMhz) {
    if (const Outcome valid = Validate(input, frequenciesMhz); !valid) return valid.failure();
    const ToroidCore& core = *input.core;
    const Result<const MaterialRevision*> chosen = ModelRevision(core, input.revision);
    if (!chosen) return chosen.failure();
    const MaterialRevision& revision = **chosen;

    CoreCheck check;
    // The result points at the caller's core, which must live as long as the result is used.
    check.core = &core;
    check.revision = &revision;
    check.tolerance = ToleranceOf(core);
    check.surfaceCm2 = SurfaceOf(core);
    check.wire = WireOf({core.od, core.id, core.height}, input.turns, input.wireMm);
    check.placesNeeded = PlacesNeeded(input.turns, input.fold);
    check.fitsOneLayer = check.placesNeeded <= check.wire.layerPlaces;

    const WindingModel model(input, revision);
    check.capacitanceSource = input.capacitance;
    switch (input.capacitance) {
        case CapacitanceSource::Estimate: check.capacitancePf = kDefaultSelfCapacitancePf; break;
        case CapacitanceSource::Given: check.capacitancePf = input.capacitancePf; break;
        case CapacitanceSource::FromResonance: {
            const Result<double> cs =
                SelfCapacitanceFromResonance(model.MagnetisingAt(input.resonanceMhz, 1), input.resonanceMhz);
            if (!cs) return cs.failure();
            check.capacitancePf = *cs;
            break;
        }
    }
    // A tolerance of 0.2 gives a scale of 0.8. Ferrite loss goes with 1/µ at a fixed voltage, so 8
    // W nominal become 10 W in the worst case.
    const double worstScale = 1 - check.tolerance;
    const double cs = check.capacitancePf;
    check.selfResonanceMhz = FindSelfResonance([&](double f) { return model.ReactanceSignAt(f, 1, cs); });
    check.selfResonanceWorstMhz = FindSelfResonance([&](double f) { return model.ReactanceSignAt(f, worstScale, cs); });

    const HeatSink sink{check.surfaceCm2, core.ve, revision.densityGramPerCm3};
    const double saturation = SaturationOf(revision);
    const bool ironPowder = revision.kind == MaterialKind::IronPowder;
    check.points.reserve(frequenciesMhz.size());
    for (const double f : frequenciesMhz) {
        CheckPoint p;
        p.frequencyMhz = f;
        p.voltage = model.Voltage();
        p.voltagePeak = std::numbers::sqrt2 * p.voltage;
        if (input.highSideResistance) {
            p.highVoltage = RmsVoltage(input.power, *input.highSideResistance);
            p.highVoltagePeak = std::numbers::sqrt2 * *p.highVoltage;
        }
        p.flux = model.FluxAt(f);
        p.fluxGuideline = FluxGuidelineAt(FluxGuidePoints(), f);
        p.fluxAboveGuideline = p.flux > p.fluxGuideline;
        p.saturation = saturation;
        std::optional<double> ironLoss;
        // Computed once from the flux, which does not depend on the tolerance, and handed to both
        // cases. For ferrite ironLoss stays empty and FiguresOf derives the loss from the
        // impedance.
        if (ironPowder && revision.loss) {
            const WorkingPoint at{p.flux, f};
            p.lossDensity = IronPowderLossDensity(*revision.loss, at);
            p.lossTangent = IronPowderLossTangent(*revision.loss, revision.muInitial, at);
            ironLoss = IronPowderCoreLoss(*revision.loss, core.ve, at);
        }
        p.nominal = FiguresOf(model, input, {1, cs, f, p.voltage, ironLoss}, sink);
        p.worst = FiguresOf(model, input, {worstScale, cs, f, p.voltage, ironLoss}, sink);
        // Judged on the nominal case only.
        p.marginLow = p.nominal.margin < kMarginRule;
        p.coreTemperature = input.ambient + p.nominal.heat.rise;
        p.coreTemperatureWorst = input.ambient + p.worst.heat.rise;

        // Joins the material's limits with the figures of one case. Flux and its guideline result
        // come from the point, as both cases share them.
        const auto judged = [&](const CaseFigures& c) {
            VerdictFigures v = LimitsOf(revision, input.ambient);
            v.cannotCarry = c.coreLoss >= input.power;
            v.rise = c.heat.rise;
            v.flux = p.flux;
            v.swr = c.swr;
            v.fluxAboveGuideline = p.fluxAboveGuideline;
            return v;
        };
        const VerdictFigures nominal = judged(p.nominal);
        const VerdictFigures worst = judged(p.worst);
        // The combined verdict takes the worse case for each reason; the two after it show each
        // case alone.
        p.verdict = JudgeFigures(nominal, worst);
        p.nominalVerdict = JudgeFigures(nominal, nominal);
        p.worstVerdict = JudgeFigures(worst, worst);
        check.points.push_back(p);
    }
    return check;
}

}  // namespace orben
