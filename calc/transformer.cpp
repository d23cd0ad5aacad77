/*
 * Models a transformer on a toroid core as a lumped circuit seen from the primary and works out
 * its match, losses, flux, heat and verdict at each frequency. Design validates the input, fixes
 * the turns and the Setup shared by all frequencies, settles the capacitor, and only then computes
 * the points, because every point depends on that capacitor. At each frequency MuAt finds the
 * permeability, CircuitAt builds the circuit from it, DriveOf turns the power into voltages and
 * currents, and CaseAt derives the remaining figures from those. This runs once for the nominal
 * core and once for the weakest. ChoosePrimaryTurns repeats Design for each number of primary
 * turns and works out the best one again in full.
 */
#include "calc/transformer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orben {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kCopperResistivity = 1.72e-8;  // Ω·m
constexpr double kSkinDepthMm = 0.066;          // at 1 MHz, over √f

double Omega(double frequencyMhz) { return 2 * kPi * frequencyMhz * 1e6; }

// False for NaN as well, since a comparison with NaN is false.
bool Positive(double x) { return x > 0 && std::isfinite(x); }

// What stays the same at every frequency of one design.
struct Setup {
    // Both references must outlive the Setup, which holds no copies of the input or the revision.
    const TransformerInput& input;
    const MaterialRevision& revision;
    TransformerTurns turns;
    double loadAtPrimary;
    double turnLengthMm;
    double primaryL0;
    double capacitanceAtPrimaryPf;  // C_s·(N_t/N_p)²
};

double CopperAtPrimary(const Setup& s, double f) {
    // k is the tap's share of all turns, e.g. 2 of 14 gives 1/7. Resistances are referred to the
    // primary's current by the square of each section's share of that current.
    const double k = static_cast<double>(s.turns.primary) / s.turns.total;
    const double w = s.input.wireMm;
    if (s.input.wiring == Wiring::TwoWindings)
        return CopperResistance({s.turns.primary, s.turnLengthMm, w}, f) +
               CopperResistance({s.turns.total, s.turnLengthMm, w}, f) * k * k;
    // In the tapped winding the turns beyond the tap carry k of the input current, and the common
    // turns carry the difference, 1 − k. With k = 1/7 the weights are 36/49 for the common part
    // and 1/49 for the rest.
    const double common = CopperResistance({s.turns.primary, s.turnLengthMm, w}, f);
    const double series = CopperResistance({s.turns.total - s.turns.primary, s.turnLengthMm, w}, f);
    return (1 - k) * (1 - k) * common + k * k * series;
}

// The circuit at f for a permeability: the node's admittance and the branch
// the capacitor sits across.
struct Circuit {
    ComplexNumber magnetising;  // Y_m
    ComplexNumber node;         // Y_node
    ComplexNumber branch;       // R_cu + jωL_k + 1/Y_node
};

Circuit CircuitAt(const Setup& s, double f, ComplexPermeability mu, double copper) {
    Circuit c;
    const ComplexNumber zL = MagnetisingImpedance(s.primaryL0, mu, f);
    // A zero impedance has no reciprocal, so kOpenImpedance is entered as the admittance instead
    // of dividing by zero.
    c.magnetising = IsZero(zL) ? ComplexNumber{kOpenImpedance, 0} : ComplexNumber{1, 0} / zL;
    // Load and self-capacitance are already referred to the primary, so they add directly to the
    // magnetising admittance as parallel elements. The factor 1e-12 turns pF into F.
    c.node = c.magnetising + ComplexNumber{1 / s.loadAtPrimary, Omega(f) * s.capacitanceAtPrimaryPf * 1e-12};
    // Copper resistance and leakage are in series ahead of the node, so here impedances are added,
    // not admittances.
    c.branch = ComplexNumber{copper, Omega(f) * s.input.leakageNh * 1e-9} + ComplexNumber{1, 0} / c.node;
    return c;
}

// Z_in from the branch's admittance 1/(R_cu + jωL_k + 1/Y_node).
ComplexNumber InputImpedanceFrom(ComplexNumber branchAdmittance, double f, double capacitorPf) {
    return ComplexNumber{1, 0} / (ComplexNumber{0, Omega(f) * capacitorPf * 1e-12} + branchAdmittance);
}

