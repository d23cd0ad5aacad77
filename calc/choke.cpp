/*
 * Models a cable wound through a stack of cores from input to verdict. The input is validated
 * first, because the later steps dereference the core pointers and divide by the common-mode
 * impedance unchecked. The cores are then reduced to pieces and sums, the winding capacitance is
 * fixed, and one settling step gives impedance and flux together for a frequency, nominal or worst
 * case. The sweep, the resonance search, the chosen points and the search for turns all go through
 * that step, so they share one model. A failure from validation, from choosing a revision or from
 * deriving the capacitance is handed back to the caller.
 */
#include "calc/choke.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/portable_math.hpp"

namespace orben {

namespace {

// NaN fails the comparison and infinity the second test, so a value that passes can be divided by.
bool Positive(double x) { return x > 0 && std::isfinite(x); }

// Borrowed pointers: the cores belong to the caller of the design and the revision is the one
// chosen for that core.
struct Piece {
    const ToroidCore* core;
    const MaterialRevision* revision;
    double scaleWorst;  // 1 − t
};

// The most an iron powder's tan δ can be at f, whatever the flux: with the
// loss density p = f/(a/B³ + b/B^2.3 + c/B^1.65) + d·B²·f² (mW/cm³, B in
// gauss, f in Hz), tan δ = p·µ0·µ′/(π·f·B²) in tesla is
// 4·10⁴·µ′·(1/g(B) + d·f) with g(B) = a/B + b·B^-0.3 + c·B^0.35, and g is
// at least a/B + c·B^0.35, least at B = (a/(0.35·c))^(1/1.35). None where a
// coefficient does not allow that (a or c not above 0, b or d below 0).
std::optional<double> LossTangentBound(const MaterialRevision& material, double frequencyMhz) {
    // No loss coefficients give a bound of 0, which leaves the piece with no µ″ at either end of
    // the range.
    if (!material.loss) return 0.0;
    const IronPowderLossCoefficients& k = *material.loss;
    // Written as a negated condition so that a NaN coefficient also ends in "no bound".
    if (!(k.a > 0 && k.c > 0 && k.b >= 0 && k.d >= 0)) return std::nullopt;
    // The flux at which the lower estimate of g is least, from setting its derivative to zero.
    // With a = 0.35 and c = 1 it is 1, and `least` becomes 0.35 + 1 = 1.35. Leaving out the b term
    // can only make g smaller and so the bound larger, which is why b must not be negative.
    const double b = Pow(k.a / (0.35 * k.c), 1 / 1.35);
    const double least = k.a / b + k.c * Pow(b, 0.35);
    const double bound = 4e4 * material.muInitial * (1 / least + k.d * frequencyMhz * 1e6);
    if (!std::isfinite(bound)) return std::nullopt;
    return bound * 1.01;  // far above what the rounding of either side may add
}

// The stack's impedance at f for N turns; iron powder's µ″ at the flux B.
class StackModel {
public:
    // `ironPowder_` reads the member, not the parameter, which has been moved from by then. That
    // works because `pieces_` is declared first and so initialised first; keep that order.
    StackModel(std::vector<Piece> pieces, double aeSum)
        : pieces_(std::move(pieces)),
          aeSum_(aeSum),
          ironPowder_(std::any_of(pieces_.begin(), pieces_.end(),
                                  [](const Piece& p) { return p.revision->kind == MaterialKind::IronPowder; })) {}

    // Sums the pieces' impedances in series, since a turn passes through the whole stack. They are
    // computed one at a time because materials and tolerances may differ: the worst case scales a
    // piece's µ by its own 1 − t. The flux matters to iron powder alone, and the self-capacitance
    // is not in here yet.
    ComplexNumber MagnetisingAt(int turns, double frequencyMhz, bool worst, double fluxGauss) const {
        ComplexNumber sum;
        for (const Piece& p : pieces_) {
            const ComplexPermeability mu =
                p.revision->kind == MaterialKind::Ferrite
                    ? FerritePermeabilityAt(p.revision->permeability, frequencyMhz)
                    : IronPowderPermeabilityAt(*p.revision, {fluxGauss, frequencyMhz});
            const StackPiece piece{p.core->ae, p.core->le, Scaled(mu, worst ? p.scaleWorst : 1)};
            sum = sum + StackImpedance({&piece, 1}, turns, frequencyMhz);
        }
        return sum;
    }

    // Takes the summed cross-section, because the voltage drives one flux through the whole stack.
    double FluxOf(double voltage, int turns, double frequencyMhz) const {
        return PeakFlux({voltage, turns, aeSum_, frequencyMhz});
    }

