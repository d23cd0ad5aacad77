// Test kind: unit
// The core model: the data README's worked examples to the digits they
// print, published figures in their own conventions, the verdict's
// boundaries, and absurd inputs.
#include "calc/core_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "printed_figures.hpp"

namespace orben {
namespace {

using test::ExpectAsPrinted;
using test::PrintedFigure;

// Throws instead of returning null, so a misspelt name ends the test with the name in the message
// and the callers can dereference the result at once.
const ToroidCore* Core(std::string_view name) {
    const ToroidCore* core = FindToroid(name);
    if (core == nullptr) throw std::runtime_error("no core " + std::string(name));
    return core;
}

// Unwraps the result for tests that expect the check to succeed; a refusal becomes an exception
// carrying the model's own message. Tests of refusals have to call CheckCore directly.
CoreCheck Checked(const CoreCheckInput& input, std::vector<double> frequencies) {
    const Result<CoreCheck> check = CheckCore(input, frequencies);
    if (!check) throw std::runtime_error(check.failure().message);
    return check.value();
}

// ---------------------------------------------------------------- the worked examples

// (a) FT240-43x2, 3 turns, 50 Ω, 1.81 MHz: 750 W key-down and 100 W SSB.
TEST(WorkedExample, TheCheckEveryStep) {
    // The load resistance and the duty are left at their defaults, and the printed figures depend
    // on those: 193.6 V is √(750 W · 50 Ω).
    CoreCheckInput input;
    input.core = Core("FT240-43x2");
    input.turns = 3;
    input.power = 750;
    const CoreCheck full = Checked(input, {1.81});
    // The same input is used again with only power and duty changed, so the impedances of both
    // checks agree and the figures differ from the voltage onwards.
    input.power = 100;
    input.duty = DutyOf(TransmitMode::Ssb);
    const CoreCheck ssb = Checked(input, {1.81});
    const CheckPoint& a = full.points[0];
    const CheckPoint& s = ssb.points[0];
    // Worked out here from the written-out 316 mm² and 145 mm, as the check does not return it: µ0
    // · 3² · 316e-6 / 0.145 gives 24.65 nH.
    const double l0 = BaseInductance(3, 316, 145);
    // The real part of this admittance links the voltage to the core loss: 193.6² V² times
    // 7.425e-4 S is the 27.84 W of step 7.
    const ComplexNumber yL = ComplexNumber{1, 0} / a.nominal.zL;

    // The expected figures are strings because their digits carry the precision: "100.0" asks for
    // more than "100" would. An optional figure that is absent turns into 0 and so misses its
    // printed value, which reports the row instead of reading an empty optional.
    const PrintedFigure figures[] = {
        {"1: µ′", a.nominal.mu.real, "911.4"},
        {"1: µ″", a.nominal.mu.imag, "179.6"},
        {"2: L0 nH", l0 * 1e9, "24.65"},
        {"2: ωL0", 2 * std::numbers::pi * 1.81e6 * l0, "0.2803"},
        {"2: R_L", a.nominal.zL.re, "50.33"},
        {"2: X_L", a.nominal.zL.im, "255.5"},
        {"2: L_s µH", a.nominal.inductance, "22.46"},
        {"3: C_s", full.capacitancePf, "1.5"},
        {"3: R_w", a.nominal.zw.re, "50.77"},
        {"3: X_w", a.nominal.zw.im, "256.5"},
        {"3: |Z|", a.nominal.impedance, "261.5"},
        {"3: self-resonance", full.selfResonanceMhz.value_or(0), "39.61"},
        {"3: self-resonance, worst case", full.selfResonanceWorstMhz.value_or(0), "44.85"},
        {"4: margin", a.nominal.margin, "5.23"},
        {"4: R_in", a.nominal.zIn.re, "46.68"},
        {"4: X_in", a.nominal.zIn.im, "8.443"},
        {"4: |Γ|", a.nominal.reflection, "0.0935"},
        {"4: SWR", a.nominal.swr.value_or(0), "1.206"},
        {"5: 750 W V", a.voltage, "193.6"},
        {"5: 750 W V peak", a.voltagePeak, "273.9"},
        {"5: 100 W V", s.voltage, "70.71"},
        {"5: 100 W V peak", s.voltagePeak, "100.0"},
        {"6: guideline", a.fluxGuideline, "121.6"},
        {"6: Bsat", a.saturation, "2500"},
        {"6: 750 W B", a.flux, "254.2"},
        {"6: 100 W B", s.flux, "92.81"},
        {"7: Re(1/Z_L)", yL.re, "7.425e-4"},
        {"7: 750 W P_core", a.nominal.coreLoss, "27.84"},
        {"7: 100 W P_core", s.nominal.coreLoss, "3.712"},
        {"8: share %", 100 * a.nominal.loss.share, "3.712"},
        {"8: share % at 100 W", 100 * s.nominal.loss.share, "3.712"},
        {"8: loss dB", a.nominal.loss.decibel.value_or(0), "0.1643"},
        {"9: µ′ worst", a.worst.mu.real, "729.1"},
        {"9: µ″ worst", a.worst.mu.imag, "143.7"},
        {"9: |Z| worst", a.worst.impedance, "209.0"},
        {"9: SWR worst", a.worst.swr.value_or(0), "1.263"},
        {"9: 750 W P_core worst", a.worst.coreLoss, "34.80"},
        {"9: share % worst", 100 * a.worst.loss.share, "4.640"},
        {"9: loss dB worst", a.worst.loss.decibel.value_or(0), "0.2064"},
        {"9: 100 W P_core worst", s.worst.coreLoss, "4.640"},
        {"10: surface", full.surfaceCm2, "115.6"},
        {"10: 750 W ΔT", a.nominal.heat.rise, "96.35"},
        {"10: 750 W ΔT worst", a.worst.heat.rise, "116.0"},
        {"10: 750 W core temperature worst", a.coreTemperatureWorst, "141.0"},
        {"10: 750 W τ", a.nominal.heat.tauMinutes.value_or(0), "12.62"},
        {"10: SSB ΔT", s.nominal.heat.rise, "4.706"},
        {"10: SSB ΔT worst", s.worst.heat.rise, "5.668"},
        {"10: SSB τ", s.nominal.heat.tauMinutes.value_or(0), "23.12"},
        {"12: one turn mm", full.wire.perTurn, "78.25"},
        {"12: winding mm", full.wire.perWinding, "334.8"},
        {"12: layer places", static_cast<double>(full.wire.layerPlaces), "108"},
        {"12: places needed", static_cast<double>(full.placesNeeded), "3"},
    };
    ExpectAsPrinted(figures);
    EXPECT_FALSE(a.marginLow);
    EXPECT_TRUE(a.fluxAboveGuideline);  // marked only: ferrite
    // At 254.2 G the flux is above the guideline of 121.6 G, yet the level stays Ok. The mark and
    // the level are separate outcomes, and both are pinned here.
    EXPECT_EQ(a.verdict.Of(Reason::Flux), Level::Ok);

    // 11: 750 W key-down is bad by Curie and heat, "heiß"; 100 W SSB "gut".
    EXPECT_EQ(a.verdict.level, Level::Bad);
    // Decided by the worst case: a rise of 116.0 K over an ambient of 25 °C makes 141.0 °C, past
    // the Curie point of 130 °C. The nominal 96.35 K gives about 121 °C, which is below it but
    // already more than the 60 K that heat allows.
    EXPECT_EQ(a.verdict.Of(Reason::Curie), Level::Bad);
    EXPECT_EQ(a.verdict.Of(Reason::Heat), Level::Bad);
    // The SWR is 1.206 nominal and 1.263 in the worst case, both within the 1.5 up to which a
    // match is Ok.
    EXPECT_EQ(a.verdict.Of(Reason::Match), Level::Ok);
    EXPECT_EQ(a.verdict.Of(Reason::Saturation), Level::Ok);
    EXPECT_EQ(a.verdict.word, VerdictWord::Heiss);
    // Only the worst case passes the Curie point.
    EXPECT_LT(a.coreTemperature, 130);
    EXPECT_EQ(s.verdict.level, Level::Ok);
    EXPECT_EQ(s.verdict.word, VerdictWord::Gut);
}

// Frequencies in MHz, in rising order. The points of a check are expected in the same number, and
// 5.3515 is looked for again as the place of the highest rise.
const std::vector<double> kBands = {1.81, 3.5, 5.3515, 7.0, 10.1, 14.0, 18.068, 21.0, 24.89, 28.0, 50.0};

TEST(WorkedExample, TheCheckOverTheElevenBands) {
    CoreCheckInput input;
    input.core = Core("FT240-43x2");
    input.turns = 3;
    input.power = 750;
    const CoreCheck full = Checked(input, kBands);
    ASSERT_EQ(full.points.size(), kBands.size());
    // Start values beyond any expected rise, so that the first point replaces both of them.
    double lowest = 1e9;
    double highest = 0;
    double highestAt = 0;
    for (const CheckPoint& p : full.points) {
        SCOPED_TRACE(p.frequencyMhz);
        EXPECT_EQ(p.verdict.word, VerdictWord::Heiss);
        EXPECT_EQ(p.verdict.Of(Reason::Curie), Level::Bad);
        EXPECT_EQ(p.verdict.Of(Reason::Heat), Level::Bad);
        // The worst-case rise is tracked because the verdict follows the worse of the two cases.
        // Even the lowest, about 112 K, is well above the 60 K limit, which is why each band must
        // come out hot.
        lowest = std::min(lowest, p.worst.heat.rise);
        if (p.worst.heat.rise > highest) {
            highest = p.worst.heat.rise;
            highestAt = p.frequencyMhz;
        }
    }
    // The range as the text gives it, to about a kelvin.
    EXPECT_NEAR(lowest, 112, 1);
    EXPECT_NEAR(highest, 172, 1);
    // Compared exactly: a check point has to carry the frequency it was asked for, unrounded.
    EXPECT_EQ(highestAt, 5.3515);

    // The average power drops from 750 W to 100 · 0.2 = 20 W, 37.5 times less. The rise goes with
    // the 0.833th power, so the highest one falls from about 172 K to 172 / 37.5^0.833, roughly
    // 8.4 K, just inside the bound below.
    input.power = 100;
    input.duty = DutyOf(TransmitMode::Ssb);
    // The loop binds to a data member of a temporary, which keeps the whole CoreCheck alive until
    // the loop ends. Going through a function that returns a reference would not, before C++23.
    for (const CheckPoint& p : Checked(input, kBands).points) {
        EXPECT_EQ(p.verdict.level, Level::Ok) << p.frequencyMhz;
        EXPECT_LE(p.worst.heat.rise, 8.45) << p.frequencyMhz;
    }
}

// (b) T200-2, 10 turns, 50 Ω, 100 W key-down, 1.81 MHz.
TEST(WorkedExample, IronPowderAndTheMatch) {
    // The power is not set, so the example rests on the default of 100 W: √(100 · 50) is the 70.71
    // V in the table.
    CoreCheckInput input;
    input.core = Core("T200-2");
    input.turns = 10;
    const CoreCheck check = Checked(input, {1.81});
    const CheckPoint& p = check.points[0];
    // The loss figures hang together: µ″ is µ′ · tan δ = 10 · 3.296e-3 = 0.03296, and Q is 1 / tan
    // δ, about 303. For Q a missing tangent is replaced by 1, not 0, which avoids a division by
    // zero and still misses the printed value.
    const PrintedFigure figures[] = {
        {"V", p.voltage, "70.71"},
        {"B", p.flux, "69.28"},
        {"guideline", p.fluxGuideline, "121.6"},
        {"loss density", p.lossDensity.value_or(0), "71.60"},
        {"P_core", p.nominal.coreLoss, "1.174"},
        {"share %", 100 * p.nominal.loss.share, "1.174"},
        {"loss dB", p.nominal.loss.decibel.value_or(0), "0.0513"},
        {"tan δ", p.lossTangent.value_or(0), "3.296e-3"},
        {"Q", 1 / p.lossTangent.value_or(1), "303"},
        {"µ′", p.nominal.mu.real, "10"},
        {"µ″", p.nominal.mu.imag, "0.03296"},
        {"R_L", p.nominal.zL.re, "0.04602"},
        {"X_L", p.nominal.zL.im, "13.96"},
        {"L_s", p.nominal.inductance, "1.228"},
        {"R_w", p.nominal.zw.re, "0.04604"},
        {"X_w", p.nominal.zw.im, "13.96"},
        {"|Z|", p.nominal.impedance, "13.96"},
        {"margin", p.nominal.margin, "0.279"},
        {"SWR", p.nominal.swr.value_or(0), "14.60"},
        {"R_in", p.nominal.zIn.re, "3.655"},
        {"X_in", p.nominal.zIn.im, "12.93"},
        {"|Z| worst", p.worst.impedance, "13.27"},
        {"SWR worst", p.worst.swr.value_or(0), "15.97"},
        {"ΔT", p.nominal.heat.rise, "11.76"},
        {"surface", check.surfaceCm2, "60.93"},
        {"τ", p.nominal.heat.tauMinutes.value_or(0), "13.68"},
    };
    ExpectAsPrinted(figures);
    // The flux of 69.28 G stays below 121.6 G, so nothing is marked, while the impedance of 13.96
    // Ω is just 0.279 of the 50 Ω load and the margin counts as low.
    EXPECT_FALSE(p.fluxAboveGuideline);
    EXPECT_TRUE(p.marginLow);
    // Iron powder's loss does not depend on µ: the worst case heats alike.
    EXPECT_EQ(p.worst.coreLoss, p.nominal.coreLoss);
    EXPECT_EQ(p.verdict.level, Level::Bad);
    // The SWR of 14.60 is far beyond 2.0, where a match becomes bad.
    EXPECT_EQ(p.verdict.Of(Reason::Match), Level::Bad);
    for (const Reason r : {Reason::Carry, Reason::Curie, Reason::Saturation, Reason::Heat, Reason::Flux})
        EXPECT_EQ(p.verdict.Of(r), Level::Ok) << ReasonName(r);
    // The match is the one reason at the verdict's level, so the word speaks of a bad winding and
    // not of a hot one.
    EXPECT_EQ(p.verdict.word, VerdictWord::Schlecht);
}

// (c) 11 turns on FT240-43, self-resonant at 13 MHz.
TEST(WorkedExample, SelfCapacitanceFromAMeasuredSelfResonance) {
    CoreCheckInput input;
    input.core = Core("FT240-43");
    input.turns = 11;
    // The capacitance is worked out backwards from the resonance: at 13 MHz it must cancel the
    // winding's reactance, so ωC = X / (R² + X²). With 4110 Ω and 3258 Ω that is 1.184e-4 S, or
    // 1.450 pF.
    input.capacitance = CapacitanceSource::FromResonance;
    input.resonanceMhz = 13;
    const CoreCheck measured = Checked(input, {13, 28});
    // The resonance of 13 MHz is still set in the input, but with the estimate as source it must
    // have no influence: the 1.5 pF put the resonance at 12.73 MHz.
    input.capacitance = CapacitanceSource::Estimate;
    const CoreCheck estimated = Checked(input, {28});
    // Both references point into `measured`, in the order of the frequencies passed in. The second
    // point lies above the resonance, which is why the reactance with capacitance is negative
    // there while that of the bare winding is still positive.
    const CaseFigures& at13 = measured.points[0].nominal;
    const CaseFigures& at28 = measured.points[1].nominal;
    const PrintedFigure figures[] = {
        {"R_L at 13 MHz", at13.zL.re, "4110"},
        {"X_L at 13 MHz", at13.zL.im, "3258"},
        {"C_s", measured.capacitancePf, "1.450"},
        {"µ′ at 28 MHz", at28.mu.real, "125.6"},
        {"µ″ at 28 MHz", at28.mu.imag, "209.8"},
        {"R_L at 28 MHz", at28.zL.re, "6117"},
        {"X_L at 28 MHz", at28.zL.im, "3660"},
        {"|Z_L| at 28 MHz", Abs(at28.zL), "7128"},
        {"R_w at 28 MHz", at28.zw.re, "2508"},
        {"X_w at 28 MHz", at28.zw.im, "-3814"},
        {"|Z| at 28 MHz", at28.impedance, "4564"},
        {"self-resonance found again", measured.selfResonanceMhz.value_or(0), "13.00"},
        {"self-resonance with 1.5 pF", estimated.selfResonanceMhz.value_or(0), "12.73"},
        {"|Z| at 28 MHz with 1.5 pF", estimated.points[0].nominal.impedance, "4415"},
    };
    ExpectAsPrinted(figures);
    // The result has to say where its capacitance came from, since the value alone does not show
    // it.
    EXPECT_EQ(measured.capacitanceSource, CapacitanceSource::FromResonance);
}

// ---------------------------------------------------------------- published figures

// Each in its source's convention; the tolerance covers the digits the
// source gives and the data it worked from.
TEST(PublishedFigures, TheModelAgreesWithTheirSources) {
    struct Case {
        const char* source;
        const char* figure;
        double computed;
        double published;
        double tolerance;  // relative
    };
    // Builds a fresh input for each figure, so no setting leaks from one published case into the
    // next. Power and load stay at their defaults.
    const auto at = [](std::string_view core, int turns, double f, std::string_view revision = "") {
        CoreCheckInput input;
        input.core = Core(core);
        input.turns = turns;
        input.revision = revision;
        return Checked(input, {f});
    };
    // The plain auto return type copies the figures out. Returning a reference would leave it
    // dangling, as the CoreCheck is a temporary that ends with this statement.
    const auto nominal = [&](std::string_view core, int turns, double f, std::string_view revision = "") {
        return at(core, turns, f, revision).points[0].nominal;
    };
    // Taken from the bare magnetising impedance zL, without the self-capacitance, and always with
    // the older data revision, because the published admittances are compared on that footing.
    const auto admittance = [&](std::string_view core, int turns, double f) {
        return ComplexNumber{1, 0} / nominal(core, turns, f, "FR-pre-2020").zL;
    };
    // Owen Duffy's toroid calculator notes: FT140-43, 10 turns, 21 MHz at a given µ.
    const ToroidCore& ft140 = *Core("FT140-43");
    // The loss part of µ is passed as a positive number: 140 − j180 becomes {140, 180}. It ends up
    // in the resistance, so R to X stands as 180 to 140, in line with the published 2627 and 2044
    // Ω.
    const ComplexNumber z140 = MagnetisingImpedance(BaseInductance(10, ft140.ae, ft140.le), {140, 180}, 21);
    // Two picofarads are enough to carry this winding past its resonance at 21 MHz, so the
    // expected reactance changes its sign.
    const ComplexNumber z140with2pF = WithSelfCapacitance(z140, 2, 21);
    CoreCheckInput srf;
    srf.core = Core("FT240-43");
    srf.turns = 11;
    srf.capacitance = CapacitanceSource::FromResonance;
    srf.resonanceMhz = 13;
    const CoreCheck choke = Checked(srf, {28});
    // Used twice: as a figure of its own and for the loss with a transformed load, 10 · log10(1 +
    // 0.00168 · 50) = 0.35 dB.
    const double gm4 = admittance("FT240-43", 4, 3.5).re;

    const Case cases[] = {
        {"Owen Duffy, Estimating the insertion VSWR", "T200-2, 10 turns, 160 m: insertion VSWR",
         nominal("T200-2", 10, 1.81).swr.value_or(0), 14.8, 0.03},
        // Duffy worked from the earlier 61 file (2.09 with it).
        {"Owen Duffy, Estimating the insertion VSWR", "FT240-61, 3 turns, 7 MHz: insertion VSWR",
         nominal("FT240-61", 3, 7).swr.value_or(0), 2.1, 0.05},
        {"Micrometals mix-2 coefficients", "T200-2, 10 turns, 1.81 MHz, 100 W: P_core W",
         nominal("T200-2", 10, 1.81).coreLoss, 1.174, 0.001},
        {"Owen Duffy ?p=22999", "FT240-43, 11 turns, self-resonant at 13 MHz: C_s pF", choke.capacitancePf, 1.45,
         0.01},
        {"Owen Duffy ?p=22999", "the same: |Z| at 28 MHz", choke.points[0].nominal.impedance, 4564, 0.15},
        {"Owen Duffy ?p=20623", "FT240-43, 4 turns, 3.5 MHz: G_m S", gm4, 0.00168, 0.02},
        {"Owen Duffy ?p=20623", "the same: loss dB, load transformed", 10 * std::log10(1 + gm4 * 50), 0.35, 0.03},
        {"Owen Duffy ?p=15040", "FT240-43, 3 turns, 3.6 MHz: G_m S", admittance("FT240-43", 3, 3.6).re, 0.00305,
         0.05},
        {"Owen Duffy ?p=15040", "the same: B_m S", -admittance("FT240-43", 3, 3.6).im, 0.0064, 0.05},
        {"Owen Duffy ?p=15040", "the same: insertion VSWR",
         nominal("FT240-43", 3, 3.6, "FR-pre-2020").swr.value_or(0), 1.39, 0.02},
        {"Owen Duffy ?p=6891", "FT240-43, 2 turns, 7 MHz: share lost, input matched",
         nominal("FT240-43", 2, 7, "FR-pre-2020").loss.share, 0.29, 0.05},
        {"Owen Duffy ?p=6891", "FT140-43, 2 turns, 7 MHz: share lost, input matched",
         nominal("FT140-43", 2, 7, "FR-pre-2020").loss.share, 0.36, 0.05},
        {"Owen Duffy, toroid calculator notes", "FT140-43, 10 turns, 21 MHz, µ 140 − j180: R", z140.re, 2627, 0.02},
        {"Owen Duffy, toroid calculator notes", "the same: X", z140.im, 2044, 0.02},
        {"Owen Duffy, toroid calculator notes", "the same with 2 pF: R", z140with2pF.re, 3792, 0.04},
        {"Owen Duffy, toroid calculator notes", "the same with 2 pF: X", z140with2pF.im, -1270, 0.04},
    };
    // The absolute value matters here, since one published reactance is negative and would
    // otherwise make the tolerance negative, which no result could meet.
    for (const Case& c : cases)
        EXPECT_NEAR(c.computed, c.published, c.tolerance * std::abs(c.published)) << c.source << ": " << c.figure;

    // The audit's two faults of the first check: neither winding is "gut".
    EXPECT_NE(at("T200-2", 10, 1.81).points[0].verdict.level, Level::Ok);
    // Asks merely that the level is not Ok: the SWR of this winding is around 2.1, close to the
    // border of 2.0 between Warn and Bad.
    EXPECT_NE(at("FT240-61", 3, 7).points[0].verdict.level, Level::Ok);
}

// ---------------------------------------------------------------- the verdict

TEST(Verdict, EveryThresholdOnBothSides) {
    struct Case {
        const char* what;
        VerdictFigures figures;
        Level level;
        Reason reason;  // the reason that decides, where the level is not ok
        VerdictWord word;
    };
    // Starts from figures at which each reason is Ok and changes what the case is about, so a
    // level above Ok can be traced to that change. The parameter is a plain function pointer, so
    // the lambdas passed in cannot capture anything.
    const auto with = [](void (*change)(VerdictFigures&)) {
        VerdictFigures f;
        f.rise = 10;
        f.curie = 130;
        f.flux = 100;
        f.saturation = 2500;
        f.swr = 1.1;
        change(f);
        return f;
    };
    // The borders do not all fall on the same side. A rise of exactly 30 or 60 K and an SWR of
    // exactly 1.5 or 2.0 still belong to the lower level, but reaching the Curie point or Bsat is
    // already Bad. The Curie cases use an ambient of 100 and a rise of at most 30, so 100 + 30 =
    // 130 sets off Curie while heat remains Ok.
    const Case cases[] = {
        {"all well", with([](VerdictFigures&) {}), Level::Ok, Reason::Heat, VerdictWord::Gut},
        {"ΔT 30 K", with([](VerdictFigures& f) { f.rise = 30; }), Level::Ok, Reason::Heat, VerdictWord::Gut},
        {"ΔT above 30 K", with([](VerdictFigures& f) { f.rise = 30 + 1e-9; }), Level::Warn, Reason::Heat, VerdictWord::Warm},
        {"ΔT 60 K", with([](VerdictFigures& f) { f.rise = 60; }), Level::Warn, Reason::Heat, VerdictWord::Warm},
        {"ΔT above 60 K", with([](VerdictFigures& f) { f.rise = 60 + 1e-9; }), Level::Bad, Reason::Heat, VerdictWord::Heiss},
        {"SWR 1.5", with([](VerdictFigures& f) { f.swr = 1.5; }), Level::Ok, Reason::Match, VerdictWord::Gut},
        {"SWR above 1.5", with([](VerdictFigures& f) { f.swr = 1.5 + 1e-9; }), Level::Warn, Reason::Match,
         VerdictWord::Knapp},
        {"SWR 2.0", with([](VerdictFigures& f) { f.swr = 2.0; }), Level::Warn, Reason::Match, VerdictWord::Knapp},
        {"SWR above 2.0", with([](VerdictFigures& f) { f.swr = 2.0 + 1e-9; }), Level::Bad, Reason::Match,
         VerdictWord::Schlecht},
        {"no finite SWR", with([](VerdictFigures& f) { f.swr.reset(); }), Level::Bad, Reason::Match, VerdictWord::Schlecht},
        {"a choke: no match judged", with([](VerdictFigures& f) { f.swr.reset(); f.matchJudged = false; }), Level::Ok,
         Reason::Match, VerdictWord::Gut},
        {"core just below Curie", with([](VerdictFigures& f) { f.ambient = 100; f.rise = 29.99; }), Level::Ok, Reason::Curie,
         VerdictWord::Gut},
        {"core at Curie", with([](VerdictFigures& f) { f.ambient = 100; f.rise = 30; }), Level::Bad, Reason::Curie,
         VerdictWord::Heiss},
        {"iron powder: no Curie point", with([](VerdictFigures& f) { f.ambient = 100; f.rise = 30; f.curie.reset(); }),
         Level::Ok, Reason::Curie, VerdictWord::Gut},
        {"B just below Bsat", with([](VerdictFigures& f) { f.flux = 2499.99; }), Level::Ok, Reason::Saturation,
         VerdictWord::Gut},
        {"B at Bsat", with([](VerdictFigures& f) { f.flux = 2500; }), Level::Bad, Reason::Saturation, VerdictWord::Schlecht},
        {"cannot carry", with([](VerdictFigures& f) { f.cannotCarry = true; }), Level::Bad, Reason::Carry, VerdictWord::Heiss},
        {"ferrite above the guideline: marked only", with([](VerdictFigures& f) { f.fluxAboveGuideline = true; }), Level::Ok,
         Reason::Flux, VerdictWord::Gut},
        {"iron powder above the guideline",
         with([](VerdictFigures& f) { f.fluxAboveGuideline = true; f.fluxLimited = true; f.curie.reset(); }), Level::Warn,
         Reason::Flux, VerdictWord::Knapp},
        {"iron powder at the guideline", with([](VerdictFigures& f) { f.fluxLimited = true; f.curie.reset(); }), Level::Ok,
         Reason::Flux, VerdictWord::Gut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same figures serve as nominal and worst case, which keeps the combining of the two
        // out of this test.
        const CoreVerdict v = JudgeFigures(c.figures, c.figures);
        EXPECT_EQ(v.level, c.level);
        EXPECT_EQ(v.Of(c.reason), c.level);
        EXPECT_EQ(v.word, c.word);
        // The remaining reasons must stay Ok, otherwise a case could reach the right level through
        // the wrong reason.
        for (const Reason r : kReasons)
            if (r != c.reason) {
                EXPECT_EQ(v.Of(r), Level::Ok) << ReasonName(r);
            }
    }
}

// The higher level of nominal and worst case counts for each reason, and
// the word follows the reasons that reach the verdict's level.
TEST(Verdict, NominalAndWorstCaseCombined) {
    // The SWR has to be set, because a missing one is judged as a bad match by default. The other
    // variants are copies of this one and differ in the rise, the SWR or both.
    VerdictFigures calm;
    calm.swr = 1.1;
    VerdictFigures warmAndMatched = calm;
    warmAndMatched.rise = 40;
    VerdictFigures hot = calm;
    hot.rise = 70;
    VerdictFigures mismatched = calm;
    mismatched.swr = 2.5;
    VerdictFigures warmMismatched = mismatched;
    warmMismatched.rise = 40;

    struct Case {
        const char* what;
        VerdictFigures nominal;
        VerdictFigures worst;
        Level level;
        Level heat;
        Level match;
        VerdictWord word;
    };
    // In the third case heat is Warn in both inputs and the match is Bad in the worst one, so the
    // level is Bad and heat, one step lower, has no say in the word. In the fourth both reasons
    // are Bad, each from a different input, and the word for heat wins.
    const Case cases[] = {
        {"worst case alone warm", calm, warmAndMatched, Level::Warn, Level::Warn, Level::Ok, VerdictWord::Warm},
        {"nominal warm, worst hot", warmAndMatched, hot, Level::Bad, Level::Bad, Level::Ok, VerdictWord::Heiss},
        {"warm, and a bad match in the worst case", warmAndMatched, warmMismatched, Level::Bad, Level::Warn,
         Level::Bad, VerdictWord::Schlecht},
        {"a bad match and a hot worst case", mismatched, hot, Level::Bad, Level::Bad, Level::Bad, VerdictWord::Heiss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order of the arguments is nominal, then worst case; the last case has its bad match
        // on the nominal side, so looking at the worst case alone would fail it.
        const CoreVerdict v = JudgeFigures(c.nominal, c.worst);
        EXPECT_EQ(v.level, c.level);
        EXPECT_EQ(v.Of(Reason::Heat), c.heat);
        EXPECT_EQ(v.Of(Reason::Match), c.match);
        EXPECT_EQ(v.word, c.word);
    }
}

// A winding far too small for its power: the loss passes P, no insertion
// loss comes out, ΔT still does, and the verdict says it cannot carry.
TEST(Verdict, AWindingThatCannotCarryThePower) {
    CoreCheckInput input;
    input.core = Core("FT37-43");
    input.turns = 1;
    input.power = 1000;
    // The point is copied out, and it has to be: operator[] returns a reference, which would not
    // keep the temporary CoreCheck alive past this line.
    const CheckPoint p = Checked(input, {1.0}).points[0];
    EXPECT_GE(p.nominal.coreLoss, input.power);
    // The decibels come from −10 · log10(1 − share), for example 0.1643 dB at 3.712 %. With a
    // share of 1 or more there is no such logarithm, so the figure is absent instead of infinite
    // or NaN.
    EXPECT_FALSE(p.nominal.loss.decibel);
    EXPECT_GT(p.nominal.loss.share, 1);
    // The rise is still worked out from the full calculated loss, so the figures show how far off
    // the winding is even though it cannot carry the power.
    EXPECT_GT(p.nominal.heat.rise, 0);
    EXPECT_EQ(p.verdict.Of(Reason::Carry), Level::Bad);
    EXPECT_EQ(p.verdict.word, VerdictWord::Heiss);
}

// ---------------------------------------------------------------- absurd and edge inputs

bool Finite(std::optional<double> x) { return !x || std::isfinite(*x); }

// Covers the figures of one case, nominal or worst. The members are listed by hand, so a new one
// in CaseFigures is not checked until it is added here.
void ExpectFinite(const CaseFigures& c) {
    for (const double x : {c.mu.real, c.mu.imag, c.zL.re, c.zL.im, c.zw.re, c.zw.im, c.impedance, c.inductance,
                           c.margin, c.zIn.re, c.zIn.im, c.reflection, c.coreLoss, c.loss.share, c.heat.rise})
        EXPECT_TRUE(std::isfinite(x)) << x;
    // An absent optional counts as finite: having no figure is a legitimate answer, an infinity or
    // a NaN is not.
    EXPECT_TRUE(Finite(c.swr) && Finite(c.loss.decibel) && Finite(c.heat.tauMinutes) && Finite(c.riseAfterMinutes));
}

TEST(CoreCheck, AbsurdAndEdgeInputsGiveFiniteFigures) {
    struct Case {
        const char* core;
        int turns;
        double resistance;
        double power;
    };
    // The cases pair extremes: 1 to 1000 turns, 1 Ω to 100 kΩ and 0.1 W to 100 kW, on small and
    // large rings, mixed so that very low and very high impedances meet very different loads.
    const Case cases[] = {
        {"FT240-43x2", 1, 1, 100000},   {"FT240-43x2", 1000, 100000, 0.1}, {"FT15-43", 1, 100000, 100000},
        {"T12-2", 1, 100000, 100000},   {"T400A-2", 1000, 1, 0.1},         {"FT240-77", 3, 50, 100},
        {"FT240-61", 2, 50, 1500},      {"FT400-31x2", 1000, 100000, 100000},
    };
    // Reaches from far below the first row of some tables, as the 61 file starts at 1 MHz, up to
    // 1000 MHz, with one frequency just short of that end.
    const std::vector<double> frequencies = {0.01, 0.1, 1.0, 7.0, 60.0, 999.999, 1000};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.core) + " " + std::to_string(c.turns));
        CoreCheckInput input;
        input.core = Core(c.core);
        input.turns = c.turns;
        input.resistance = c.resistance;
        input.power = c.power;
        input.minutes = 10;
        input.highSideResistance = 100000;
        // Much thicker than the hole of a ring as small as FT15-43, so the circumference left for
        // the wire is negative. The number of places must then be 0 and not below it.
        input.wireMm = 10;
        const CoreCheck check = Checked(input, frequencies);
        EXPECT_TRUE(Finite(check.selfResonanceMhz) && Finite(check.selfResonanceWorstMhz));
        EXPECT_GE(check.wire.layerPlaces, 0);
        for (const CheckPoint& p : check.points) {
            // Nested inside the trace of core and turns, so a failure names the winding as well as
            // the frequency.
            SCOPED_TRACE(p.frequencyMhz);
            ExpectFinite(p.nominal);
            ExpectFinite(p.worst);
            for (const double x : {p.voltage, p.flux, p.fluxGuideline, p.coreTemperature, p.coreTemperatureWorst})
                EXPECT_TRUE(std::isfinite(x)) << x;
            EXPECT_TRUE(Finite(p.lossDensity) && Finite(p.lossTangent) && Finite(p.highVoltage));
        }
    }
}

TEST(CoreCheck, RefusesWhatItCannotCheck) {
    struct Case {
        const char* what;
        CoreCheckInput input;
        const char* message;
    };
    // Starts from an input that the check accepts and spoils one thing, so the refusal can be put
    // down to that change.
    const auto with = [](void (*change)(CoreCheckInput&)) {
        CoreCheckInput input;
        input.core = Core("FT240-43");
        change(input);
        return input;
    };
    // FT-240-43 and FT240-43 are different entries of the catalogue: the one with the extra hyphen
    // has no permeability table and is refused, the other is the valid starting point of these
    // cases.
    const Case cases[] = {
        {"Amidon's 43 has no permeability table", with([](CoreCheckInput& i) { i.core = Core("FT-240-43"); }),
         "keine Permeabilitätstabelle"},
        {"a revision of another material", with([](CoreCheckInput& i) { i.revision = "FR-2022"; }), "gehört zu Material 61"},
        // Mix 77 has its own resonance below 9 MHz: no C_s from a self-resonance above it.
        {"a self-resonance above the material's own",
         with([](CoreCheckInput& i) { i.core = Core("FT240-77"); i.capacitance = CapacitanceSource::FromResonance,
                            i.resonanceMhz = 9; }),
         "keine Wicklungskapazität"},
        {"no core", with([](CoreCheckInput& i) { i.core = nullptr; }), "Kein Kern"},
        {"no turns", with([](CoreCheckInput& i) { i.turns = 0; }), "Windungszahl"},
        {"no power", with([](CoreCheckInput& i) { i.power = 0; }), "Leistung"},
        {"a duty above 1", with([](CoreCheckInput& i) { i.duty = 1.5; }), "Tastverhältnis"},
        {"a negative capacitance",
         with([](CoreCheckInput& i) { i.capacitance = CapacitanceSource::Given; i.capacitancePf = -1; }), "Wicklungskapazität"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // CheckCore is called directly because Checked would turn the expected refusal into an
        // exception.
        const Result<CoreCheck> check = CheckCore(c.input, std::vector<double>{7.0});
        ASSERT_FALSE(check.ok());
        // Looks for a fragment, so the rest of the message can be reworded while the part that
        // names the cause is kept.
        EXPECT_NE(check.failure().message.find(c.message), std::string::npos) << check.failure().message;
    }
    // The input itself is left valid; it is the frequency of 0 that must be refused.
    EXPECT_FALSE(CheckCore(with([](CoreCheckInput&) {}), std::vector<double>{0.0}).ok());
}

// ---------------------------------------------------------------- the pieces

TEST(DutyFactor, ModesAndTypedDuties) {
    const std::pair<TransmitMode, double> modes[] = {
        {TransmitMode::Key, 1},    {TransmitMode::Ssb, 0.2}, {TransmitMode::Cw, 0.4}, {TransmitMode::Ft8, 0.42},
        {TransmitMode::Ft4, 0.34}, {TransmitMode::Rtty, 1},  {TransmitMode::Am, 1},   {TransmitMode::Fm, 1},
    };
    for (const auto& [mode, duty] : modes) EXPECT_EQ(DutyOf(mode), duty);
    // Values up to 1 are taken as a factor and values above 1 up to 100 as a percentage: 1 means
    // full duty and not one percent, while 1.5 means 0.015. Zero, negative numbers, anything above
    // 100 and NaN give no duty.
    const std::pair<double, std::optional<double>> typed[] = {
        {0.5, 0.5}, {1, 1}, {1.5, 0.015}, {42, 0.42}, {100, 1}, {0, std::nullopt}, {-0.2, std::nullopt},
        {100.5, std::nullopt}, {std::nan(""), std::nullopt},
    };
    for (const auto& [value, duty] : typed) EXPECT_EQ(DutyFromTyped(value), duty) << value;
}

TEST(Permeability, TableEndsAndTheIronPowderLoss) {
    const auto table = [](std::string_view core) { return FindToroid(core)->revision->permeability; };
    // The newer 61 file starts at 1 MHz: below it, its first row stands.
    const ComplexPermeability low61 = FerritePermeabilityAt(table("FT240-61"), 0.1);
    EXPECT_NEAR(low61.real, 123.6, 0.05);
    EXPECT_NEAR(low61.imag, 0.50, 0.005);
    // Beyond the last row its values are held, not extrapolated, so the comparison can be exact.
    const ComplexPermeability high43 = FerritePermeabilityAt(table("FT240-43"), 5000);
    EXPECT_EQ(high43.real, table("FT240-43").back().muReal);
    // With an empty table there is no row to hold, and the answer is a permeability of 0.
    EXPECT_TRUE(FerritePermeabilityAt({}, 7).real == 0);

    // No drive, no loss.
    const MaterialRevision& mix2 = *FindToroid("T200-2")->revision;
    // A flux of zero is an edge of its own and must give exactly 0, not a NaN or a small
    // remainder.
    EXPECT_EQ(IronPowderPermeabilityAt(mix2, {0, 7}).imag, 0);
    EXPECT_EQ(IronPowderLossDensity(*mix2.loss, {0, 7}), 0);
}

// A choke's current depends on its impedance: the flux settles by repetition.
TEST(Permeability, TheFluxSettlesWhereItDependsOnTheLoss) {
    const ToroidCore& core = *FindToroid("T200-2");
    const double f = 7;
    const double current = 1;  // A through 10 turns
    // Closes the circle that has to be solved: µ gives the impedance, the fixed current through it
    // gives the voltage, and the voltage gives the flux, on which the loss part of µ depends in
    // turn.
    const auto flux = [&](ComplexPermeability mu) {
        const ComplexNumber z = MagnetisingImpedance(BaseInductance(10, core.ae, core.le), mu, f);
        return PeakFlux({current * Abs(z), 10, core.ae, f});
    };
    const FluxFixedPoint point = SolveIronPowderFlux(*core.revision, f, flux);
    EXPECT_TRUE(point.converged);
    // More than one round shows that the flux did move with µ; a first guess that was simply
    // accepted would fail here.
    EXPECT_GT(point.rounds, 1);
    // The test of a fixed point: putting the µ found back into the function must return the same
    // flux, to one part in a million.
    EXPECT_NEAR(point.fluxGauss, flux(point.mu), 1e-6 * point.fluxGauss);
    EXPECT_GT(point.mu.imag, 0);
}

TEST(SelfResonance, TheLowestChangeFromPositiveToNegative) {
    struct Case {
        const char* what;
        double (*reactance)(double);
        std::optional<double> resonance;
    };
    // In the second case the product is negative below 5, positive up to 50, negative up to 400
    // and positive again. The changes at 5 and 400 go upwards and do not count, which leaves 50.
    // In the last case the reactance drops to exactly 0 at 1000, and that end still counts as
    // found.
    const Case cases[] = {
        {"one change", [](double f) { return 1 / f - 1 / 20.0; }, 20.0},
        {"the lowest of two", [](double f) { return (f - 5) * (f - 50) * (f - 400); }, 50.0},
        {"negative to positive only", [](double f) { return f - 20; }, std::nullopt},
        {"never", [](double) { return 1.0; }, std::nullopt},
        {"at the top end", [](double f) { return f < 1000 ? 1.0 : 0.0; }, 1000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> found = FindSelfResonance(c.reactance);
        // Must hold before the comparison, which reads both optionals once a resonance was found.
        ASSERT_EQ(found.has_value(), c.resonance.has_value());
        if (found) {
            EXPECT_NEAR(*found, *c.resonance, 1e-6 * *c.resonance);
        }
    }
}

TEST(Match, SwrOfAnImpedanceAgainstR) {
    struct Case {
        ComplexNumber z;
        std::optional<double> swr;
    };
    // For 50 + j50 Ω against 50 Ω, |Γ| is 0.4472 and the SWR 1.4472 / 0.5528 = 2.618. Without a
    // positive resistance there is no finite SWR. Near the short, 1 − |Γ| is about 4e-14, so few
    // steps of a double that the textbook quotient would miss the tolerance of 1e-6.
    const Case cases[] = {
        {{50, 0}, 1.0},          {{100, 0}, 2.0},          {{25, 0}, 2.0},        {{50, 50}, 2.618034},
        {{0, 0}, std::nullopt},  {{0, 75}, std::nullopt},  {{-10, 5}, std::nullopt},
        {{1e-12, 0}, 5e13},  // near a short, still finite
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.z.re) + " + j" + std::to_string(c.z.im));
        const std::optional<double> swr = SwrAgainst(c.z, 50);
        ASSERT_EQ(swr.has_value(), c.swr.has_value());
        if (swr) {
            EXPECT_NEAR(*swr, *c.swr, 1e-6 * *c.swr);
        }
    }
    // A winding across the port: a short leaves nothing, an open the port.
    EXPECT_TRUE(IsZero(AcrossPort({}, 50)));
    // The open stands for an impedance so large that in parallel it leaves the 50 Ω practically
    // untouched. The last line puts a capacitance across a short, which must stay a short and not
    // become a division by zero.
    EXPECT_NEAR(AcrossPort({kOpenImpedance, 0}, 50).re, 50, 1e-9);
    EXPECT_TRUE(IsZero(WithSelfCapacitance({}, 1.5, 7)));
}

// The same µ through a stack of equal pieces is one piece of their area.
TEST(Stack, ImpedanceOfDifferentCoresAdds) {
    // Each piece is given as area, path length and µ. Two of 158 mm² in series act like one of 316
    // mm², as the impedance is proportional to the area.
    const StackPiece same[] = {{158, 145, {400, 400}}, {158, 145, {400, 400}}};
    const ComplexNumber two = StackImpedance(same, 5, 7);
    const ComplexNumber one = MagnetisingImpedance(BaseInductance(5, 316, 145), {400, 400}, 7);
    EXPECT_NEAR(two.re, one.re, 1e-9 * one.re);
    EXPECT_NEAR(two.im, one.im, 1e-9 * one.im);
    const StackPiece mixed[] = {{158, 145, {400, 400}}, {158, 145, {120, 2}}};
    const ComplexNumber sum = StackImpedance(mixed, 5, 7);
    const ComplexNumber second = MagnetisingImpedance(BaseInductance(5, 158, 145), {120, 2}, 7);
    // Half of `one` is a single 158 mm² piece at the first µ, so the mixed stack must come to that
    // half plus the second piece.
    EXPECT_NEAR(sum.im, one.im / 2 + second.im, 1e-9 * sum.im);
}

TEST(Heat, RiseTimeConstantAndRiseAfterMinutes) {
    // Surface in cm², volume in mm³ and density in g/cm³. Ten watts over 100 cm² are 100 mW/cm²,
    // and 100^0.833 gives a rise of about 46.3 K.
    const HeatSink sink{100, 20000, 4.8};
    const Heat heat = HeatOf(10, sink);
    EXPECT_NEAR(heat.rise, std::pow(100.0, 0.833), 1e-9);
    ASSERT_TRUE(heat.tauMinutes);
    // The heat stored at the full rise, divided by the power: 4.8 · 20 cm³ · 46.3 K / 10 W is
    // about 445 s, or 7.4 minutes. The 20 is the volume converted from mm³.
    EXPECT_NEAR(*heat.tauMinutes, 4.8 * 20 * heat.rise / 10 / 60, 1e-9);
    EXPECT_EQ(RiseAfter(heat, 0), 0.0);
    EXPECT_NEAR(RiseAfter(heat, *heat.tauMinutes).value(), heat.rise * (1 - std::exp(-1.0)), 1e-9);
    EXPECT_NEAR(RiseAfter(heat, 1e6).value(), heat.rise, 1e-9);
    // Nothing dissipated: no rise and no τ; no density: no τ, no rise after T.
    const Heat none = HeatOf(0, sink);
    EXPECT_EQ(none.rise, 0);
    EXPECT_FALSE(none.tauMinutes);
    // No power and no density both leave τ empty, but they are told apart: without power the rise
    // after any time is known to be 0, without density it is unknown.
    EXPECT_EQ(RiseAfter(none, 5), 0.0);
    EXPECT_FALSE(RiseAfter(HeatOf(10, {100, 20000, std::nullopt}), 5));
}

TEST(Wire, LengthAndLayerPlaces) {
    struct Case {
        RingSize ring;
        int turns;
        double wire;
        double perTurn;
        double perWinding;
        int places;
    };
    // A turn takes the ring's width, twice its height and two wire diameters: 25.45 + 50.8 + 2 =
    // 78.25 mm. A winding adds 100 mm to its turns. The places are counted on the circle of the
    // wire's centre inside the hole, rounded down: π · (4.75 − 0.5) / 0.5 = 26.7 gives 26.
    const Case cases[] = {
        {{61, 35.55, 25.4}, 3, 1.0, 78.25, 334.75, 108},
        {{61, 35.55, 12.7}, 11, 1.0, 52.85, 681.35, 108},
        {{9.5, 4.75, 3.3}, 10, 0.5, 12.35, 223.5, 26},
        {{9.5, 4.75, 3.3}, 1, 5.0, 21.35, 121.35, 0},  // thicker than the hole
    };
    for (const Case& c : cases) {
        const WireLength w = WireOf(c.ring, c.turns, c.wire);
        EXPECT_NEAR(w.perTurn, c.perTurn, 1e-9);
        EXPECT_NEAR(w.perWinding, c.perWinding, 1e-9);
        EXPECT_EQ(w.layerPlaces, c.places);
    }
    // Each of the wires wound together takes a place of its own in each turn, so 12 turns with 2
    // wires need 24.
    EXPECT_EQ(PlacesNeeded(12, 2), 24);
}

}  // namespace
}  // namespace orben