// A capacitorPf of 0 gives the impedance without a capacitor; the circuit itself does not depend
// on the capacitor and can be reused for both.
ComplexNumber InputImpedance(const Circuit& c, double f, double capacitorPf) {
    return InputImpedanceFrom(ComplexNumber{1, 0} / c.branch, f, capacitorPf);
}

// The node voltage the transmitter's power gives.
struct Drive {
    ComplexNumber inputVoltage;
    ComplexNumber branchCurrent;
    ComplexNumber nodeVoltage;
};

Drive DriveOf(const Circuit& c, ComplexNumber zIn, double power) {
    Drive d;
    // Written as a negation so that NaN is caught too: without a positive resistance no power can
    // enter, and the default Drive is returned instead of a root of a negative number or a
    // division by zero.
    if (!(zIn.re > 0)) return d;
    // From P = I²·R with RMS values. The current is taken as real, so it is the phase reference
    // for the voltages that follow.
    const double current = std::sqrt(power / zIn.re);
    d.inputVoltage = current * zIn;
    d.branchCurrent = d.inputVoltage / c.branch;
    d.nodeVoltage = d.branchCurrent / c.node;
    return d;
}

double FluxOf(const Setup& s, double nodeVoltage, double f) {
    // The node voltage lies across the magnetising branch on the primary side, so it goes with the
    // primary's turns, not the total.
    return PeakFlux({nodeVoltage, s.turns.primary, s.input.core->ae, f});
}

// µ at f, scaled; iron powder's µ″ settled against the node voltage it gives.
ComplexPermeability MuAt(const Setup& s, double f, double scale, double copper, double capacitorPf) {
    // Ferrite permeability here depends on frequency alone, so no drive level is needed.
    if (s.revision.kind == MaterialKind::Ferrite)
        return Scaled(FerritePermeabilityAt(s.revision.permeability, f), scale);
    // Closes the loop between loss and drive: a trial µ gives a circuit, the circuit a node
    // voltage, and that voltage a flux. The solver works with the unscaled µ; the scale is applied
    // inside the circuit and once more to the final result, so it never counts twice.
    const auto flux = [&](ComplexPermeability mu) {
        const Circuit c = CircuitAt(s, f, Scaled(mu, scale), copper);
        return FluxOf(s, Abs(DriveOf(c, InputImpedance(c, f, capacitorPf), s.input.power).nodeVoltage), f);
    };
    return Scaled(SolveIronPowderFlux(s.revision, f, flux).mu, scale);
}

TransformerCase CaseAt(const Setup& s, double f, double scale, double copper, double capacitorPf) {
    const TransformerInput& in = s.input;
    TransformerCase t;
    // The permeability comes first because the circuit, and through it every later figure, is
    // built from it.
    t.mu = MuAt(s, f, scale, copper, capacitorPf);
    const Circuit c = CircuitAt(s, f, t.mu, copper);
    t.magnetisingAdmittance = c.magnetising;
    t.inputImpedance = InputImpedance(c, f, capacitorPf);
    t.swr = SwrAgainst(t.inputImpedance, in.inputResistance);
    t.swrWithoutCapacitor = SwrAgainst(InputImpedance(c, f, 0), in.inputResistance);
    const Drive d = DriveOf(c, t.inputImpedance, in.power);
    t.nodeVoltage = Abs(d.nodeVoltage);
    t.flux = FluxOf(s, t.nodeVoltage, f);
    // Iron powder with a loss model takes its core loss from flux and volume. Otherwise the loss
    // is what the real part of the magnetising admittance absorbs, V²·G.
    if (s.revision.kind == MaterialKind::IronPowder && s.revision.loss)
        t.coreLoss = IronPowderCoreLoss(*s.revision.loss, in.core->ve, {t.flux, f});
    else
        t.coreLoss = t.nodeVoltage * t.nodeVoltage * c.magnetising.re;
    const double branchCurrent = Abs(d.branchCurrent);
    t.copperLoss = branchCurrent * branchCurrent * copper;
    t.loadPower = t.nodeVoltage * t.nodeVoltage / s.loadAtPrimary;
    t.efficiency = t.loadPower / in.power;
    // The logarithm needs a positive argument; at zero efficiency lossDb keeps its default. An
    // efficiency of 0.5 gives about 3.01 dB.
    if (t.efficiency > 0) t.lossDb = -10 * Log10(t.efficiency);
    t.coreShare = t.coreLoss / in.power;
    const double step = static_cast<double>(s.turns.total) / s.turns.primary;
    t.highVoltage = t.nodeVoltage * step;
    t.highVoltagePeak = std::numbers::sqrt2 * t.highVoltage;
    t.capacitorVoltage = Abs(d.inputVoltage);
    t.capacitorCurrent = t.capacitorVoltage * Omega(f) * capacitorPf * 1e-12;
    // Only the heating is averaged by the duty cycle; the losses, efficiency and voltages above
    // hold for the full power.
    t.heat = HeatOf(in.duty * (t.coreLoss + t.copperLoss),
                    {SurfaceOf(*in.core), in.core->ve, s.revision.densityGramPerCm3});
    return t;
}

