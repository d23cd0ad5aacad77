/*
 * Fills the design records from the inputs and leaves the arithmetic to the functions of
 * calc/formulas.hpp. The transformer designs size their windings through DesignWinding at the
 * lowest frequency, the hardest case because an inductance's reactance falls with frequency. The
 * functions share no state. Nothing is range-checked here: resistances, frequencies and al must
 * arrive positive, since they end up as divisors or under roots.
 */
#include "calc/designs.hpp"

#include "calc/formulas.hpp"

namespace orben {

namespace {

// a × b in extended precision, stored once as a double.
double Product(double a, double b) {
    // Where long double is no wider than double this equals a plain a * b, so last digits can
    // differ between platforms.
    return static_cast<double>(static_cast<long double>(a) * static_cast<long double>(b));
}

}  // namespace

AutotransformerDesign DesignUnunChosenRatio(const UnunChosenRatioInput& input) {
    const double rin = input.inputOhm;
    const double rout = input.outputOhm;
    const double fmin = input.lowestFrequencyMegahertz;
    const double al = input.alNanohenry;
    AutotransformerDesign d{};
    d.rin = rin;
    d.rout = rout;
    d.al = al;
    d.fmin = fmin;
    d.ratio = ImpedanceRatio(rin, rout);
    const WindingFigures coupling = DesignWinding(rin, {.lowestFrequencyMhz = fmin, .al = al});
    const WindingFigures main = DesignWinding(rout, {.lowestFrequencyMhz = fmin, .al = al});
    d.xk = coupling.reactance;
    d.xh = main.reactance;
    d.lk = coupling.inductance;
    d.lh = main.inductance;
    d.nk = coupling.turns;
    // The main turns follow from the already rounded tap, and main.turns stays unused, because the
    // two windings must fit each other. A tap of 3 at ratio 9 gives 9; at ratio 6 it gives 7.35,
    // wound as 7, so the turns really transform by about 5.4.
    d.nh = WholeWindingTurns(d.nk, d.ratio);
    d.uinPeak = RfPeakVoltage(rin);
    d.uoutPeak = RfPeakVoltage(rout);
    d.iinRms = RfRmsCurrent(rin);
    d.ioutRms = RfRmsCurrent(rout);
    return d;
}

StandardRatioDesign DesignStandardRatios(const StandardRatiosInput& input) {
    const double rin = input.inputOhm;
    const double fmin = input.lowestFrequencyMegahertz;
    const double al = input.alNanohenry;
    StandardRatioDesign d{};
    d.rin = rin;
    d.al = al;
    d.fmin = fmin;
    for (std::size_t i = 0; i < kStandardOutputResistances.size(); ++i) {
        d.r2 = kStandardOutputResistances[i];
        // Depends only on rin, fmin and al, so the coupling side comes out the same in each row
        // and only the main side changes.
        const WindingFigures coupling = DesignWinding(rin, {.lowestFrequencyMhz = fmin, .al = al});
        const WindingFigures main = DesignWinding(d.r2, {.lowestFrequencyMhz = fmin, .al = al});
        d.xk = coupling.reactance;
        d.xh = main.reactance;
        d.lk = coupling.inductance;
        d.lh = main.inductance;
        const double ratio = ImpedanceRatio(rin, d.r2);
        d.turns[i] = {coupling.turns, static_cast<double>(WholeWindingTurns(coupling.turns, ratio))};
    }
    return d;
}

TransmissionLineDesign DesignTransmissionLine(const TransmissionLineInput& input) {
    const double rin = input.inputOhm;
    const double rout = input.outputOhm;
    const double fmin = input.lowestFrequencyMegahertz;
    const double al = input.alNanohenry;
    TransmissionLineDesign d{};
    d.rin = rin;
    d.rout = rout;
    d.al = al;
    d.fmin = fmin;
    d.ratio = ImpedanceRatio(rin, rout);
    const WindingFigures first = DesignWinding(rin, {.lowestFrequencyMhz = fmin, .al = al});
    d.x1 = first.reactance;
    d.l1 = first.inductance;
    d.turns = first.turns;
    // x1 is proportional to rin and ratio is rout / rin, so but for rounding this is the reactance
    // WindingReactance gives for rout.
    d.totalReactance = Product(d.x1, d.ratio);
    d.totalInductance = Product(d.ratio, d.l1);
    d.uinPeak = RfPeakVoltage(rin);
    d.uoutPeak = RfPeakVoltage(rout);
    d.iinRms = RfRmsCurrent(rin);
    d.ioutRms = RfRmsCurrent(rout);
    // WindingFold answers for any ratio, even 100, which gets 4, so read the fold together with
    // makeable.
    d.fold = WindingFold(d.ratio);
    d.makeable = LineWindingMakes(d.ratio);
    return d;
}

ToroidDesign DesignToroid(const ToroidInput& input) {
    // Without the floor of one turn that the transformer windings have: an inductance calling for
    // half a turn or less gives 0.
    const double turns = TurnsForInductance(input.inductanceMicrohenry, input.alNanohenry);
    return {.inductance = input.inductanceMicrohenry, .al = input.alNanohenry, .turns = turns};
}

ReactanceConversion ConvertReactanceToInductance(const ReactanceToInductanceInput& input) {
    return {.reactance = input.reactanceOhm,
            .frequency = input.frequencyMegahertz,
            .inductance = InductanceForReactance(input.frequencyMegahertz, input.reactanceOhm)};
}

InductanceConversion ConvertInductanceToReactance(const InductanceToReactanceInput& input) {
    return {.inductance = input.inductanceMicrohenry,
            .frequency = input.frequencyMegahertz,
            .reactance = InductiveReactance(input.frequencyMegahertz, input.inductanceMicrohenry)};
}

BandTable InductanceBandTable(double reactance) {
    BandTable table{reactance, {}};
    for (std::size_t i = 0; i < kClassicBands.size(); ++i)
        table.results[i] = InductanceForReactance(kClassicBands[i].frequency, reactance);
    return table;
}

BandTable ReactanceBandTable(double inductance) {
    BandTable table{inductance, {}};
    for (std::size_t i = 0; i < kClassicBands.size(); ++i)
        table.results[i] = InductiveReactance(kClassicBands[i].frequency, inductance);
    return table;
}

}  // namespace orben