    bool HasIronPowder() const { return ironPowder_; }

    // The sign X_s takes at f for every µ″ the iron powder may have there,
    // +1 or -1; none where the flux decides it. With Z_L = a + jb, X_s > 0
    // exactly where ωC_s·(a² + b²) < b; only a depends on µ″, and it rises
    // with it, so the sign is sure where µ″ = 0 and µ″ at its most agree
    // with room to spare.
    std::optional<double> SureReactanceSign(int turns, double frequencyMhz, bool worst, double capacitancePf) const {
        // `least` and `most` enclose the series resistance over the possible µ″. A ferrite adds
        // the same amount to both, since its µ″ is known without the flux; iron powder adds its
        // value at µ″ = 0 to one and at the bound to the other.
        double least = 0;
        double most = 0;
        double reactance = 0;
        for (const Piece& p : pieces_) {
            const double scale = worst ? p.scaleWorst : 1;
            const double l0 = BaseInductance(turns, p.core->ae, p.core->le);
            ComplexPermeability mu;
            double muImagMost = 0;
            if (p.revision->kind == MaterialKind::Ferrite) {
                mu = Scaled(FerritePermeabilityAt(p.revision->permeability, frequencyMhz), scale);
                muImagMost = mu.imag;
            } else {
                const std::optional<double> bound = LossTangentBound(*p.revision, frequencyMhz);
                // One piece without a bound leaves the whole stack undecided, and the caller then
                // settles the flux.
                if (!bound) return std::nullopt;
                mu = {scale * p.revision->muInitial, 0};
                muImagMost = mu.real * *bound;
            }
            const ComplexNumber top = MagnetisingImpedance(l0, {mu.real, muImagMost}, frequencyMhz);
            least += MagnetisingImpedance(l0, mu, frequencyMhz).re;
            most += top.re;
            reactance += top.im;
        }
        // A parallel capacitance cannot make a reactance positive that is not so already: ωC_s·(a²
        // + b²) is at least 0 and therefore not below b.
        if (reactance <= 0) return -1.0;
        // MHz and pF become rad/s and farad: 10 MHz and 1 pF give about 6.28·10⁻⁵ S.
        const double omegaC = 2 * std::numbers::pi * frequencyMhz * 1e6 * capacitancePf * 1e-12;
        constexpr double kRoom = 1e-6;
        // The largest a still passes the test for X_s > 0, so a smaller one does too. The next
        // line is the mirror image: if the smallest a already fails, a larger one fails as well.
        // Close to equality neither holds and the answer is left open.
        if (omegaC * (most * most + reactance * reactance) < reactance * (1 - kRoom)) return 1.0;
        if (omegaC * (least * least + reactance * reactance) > reactance * (1 + kRoom)) return -1.0;
        return std::nullopt;
    }

private:
    std::vector<Piece> pieces_;
    double aeSum_;
    bool ironPowder_;
};

// The winding's impedance and the flux the drive gives, settled where the
// flux depends on iron powder's µ″ (a current through the choke).
struct Settled {
    // `zL` is the cores' part alone, `zw` the same with the self-capacitance across it, and `flux`
    // the peak flux in gauss that belongs to them.
    ComplexNumber zL;
    ComplexNumber zw;
    double flux = 0;
};

// The drive decides how the flux is found. None means zero flux, and a voltage gives it directly.
// A current gives it through the voltage I·|Z_w|, which for iron powder depends on the flux in
// turn and so needs iterating.
Settled SettleAt(const StackModel& model, const ChokeInput& in, double capacitancePf, double f, bool worst) {
    const auto impedanceAt = [&](double flux) {
        const ComplexNumber zL = model.MagnetisingAt(in.turns, f, worst, flux);
        return Settled{zL, WithSelfCapacitance(zL, capacitancePf, f), flux};
    };
    switch (in.drive) {
        case ChokeDrive::None: return impedanceAt(0);
        case ChokeDrive::Voltage: return impedanceAt(model.FluxOf(in.driveValue, in.turns, f));
        case ChokeDrive::Current: {
            // Ferrite's µ does not follow the flux: one impedance gives both.
            if (!model.HasIronPowder()) {
                Settled settled = impedanceAt(0);
                settled.flux = model.FluxOf(in.driveValue * Abs(settled.zw), in.turns, f);
                return settled;
            }
            const auto fluxFrom = [&](double flux) {
                return model.FluxOf(in.driveValue * Abs(impedanceAt(flux).zw), in.turns, f);
            };
            // The iteration starts from the flux that the zero-flux impedance would give. The
            // impedance is then evaluated once more at the settled flux, so that the three
            // returned figures belong together.
            return impedanceAt(SettleFlux(fluxFrom(0), fluxFrom).fluxGauss);
        }
    }
    return impedanceAt(0);
}

// X_s at f, or a figure of its sign: a current through iron powder needs
// its flux settled only where that decides the sign.
double ReactanceSign(const StackModel& model, const ChokeInput& in, double capacitancePf, double f, bool worst) {
    // Tries the bounds first to spare the iteration. The result may be ±1 or a reactance in ohms,
    // so a caller may rely on its sign but not on its size.
    if (in.drive == ChokeDrive::Current && model.HasIronPowder())
        if (const std::optional<double> sure = model.SureReactanceSign(in.turns, f, worst, capacitancePf)) return *sure;
    return SettleAt(model, in, capacitancePf, f, worst).zw.im;
}

// The gain in the path's total impedance from inserting the choke: with 100 Ω in the path, Z_w =
// 900 Ω gives 20·log10(1000/100) = 20 dB, and Z_w = 0 gives 0 dB.
double Rejection(ComplexNumber zw, double commonModeOhm) {
    return 20 * Log10(Abs(ComplexNumber{commonModeOhm, 0} + zw) / commonModeOhm);
}

// Power in the winding from RMS values: I²·Re Z for a current, V²·Re(1/Z) for a voltage. 100 V
// across 300 + j400 Ω gives 10000·0.0012 = 12 W, the same as its 0.2 A through 300 Ω. A zero
// impedance counts as no loss, because the division must not see it.
double Dissipation(const ChokeInput& in, ComplexNumber zw) {
    switch (in.drive) {
        case ChokeDrive::None: return 0;
        case ChokeDrive::Current: return in.driveValue * in.driveValue * zw.re;
        case ChokeDrive::Voltage:
            return IsZero(zw) ? 0 : in.driveValue * in.driveValue * (ComplexNumber{1, 0} / zw).re;
    }
    return 0;
}

// Checks what the model relies on and reports the first violation. Drive value, capacitance and
// resonance are checked only where the chosen mode uses them. An empty list of frequencies passes,
// as a design may consist of the sweep alone.
Outcome Validate(const ChokeInput& in, std::span<const double> frequencies) {
    if (in.cores.empty()) return Failure{"Kein Kern gewählt"};
    for (const ChokeCore& c : in.cores)
        if (c.core == nullptr) return Failure{"Kein Kern gewählt"};
    if (in.turns < 1) return Failure{"Die Windungszahl muss mindestens 1 sein"};
    if (!Positive(in.commonModeOhm)) return Failure{"Die Gleichtaktimpedanz muss größer als 0 sein"};
    if (in.drive != ChokeDrive::None && !(in.driveValue >= 0 && std::isfinite(in.driveValue)))
        return Failure{"Gleichtaktstrom und -spannung dürfen nicht negativ sein"};
    if (!Positive(in.duty) || in.duty > 1) return Failure{"Das Tastverhältnis muss über 0 und höchstens 1 sein"};
    if (!Positive(in.cableOdMm)) return Failure{"Der Kabeldurchmesser muss größer als 0 sein"};
    if (in.capacitance == CapacitanceSource::Given && !(in.capacitancePf >= 0 && std::isfinite(in.capacitancePf)))
        return Failure{"Die Wicklungskapazität darf nicht negativ sein"};
    if (in.capacitance == CapacitanceSource::FromResonance && !Positive(in.resonanceMhz))
        return Failure{"Die Eigenresonanz muss größer als 0 sein"};
    for (const double f : frequencies)
        if (!Positive(f)) return Failure{"Jede Frequenz muss größer als 0 sein"};
    return Done{};
}

// The stack's pieces and sums, each core's revision chosen.
struct Prepared {
    std::vector<Piece> pieces;
    ChokeStack stack;
    std::vector<const MaterialRevision*> revisions;
};

Result<Prepared> Prepare(const ChokeInput& in) {
    Prepared p;
    double mass = 0;
    bool massKnown = true;
    // Starting values for the largest OD, the smallest ID and the summed height. The huge ID is
    // replaced by the first core, and validation has made sure there is one.
    p.stack.ring = {0, 1e300, 0};
    for (const ChokeCore& c : in.cores) {
        const Result<const MaterialRevision*> chosen = ModelRevision(*c.core, c.revision);
        if (!chosen) return chosen.failure();
        // Refers to the revision itself, not to the local result, so the stored pointer stays good
        // after this round. The finished design carries these pointers on.
        const MaterialRevision& r = **chosen;
        p.pieces.push_back({c.core, &r, 1 - ToleranceOf(*c.core)});
        p.revisions.push_back(&r);
        ChokeStack& s = p.stack;
        s.aeMm2 += c.core->ae;
        s.ring.od = std::max(s.ring.od, c.core->od);
        s.ring.id = std::min(s.ring.id, c.core->id);
        s.ring.height += c.core->height;
        s.veMm3 += c.core->ve;
        if (r.densityGramPerCm3)
            mass += *r.densityGramPerCm3 * c.core->ve;
        else
            massKnown = false;
        // The first known Curie temperature is compared with itself; a core without one leaves the
        // figure as it is.
        if (r.curieCelsius) s.curieCelsius = std::min(s.curieCelsius.value_or(*r.curieCelsius), *r.curieCelsius);
        const double bsat = SaturationOf(r);
        // Zero means "none yet" here, so the first core sets the value and later ones can only
        // lower it.
        s.saturationGauss = s.saturationGauss == 0 ? bsat : std::min(s.saturationGauss, bsat);
        s.ironPowder = s.ironPowder || r.kind == MaterialKind::IronPowder;
    }
    ChokeStack& s = p.stack;
    // Weighted by volume, the mm³ cancelling: 1000 mm³ at 5 g/cm³ and 3000 mm³ at 7 give
    // 26000/4000 = 6.5. One unknown density leaves it empty instead of averaging the rest.
    if (massKnown) s.densityGramPerCm3 = mass / s.veMm3;
    s.surfaceCm2 = RingSurface(s.ring);
    return p;
}

// The frequencies of the sweep: even in log f, both ends included.
std::vector<double> SweepFrequencies() {
    std::vector<double> f(kChokeSweepPoints);
    const double ratio = kChokeSweepHighestMhz / kChokeSweepLowestMhz;
    for (int i = 0; i < kChokeSweepPoints; ++i)
        f[static_cast<std::size_t>(i)] = kChokeSweepLowestMhz * Pow(ratio, static_cast<double>(i) / (kChokeSweepPoints - 1));
    // Each step multiplies by 60^(1/599), about 1.00686; the last value is set outright so that
    // rounding cannot move the end of the sweep.
    f.back() = kChokeSweepHighestMhz;
    return f;
}

}  // namespace

Result<ChokeDesign> DesignChoke(const ChokeInput& input, std::span<const double> frequenciesMhz) {
    if (const Outcome valid = Validate(input, frequenciesMhz); !valid) return valid.failure();
    Result<Prepared> prepared = Prepare(input);
    if (!prepared) return prepared.failure();
    const StackModel model(prepared->pieces, prepared->stack.aeMm2);

    ChokeDesign design;
    design.stack = prepared->stack;
    design.revisions = prepared->revisions;
    design.turns = input.turns;
    switch (input.capacitance) {
        case CapacitanceSource::Estimate: design.capacitancePf = kDefaultSelfCapacitancePf; break;
        case CapacitanceSource::Given: design.capacitancePf = input.capacitancePf; break;
        // The capacitance is worked out from the nominal impedance without any capacitance, hence
        // the 0 and `zL`. The value found then serves the worst case too, which differs in µ
        // alone.
        case CapacitanceSource::FromResonance: {
            const Result<double> cs = SelfCapacitanceFromResonance(
                SettleAt(model, input, 0, input.resonanceMhz, false).zL, input.resonanceMhz);
            if (!cs) return cs.failure();
            design.capacitancePf = *cs;
            break;
        }
    }
    const double cs = design.capacitancePf;
    if (input.findSweepAndResonance) {
        design.selfResonanceMhz =
            FindSelfResonance([&](double f) { return ReactanceSign(model, input, cs, f, false); });
        design.selfResonanceWorstMhz =
            FindSelfResonance([&](double f) { return ReactanceSign(model, input, cs, f, true); });
        for (const double f : SweepFrequencies()) {
            const ComplexNumber zw = SettleAt(model, input, cs, f, false).zw;
            design.sweep.push_back({f, zw, Rejection(zw, input.commonModeOhm)});
            // Strictly greater, so of equal peaks the one at the lowest frequency is kept.
            if (zw.re > design.largestResistance) {
                design.largestResistance = zw.re;
                design.largestResistanceAt = f;
            }
        }
    }
    design.wire = WireOf(design.stack.ring, input.turns, input.cableOdMm);
    design.fitsOneLayer = PlacesNeeded(input.turns, 1) <= design.wire.layerPlaces;

    const HeatSink sink{design.stack.surfaceCm2, design.stack.veMm3, design.stack.densityGramPerCm3};
    for (const double f : frequenciesMhz) {
        ChokePoint p;
        p.frequencyMhz = f;
        // Flux and dissipation are those while driven; only the heat is averaged by the duty. 10 W
        // at a duty of 0.25 heats like 2.5 W.
        const auto caseAt = [&](bool worst) {
            const Settled s = SettleAt(model, input, cs, f, worst);
            ChokeCase c;
            c.zL = s.zL;
            c.zw = s.zw;
            c.impedance = Abs(s.zw);
            c.rejectionDb = Rejection(s.zw, input.commonModeOhm);
            c.dissipation = Dissipation(input, s.zw);
            c.flux = s.flux;
            c.heat = HeatOf(input.duty * c.dissipation, sink);
            return c;
        };
        p.nominal = caseAt(false);
        p.worst = caseAt(true);
        p.fluxGuideline = FluxGuidelineAt(FluxGuidePoints(), f);
        p.fluxAboveGuideline = p.nominal.flux > p.fluxGuideline;
        // Reads `p.fluxGuideline` through the reference, so the guideline must be set before this
        // is called.
        const auto judged = [&](const ChokeCase& c) {
            VerdictFigures v;
            v.rise = c.heat.rise;
            v.ambient = input.ambient;
            v.curie = design.stack.curieCelsius;
            v.flux = c.flux;
            v.saturation = design.stack.saturationGauss;
            v.matchJudged = false;
            v.fluxLimited = design.stack.ironPowder;
            v.fluxAboveGuideline = c.flux > p.fluxGuideline;
            return v;
        };
        const VerdictFigures nominal = judged(p.nominal);
        const VerdictFigures worst = judged(p.worst);
        p.verdict = JudgeFigures(nominal, worst);
        // Passing one case as both arguments judges it on its own, without the other's influence.
        p.nominalVerdict = JudgeFigures(nominal, nominal);
        p.worstVerdict = JudgeFigures(worst, worst);
        design.points.push_back(p);
    }
    return design;
}

// Tries the turns upwards from 1 and stops at the first count that reaches the target. It does not
// bisect, because R need not rise with N: with C_s held, more turns also lower the self-resonance,
// and R falls beyond it.
Result<ChokeTurnsChoice> ChooseChokeTurns(const ChokeInput& input, double targetOhm,
                                          std::span<const double> frequenciesMhz) {
    if (const Outcome valid = Validate(input, frequenciesMhz); !valid) return valid.failure();
    if (frequenciesMhz.empty()) return Failure{"Keine Frequenz gewählt"};
    Result<Prepared> prepared = Prepare(input);
    if (!prepared) return prepared.failure();
    const StackModel model(prepared->pieces, prepared->stack.aeMm2);
    double cs = kDefaultSelfCapacitancePf;
    if (input.capacitance == CapacitanceSource::Given) cs = input.capacitancePf;
    // The resonance belongs to the winding with `input.turns`, so the capacitance is derived at
    // that count and not again for the counts tried.
    if (input.capacitance == CapacitanceSource::FromResonance) {
        const Result<double> found = SelfCapacitanceFromResonance(
            SettleAt(model, input, 0, input.resonanceMhz, false).zL, input.resonanceMhz);
        if (!found) return found.failure();
        cs = *found;
    }
    ChokeTurnsChoice choice;
    for (int n = 1; n <= kMostChokeTurns; ++n) {
        ChokeInput each = input;
        each.turns = n;
        double lowest = 0;
        double lowestAt = 0;
        for (const double f : frequenciesMhz) {
            const double r = SettleAt(model, each, cs, f, false).zw.re;
            // A `lowestAt` of 0 marks "nothing seen yet", which works because validated
            // frequencies are above 0.
            if (lowestAt == 0 || r < lowest) {
                lowest = r;
                lowestAt = f;
            }
        }
        // Reaching the last count also ends the search, but `turns` is then set only if the target
        // is met. With a target of 1000 Ω and lows of 900 at 10 turns and 1080 at 11, the result
        // is 11 with 1080, and 900 for one turn fewer.
        if (lowest >= targetOhm || n == kMostChokeTurns) {
            if (lowest >= targetOhm) choice.turns = n;
            choice.lowestResistance = lowest;
            choice.lowestAt = lowestAt;
            break;
        }
        // Overwritten in each failed round, so at the end it holds the count just below the last
        // one tried; it stays empty if one turn is enough.
        choice.fewerLowestResistance = lowest;
        choice.fewerLowestAt = lowestAt;
    }
    return choice;
}

}  // namespace orben