// The largest SWR over the frequencies and where; none where one is not finite.
struct LargestSwr {
    std::optional<double> swr;
    double at = 0;
};

LargestSwr LargestOf(std::span<const std::optional<double>> swrs, std::span<const double> frequencies) {
    LargestSwr largest{0.0, 0};
    for (std::size_t i = 0; i < swrs.size(); ++i) {
        // One missing SWR makes the whole maximum undefined, and the frequency reported is then
        // the first one without a value.
        if (!swrs[i]) return {std::nullopt, frequencies[i]};
        // Strictly greater, so equal values keep the earlier frequency. The start value of 0 lies
        // below any SWR, which is at least 1.
        if (*swrs[i] > *largest.swr) largest = {swrs[i], frequencies[i]};
    }
    return largest;
}

// The capacitor in 0–1000 pF (1 pF steps) with the lowest largest SWR over
// the frequencies, on the nominal figures; ties go to the smaller one. The
// choice is that of trying every frequency for every capacitor, found in a
// fraction of the time:
// - every 10th capacitor is tried first, so that the best largest SWR so far
//   is close to the lowest from the start;
// - a capacitor is left as soon as one frequency's SWR shows that it cannot
//   win, and that frequency is tried first for the next one;
// - whether an SWR lies above the best so far is first seen from |Γ|², from
//   the input's admittance without a division or a root; only an SWR that
//   may lie within a millionth of it is computed as SwrAgainst computes it.
constexpr int kCoarseCapacitorStep = 10;

// Returns whole pF, or 0 if no capacitor has an SWR at every frequency.
double ChooseCapacitor(const Setup& s, std::span<const double> frequencies) {
    // Per frequency: ω and the branch's admittance, across which the capacitor sits.
    struct Across {
        double omega;
        ComplexNumber branchAdmittance;
    };
    std::vector<Across> across;
    across.reserve(frequencies.size());
    for (const double f : frequencies) {
        const double copper = CopperAtPrimary(s, f);
        // µ may be settled with 0 pF: a capacitor across the input adds only susceptance, so the
        // input voltage for a given power, √(P/Re Y), and with it the flux do not depend on it.
        const Circuit c = CircuitAt(s, f, MuAt(s, f, 1, copper, 0), copper);
        across.push_back({Omega(f), ComplexNumber{1, 0} / c.branch});
    }
    const double r = s.input.inputResistance;
    // The order in which frequencies are tried; it is kept from one capacitor to the next.
    std::vector<std::size_t> order(across.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;

    int best = 0;
    double bestSwr = 0;
    bool found = false;
    // |Γ|² above this (times |1 + R·Y|²) is an SWR surely above the best so far.
    double reflectionBound = 0;
    const auto tryCapacitor = [&](int pf) {
        double largest = 0;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const Across& a = across[order[k]];
            const ComplexNumber admittance = ComplexNumber{0, a.omega * pf * 1e-12} + a.branchAdmittance;
            // Moves the deciding frequency to the front and shifts those before it back by one:
            // with k = 2, 0 1 2 3 becomes 2 0 1 3. Callers must return at once, as the loop's
            // order has changed.
            const auto leaves = [&] {
                std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(k),
                            order.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            };
            if (found) {
                // Γ = (1 − R·Y)/(1 + R·Y).
                const ComplexNumber ry = r * admittance;
                const double below = (1 - ry.re) * (1 - ry.re) + ry.im * ry.im;
                const double above = (1 + ry.re) * (1 + ry.re) + ry.im * ry.im;
                // |Γ|² is below/above; multiplying the bound by above saves the division.
                if (below > reflectionBound * above) return leaves();
            }
            // As InputImpedance computes it, with 1/branch taken once.
            const std::optional<double> swr = SwrAgainst(ComplexNumber{1, 0} / admittance, r);
            if (!swr) return leaves();  // no SWR: not a choice
            largest = std::max(largest, *swr);
            // largest can only grow over the remaining frequencies, so a capacitor already behind,
            // or level but larger, cannot win any more.
            if (found && (largest > bestSwr || (largest == bestSwr && pf > best))) return leaves();
        }
        // The tie must compare pF values, since the trial order is not ascending: 10 pF is tried
        // before 7 pF, and 7 must still replace it at an equal SWR.
        if (!found || largest < bestSwr || (largest == bestSwr && pf < best)) {
            best = pf;
            bestSwr = largest;
            found = true;
            // Turns the best SWR back into |Γ|, e.g. 1.5 gives 0.2 and a bound just above 0.04.
            // The small absolute term keeps a margin when the best SWR is 1 and the relative one
            // vanishes.
            const double gamma = (bestSwr - 1) / (bestSwr + 1);
            reflectionBound = gamma * gamma * (1 + 1e-6) + 1e-12;
        }
    };
    const int most = static_cast<int>(kCapacitorMaxPf);
    for (int pf = 0; pf <= most; pf += kCoarseCapacitorStep) tryCapacitor(pf);
    for (int pf = 0; pf <= most; ++pf)
        if (pf % kCoarseCapacitorStep != 0) tryCapacitor(pf);
    return best;
}

Outcome Validate(const TransformerInput& in, std::span<const double> frequencies) {
    // Must come first: Design dereferences the core once validation has passed.
    if (in.core == nullptr) return Failure{"Kein Kern gewählt"};
    if (!Positive(in.inputResistance) || !Positive(in.power))
        return Failure{"Widerstand und Leistung müssen größer als 0 sein"};
    if (!Positive(in.duty) || in.duty > 1) return Failure{"Das Tastverhältnis muss über 0 und höchstens 1 sein"};
    if (!Positive(in.wireMm)) return Failure{"Der Drahtdurchmesser muss größer als 0 sein"};
    // The negated comparisons refuse NaN along with negative values; 0 is allowed for all three.
    if (!(in.leakageNh >= 0) || !(in.selfCapacitancePf >= 0) || (in.capacitorPf && !(*in.capacitorPf >= 0)))
        return Failure{"Streuinduktivität und Kapazitäten dürfen nicht negativ sein"};
    if (frequencies.empty()) return Failure{"Keine Frequenz gewählt"};
    for (const double f : frequencies)
        if (!Positive(f)) return Failure{"Jede Frequenz muss größer als 0 sein"};
    return Done{};
}

}  // namespace

Result<TransformerTurns> TurnsFor(int primaryTurns, double ratio) {
    if (!(ratio > 1) || !std::isfinite(ratio)) return Failure{"Das Übersetzungsverhältnis muss größer als 1 sein"};
    if (primaryTurns < 1) return Failure{"Die Primärwicklung braucht mindestens 1 Windung"};
    // Impedance goes with the square of the turns, hence the root. Rounding shifts the ratio: 3
    // turns at 10 give 9.49, so 9 turns and a real ratio of 9, which is what is returned.
    const double total = std::round(primaryTurns * std::sqrt(ratio));
    // Rounding can leave no step up: 1 turn at a ratio of 1.1 gives 1.05, so 1 turn, and is
    // refused. The upper limit also keeps the conversion to int in range.
    if (!(total > primaryTurns) || total > 1e6)
        return Failure{"Bei diesem Verhältnis hat die hohe Seite nicht mehr Windungen als die Primärwicklung"};
    const int n = static_cast<int>(total);
    const double step = static_cast<double>(n) / primaryTurns;
    return TransformerTurns{primaryTurns, n, step * step};
}

double CopperResistance(const CopperSection& section, double frequencyMhz) {
    const double lengthM = section.turns * section.turnLengthMm * 1e-3;
    const double d = section.wireMm * 1e-3;
    const double dc = kCopperResistivity * lengthM / (kPi * d * d / 4);
    const double skinDepthMm = kSkinDepthMm / std::sqrt(frequencyMhz);
    // Once the wire is thicker than four skin depths, the current is taken to fill only a ring of
    // one skin depth, whose area is 4δ/d of the full section. At 4 MHz δ is 0.033 mm, so a 0.5 mm
    // wire has about 3.8 times its DC resistance. Thinner wire keeps the DC value.
    return dc * std::max(1.0, section.wireMm / (4 * skinDepthMm));
}

namespace {

// How much of a design to work out: the choice of the primary's turns needs
// only each design's figures per frequency, not the high side's self-resonance.
enum class Extent { PerFrequency, Whole };

Result<TransformerDesign> Design(const TransformerInput& input, std::span<const double> frequenciesMhz, Extent extent) {
    if (const Outcome valid = Validate(input, frequenciesMhz); !valid) return valid.failure();
    const Result<TransformerTurns> turns = TurnsFor(input.primaryTurns, input.ratio);
    if (!turns) return turns.failure();
    const Result<const MaterialRevision*> chosen = ModelRevision(*input.core, input.revision);
    if (!chosen) return chosen.failure();
    const MaterialRevision& revision = **chosen;
    const ToroidCore& core = *input.core;

    const double step = static_cast<double>(turns->total) / turns->primary;
    const double outputResistance = input.inputResistance * input.ratio;
    // The load uses the requested ratio but the turns actually wound: 50 Ω at 10 with 3:9 turns is
    // 500/9, about 55.6 Ω at the primary. Capacitance moves the other way, so 2 pF on the high
    // side becomes 18 pF.
    const Setup setup{input,
                      revision,
                      *turns,
                      outputResistance / (step * step),
                      WireOf({core.od, core.id, core.height}, 1, input.wireMm).perTurn,
                      BaseInductance(turns->primary, core.ae, core.le),
                      input.selfCapacitancePf * step * step};

    TransformerDesign design;
    // Points at the caller's core, which must outlive the design.
    design.core = &core;
    design.revision = &revision;
    design.turns = *turns;
    design.wiring = input.wiring;
    design.loadAtPrimary = setup.loadAtPrimary;
    design.turnLengthMm = setup.turnLengthMm;
    design.selfCapacitanceAtPrimaryPf = setup.capacitanceAtPrimaryPf;
    design.tolerance = ToleranceOf(core);
    design.surfaceCm2 = SurfaceOf(core);
    // A given capacitor is used as it is, even 0. With none given and no leakage, the default
    // stays and capacitorChosen is not set.
    if (input.capacitorPf) {
        design.capacitorPf = *input.capacitorPf;
    } else if (input.leakageNh > 0) {
        design.capacitorPf = ChooseCapacitor(setup, frequenciesMhz);
        design.capacitorChosen = true;
    }

    // The high side's winding alone, with its C_s (iron powder without drive:
    // µ″ = 0), for the nominal and the weakest core.
    const double worstScale = 1 - design.tolerance;
    const double secondaryL0 = BaseInductance(turns->total, core.ae, core.le);
    const auto secondaryResonance = [&](double scale) {
        // The search is given the reactance, which passes through zero at self-resonance.
        return FindSelfResonance([&](double f) {
            const ComplexPermeability mu = revision.kind == MaterialKind::Ferrite
                                               ? FerritePermeabilityAt(revision.permeability, f)
                                               : ComplexPermeability{revision.muInitial, 0};
            return WithSelfCapacitance(MagnetisingImpedance(secondaryL0, Scaled(mu, scale), f), input.selfCapacitancePf,
                                       f)
                .im;
        });
    };
    if (extent == Extent::Whole && input.findSecondaryResonance) {
        design.secondaryResonanceMhz = secondaryResonance(1);
        design.secondaryResonanceWorstMhz = secondaryResonance(worstScale);
    }

    std::vector<std::optional<double>> withCapacitor;
    std::vector<std::optional<double>> without;
    for (const double f : frequenciesMhz) {
        TransformerPoint p;
        p.frequencyMhz = f;
        p.copperResistance = CopperAtPrimary(setup, f);
        p.nominal = CaseAt(setup, f, 1, p.copperResistance, design.capacitorPf);
        p.worst = CaseAt(setup, f, worstScale, p.copperResistance, design.capacitorPf);
        p.fluxGuideline = FluxGuidelineAt(FluxGuidePoints(), f);
        p.fluxAboveGuideline = p.nominal.flux > p.fluxGuideline;
        p.saturation = SaturationOf(revision);
        const auto judged = [&](const TransformerCase& c) {
            // Saturation and guideline aside, the limits come from the material and ambient; the
            // rest are this case's own figures. An efficiency below 0.5 means that more than half
            // of the power is lost.
            VerdictFigures v = LimitsOf(revision, input.ambient);
            v.cannotCarry = c.efficiency < 0.5;
            v.rise = c.heat.rise;
            v.flux = c.flux;
            v.swr = c.swr;
            v.fluxAboveGuideline = c.flux > p.fluxGuideline;
            return v;
        };
        const VerdictFigures nominal = judged(p.nominal);
        const VerdictFigures worst = judged(p.worst);
        p.verdict = JudgeFigures(nominal, worst);
        // Passing the same figures twice gives a verdict on one core alone, beside the combined
        // one above.
        p.nominalVerdict = JudgeFigures(nominal, nominal);
        p.worstVerdict = JudgeFigures(worst, worst);
        // Levels are ordered with the worse ones higher, so the maximum is the design's weakest
        // frequency.
        design.worstLevel = std::max(design.worstLevel, p.verdict.level);
        withCapacitor.push_back(p.nominal.swr);
        without.push_back(p.nominal.swrWithoutCapacitor);
        design.points.push_back(p);
    }
    const LargestSwr largest = LargestOf(withCapacitor, frequenciesMhz);
    design.largestSwr = largest.swr;
    design.largestSwrAt = largest.at;
    const LargestSwr largestWithout = LargestOf(without, frequenciesMhz);
    design.largestSwrWithout = largestWithout.swr;
    design.largestSwrWithoutAt = largestWithout.at;
    return design;
}

}  // namespace

Result<TransformerDesign> DesignTransformer(const TransformerInput& input, std::span<const double> frequenciesMhz) {
    return Design(input, frequenciesMhz, Extent::Whole);
}

Result<PrimaryChoice> ChoosePrimaryTurns(const TransformerInput& input, std::span<const double> frequenciesMhz) {
    std::optional<int> best;
    Level bestLevel = Level::Bad;
    std::vector<Level> levels;
    std::optional<Failure> firstFailure;
    // The input's own primaryTurns is overwritten in each copy and has no influence.
    for (int n = 1; n <= kMostPrimaryTurns; ++n) {
        TransformerInput each = input;
        each.primaryTurns = n;
        const Result<TransformerDesign> design = Design(each, frequenciesMhz, Extent::PerFrequency);
        if (!design) {
            if (!firstFailure) firstFailure = design.failure();
            // A failed design still gets an entry, so that levels[n − 1] belongs to n turns.
            levels.push_back(Level::Bad);
            continue;
        }
        levels.push_back(design->worstLevel);
        // The first design that works is taken even if it is Bad; after that only a strictly
        // better level replaces it, so ties go to fewer turns.
        if (!best || design->worstLevel < bestLevel) {
            best = n;
            bestLevel = design->worstLevel;
        }
    }
    if (!best) return *firstFailure;
    TransformerInput chosen = input;
    chosen.primaryTurns = *best;
    // The trials skipped the high side's self-resonance, so the winner is worked out once more in
    // full.
    Result<TransformerDesign> whole = Design(chosen, frequenciesMhz, Extent::Whole);
    if (!whole) return whole.failure();
    return PrimaryChoice{std::move(whole).value(), std::move(levels)};
}

}  // namespace orben
