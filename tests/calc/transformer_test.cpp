// Test kind: unit
// The high-ratio transformer: the data README's 1:49 example to the digits
// it prints, the turns, the copper of both wirings, the power balance and
// the choice of the primary's turns.
#include "calc/transformer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "printed_figures.hpp"

namespace orben {
namespace {

using test::ExpectAsPrinted;
using test::PrintedFigure;

// At() looks points up by exact equality, so a band a test asks for has to appear here with the
// same double value. 3.5, 7.0, 14.0 and 28.0 are exactly representable and match whether written
// here or in the call.
const std::vector<double> kNineBands = {3.5, 5.3515, 7.0, 10.1, 14.0, 18.068, 21.0, 24.89, 28.0};

// (d): FT240-43, N_p = 3, 100 W FT8, 50 Ω, leakage 190 nH, 1 mm wire.
TransformerInput Example() {
    // The power, load, wire and wiring are not set here and come from the defaults of
    // TransformerInput, so changing a default moves the printed figures below. capacitorPf also
    // stays as it is by default, which leaves the choice of the capacitor to the design.
    TransformerInput input;
    input.core = FindToroid("FT240-43");
    input.primaryTurns = 3;
    input.ratio = 49;
    input.duty = DutyOf(TransmitMode::Ft8);
    input.leakageNh = 190;
    return input;
}

// Returns a reference into d.points, so d must outlive it; a temporary design would leave it
// dangling. A frequency that was not calculated throws, which ends the test instead of comparing
// the wrong band.
const TransformerPoint& At(const TransformerDesign& d, double f) {
    for (const TransformerPoint& p : d.points)
        if (p.frequencyMhz == f) return p;
    throw std::runtime_error("no point at " + std::to_string(f));
}

TEST(TransformerExample, TheAutotransformerOneTo49) {
    const Result<TransformerDesign> result = DesignTransformer(Example(), kNineBands);
    ASSERT_TRUE(result.ok()) << result.failure().message;
    // The reference points into result, and f35 to f28 point into d, so result has to stay alive
    // and unchanged to the end of the test.
    const TransformerDesign& d = *result;
    const TransformerPoint& f35 = At(d, 3.5);
    const TransformerPoint& f7 = At(d, 7.0);
    const TransformerPoint& f14 = At(d, 14.0);
    const TransformerPoint& f28 = At(d, 28.0);
    // The expected value is text because its digits are the precision claimed. The rows hang
    // together: at 3.5 MHz 10.36 W of core and 0.048 W of copper loss leave 89.59 of 100 W, which
    // is 0.477 dB; across 2450 Ω that is 468.5 V, times √2 the peak of 662.6 V. The copper
    // resistance grows by √8 from 3.5 to 28 MHz, 0.0211 to 0.0597. The value_or(0) turns a missing
    // result into a 0 that cannot match its figure.
    const PrintedFigure figures[] = {
        {"N_t", static_cast<double>(d.turns.total), "21"},
        {"achieved ratio", d.turns.achievedRatio, "49.00"},
        {"R_L", d.loadAtPrimary, "50"},
        {"one turn", d.turnLengthMm, "52.85"},
        {"R_cu 3.5 MHz", f35.copperResistance, "0.0211"},
        {"R_cu 28 MHz", f28.copperResistance, "0.0597"},
        {"capacitor", d.capacitorPf, "54"},
        {"largest SWR", d.largestSwr.value_or(0), "1.224"},
        {"largest SWR at", d.largestSwrAt, "28"},
        {"largest SWR without", d.largestSwrWithout.value_or(0), "1.603"},
        {"largest SWR without at", d.largestSwrWithoutAt, "28"},
        {"secondary self-resonance", d.secondaryResonanceMhz.value_or(0), "5.748"},

        {"3.5: G_m", f35.nominal.magnetisingAdmittance.re, "0.00231"},
        {"3.5: B_m", f35.nominal.magnetisingAdmittance.im, "-0.00387"},
        {"3.5: SWR without", f35.nominal.swrWithoutCapacitor.value_or(0), "1.245"},
        {"3.5: SWR", f35.nominal.swr.value_or(0), "1.182"},
        {"3.5: P_core", f35.nominal.coreLoss, "10.36"},
        {"3.5: P_cu", f35.nominal.copperLoss, "0.048"},
        {"3.5: η %", 100 * f35.nominal.efficiency, "89.59"},
        {"3.5: loss dB", f35.nominal.lossDb.value_or(0), "0.477"},
        {"3.5: V_hi", f35.nominal.highVoltage, "468.5"},
        {"3.5: V_hi peak", f35.nominal.highVoltagePeak, "662.6"},
        {"3.5: capacitor V", f35.nominal.capacitorVoltage, "67.9"},
        {"3.5: capacitor A", f35.nominal.capacitorCurrent, "0.081"},
        {"3.5: ΔT", f35.nominal.heat.rise, "28.9"},
        {"3.5: ΔT worst", f35.worst.heat.rise, "34.0"},

        {"7: G_m", f7.nominal.magnetisingAdmittance.re, "0.00231"},
        {"7: B_m", f7.nominal.magnetisingAdmittance.im, "-0.00233"},
        {"7: SWR without", f7.nominal.swrWithoutCapacitor.value_or(0), "1.193"},
        {"7: SWR", f7.nominal.swr.value_or(0), "1.102"},
        {"7: P_core", f7.nominal.coreLoss, "10.35"},
        {"7: η %", 100 * f7.nominal.efficiency, "89.59"},
        {"7: loss dB", f7.nominal.lossDb.value_or(0), "0.478"},
        {"7: V_hi", f7.nominal.highVoltage, "468.5"},
        {"7: V_hi peak", f7.nominal.highVoltagePeak, "662.6"},
        {"7: capacitor V", f7.nominal.capacitorVoltage, "67.6"},
        {"7: capacitor A", f7.nominal.capacitorCurrent, "0.161"},
        {"7: ΔT", f7.nominal.heat.rise, "28.9"},
        {"7: ΔT worst", f7.worst.heat.rise, "34.0"},

        {"14: G_m", f14.nominal.magnetisingAdmittance.re, "0.00197"},
        {"14: B_m", f14.nominal.magnetisingAdmittance.im, "-0.00152"},
        {"14: SWR without", f14.nominal.swrWithoutCapacitor.value_or(0), "1.229"},
        {"14: SWR", f14.nominal.swr.value_or(0), "1.137"},
        {"14: P_core", f14.nominal.coreLoss, "8.95"},
        {"14: η %", 100 * f14.nominal.efficiency, "90.95"},
        {"14: loss dB", f14.nominal.lossDb.value_or(0), "0.412"},
        {"14: V_hi", f14.nominal.highVoltage, "472.1"},
        {"14: V_hi peak", f14.nominal.highVoltagePeak, "667.6"},
        {"14: capacitor V", f14.nominal.capacitorVoltage, "66.7"},
        {"14: capacitor A", f14.nominal.capacitorCurrent, "0.317"},
        {"14: ΔT", f14.nominal.heat.rise, "25.7"},
        {"14: ΔT worst", f14.worst.heat.rise, "30.3"},

        {"28: G_m", f28.nominal.magnetisingAdmittance.re, "0.00162"},
        {"28: B_m", f28.nominal.magnetisingAdmittance.im, "-0.00097"},
        {"28: SWR without", f28.nominal.swrWithoutCapacitor.value_or(0), "1.603"},
        {"28: SWR", f28.nominal.swr.value_or(0), "1.224"},
        {"28: P_core", f28.nominal.coreLoss, "7.47"},
        {"28: P_cu", f28.nominal.copperLoss, "0.168"},
        {"28: η %", 100 * f28.nominal.efficiency, "92.36"},
        {"28: loss dB", f28.nominal.lossDb.value_or(0), "0.345"},
        {"28: V_hi", f28.nominal.highVoltage, "475.7"},
        {"28: V_hi peak", f28.nominal.highVoltagePeak, "672.7"},
        {"28: capacitor V", f28.nominal.capacitorVoltage, "63.9"},
        {"28: capacitor A", f28.nominal.capacitorCurrent, "0.607"},
        {"28: ΔT", f28.nominal.heat.rise, "22.3"},
        {"28: ΔT worst", f28.worst.heat.rise, "26.4"},
    };
    ExpectAsPrinted(figures);
    EXPECT_TRUE(d.capacitorChosen);
    // The step from warm to good lies between 14 MHz, with a rise of 25.7 (worst case 30.3), and
    // 28 MHz, with 22.3 (26.4). Heat alone has to account for the warning level, hence the check
    // of that one reason as well as of the total.
    for (const TransformerPoint* p : {&f35, &f7, &f14}) {
        EXPECT_EQ(p->verdict.level, Level::Warn) << p->frequencyMhz;
        EXPECT_EQ(p->verdict.Of(Reason::Heat), Level::Warn) << p->frequencyMhz;
        EXPECT_EQ(p->verdict.word, VerdictWord::Warm) << p->frequencyMhz;
    }
    EXPECT_EQ(f28.verdict.level, Level::Ok);
    EXPECT_EQ(f28.verdict.word, VerdictWord::Gut);
}

TEST(TransformerExample, ChoosingThePrimaryTurns) {
    const Result<PrimaryChoice> choice = ChoosePrimaryTurns(Example(), kNineBands);
    ASSERT_TRUE(choice.ok()) << choice.failure().message;
    // Fatal on purpose of the indexing below: with fewer entries levels[3] would read past the
    // end.
    ASSERT_EQ(choice->levels.size(), 20u);
    // Index i stands for i + 1 turns. Three turns give Warn, as in the example above, and four are
    // the first to give Ok, so the design returned has 4 primary turns and 4 × √49 = 28 in total,
    // whatever primaryTurns the input held.
    EXPECT_EQ(choice->levels[0], Level::Bad);
    EXPECT_EQ(choice->levels[1], Level::Bad);
    EXPECT_EQ(choice->levels[2], Level::Warn);
    EXPECT_EQ(choice->levels[3], Level::Ok);
    EXPECT_EQ(choice->design.turns.primary, 4);
    EXPECT_EQ(choice->design.turns.total, 28);
    EXPECT_EQ(choice->design.capacitorPf, 50);
}

// The total is primary × √ratio rounded to a whole number, and the achieved ratio is (total /
// primary)² of that rounded number. One turn at 1:6.25 gives 2.5, so 3 turns and an achieved 9. A
// total not above the primary is refused: 3 turns at 1:0.5 give 2.12, so 2. A primary of 0 is
// refused too.
TEST(Transformer, TurnsRoundHalvesAwayAndRefuseNoStepUp) {
    struct Case {
        int primary;
        double ratio;
        int total;  // 0: refused
        double achieved;
    };
    const Case cases[] = {
        {3, 49, 21, 49},    {2, 9, 6, 9},
        {1, 6.25, 3, 9},    // √6.25 = 2.5: up
        {2, 2.25, 3, 2.25}, {1, 1.1, 0, 0},  // rounds to 1 turn: no step-up
        {3, 1, 0, 0},       {3, 0.5, 0, 0},  {0, 49, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.primary) + " at 1:" + std::to_string(c.ratio));
        const Result<TransformerTurns> turns = TurnsFor(c.primary, c.ratio);
        if (c.total == 0) {
            EXPECT_FALSE(turns.ok());
            continue;
        }
        ASSERT_TRUE(turns.ok()) << turns.failure().message;
        EXPECT_EQ(turns->total, c.total);
        EXPECT_DOUBLE_EQ(turns->achievedRatio, c.achieved);
    }
}

// The copper of each section as the wiring puts it at the primary.
TEST(Transformer, CopperOfBothWirings) {
    // The length of one turn in mm, equal to the figure in the example. The tolerance of 1e-12
    // below leaves no room for rounding, so it must be exactly the length the design works out for
    // this core and wire.
    const double turn = 52.85;
    const double f = 14;
    const double primary = CopperResistance({3, turn, 1.0}, f);
    const double all = CopperResistance({21, turn, 1.0}, f);
    const double tap = CopperResistance({18, turn, 1.0}, f);
    // The load current as a share of the primary current, 1/7 here. Losses go with the square of
    // the current, so a section carrying the load current counts k² times its resistance at the
    // primary.
    const double k = 3.0 / 21;
    TransformerInput input = Example();
    // A given 0 is a value, not an unset one, so no capacitor is searched for.
    input.capacitorPf = 0;
    input.wiring = Wiring::Autotransformer;
    // The 3 shared turns carry the difference of the two currents, 6/7, and the other 18 carry
    // 1/7. Per turn of wire that is 3 × 36/49 + 18/49 = 2.57 turns' worth.
    EXPECT_NEAR(DesignTransformer(input, std::vector<double>{f})->points[0].copperResistance,
                (1 - k) * (1 - k) * primary + k * k * tap, 1e-12);
    input.wiring = Wiring::TwoWindings;
    // With separate windings the 3 primary turns carry the full current and all 21 secondary turns
    // carry 1/7: 3 + 21/49 = 3.43 turns' worth, more than the autotransformer.
    EXPECT_NEAR(DesignTransformer(input, std::vector<double>{f})->points[0].copperResistance,
                primary + all * k * k, 1e-12);
    // Skin effect: d/(4δ), but never below the DC resistance.
    EXPECT_NEAR(CopperResistance({1, 1000, 1.0}, 3.5), 1.72e-8 / (std::numbers::pi * 1e-6 / 4) * (1 / (4 * 0.066 / std::sqrt(3.5))),
                1e-12);
    // At 0.01 MHz δ is 0.066 / √0.01 = 0.66 mm, so d/(4δ) is 0.05 / 2.64 = 0.019. Used as a factor
    // it would put the resistance far below DC; it has to stop at 1. In the 1 mm wire at 3.5 MHz
    // above, the factor is about 7.1.
    EXPECT_NEAR(CopperResistance({1, 1000, 0.05}, 0.01), 1.72e-8 / (std::numbers::pi * 0.05e-3 * 0.05e-3 / 4), 1e-9);
}

// What the transmitter delivers goes to the core, the copper and the load;
// without a leakage no capacitor is chosen, and a given one is kept.
TEST(Transformer, PowerBalanceAndTheCapacitor) {
    TransformerInput input = Example();
    input.capacitorPf.reset();
    input.leakageNh = 0;
    const TransformerDesign plain = DesignTransformer(input, kNineBands).value();
    EXPECT_FALSE(plain.capacitorChosen);
    EXPECT_EQ(plain.capacitorPf, 0);
    for (const TransformerPoint& p : plain.points) {
        const TransformerCase& c = p.nominal;
        // The balance is against the full input power, so mismatch is not booked as a loss. The
        // tolerance scales with the power.
        EXPECT_NEAR(c.coreLoss + c.copperLoss + c.loadPower, input.power, 1e-9 * input.power) << p.frequencyMhz;
        EXPECT_EQ(c.capacitorCurrent, 0);
        // Compared exactly, as optionals: with 0 pF both have to come out of the same arithmetic,
        // and two empty values count as equal.
        EXPECT_EQ(c.swr, c.swrWithoutCapacitor);
    }
    input.leakageNh = 190;
    // Far from the 54 pF the design picks for this same input, so a given value that was
    // overwritten would show.
    input.capacitorPf = 120;
    const TransformerDesign given = DesignTransformer(input, kNineBands).value();
    EXPECT_FALSE(given.capacitorChosen);
    EXPECT_EQ(given.capacitorPf, 120);
}

// Iron powder: the node voltage sets µ″, which sets the node voltage.
TEST(Transformer, IronPowderAndAbsurdInputsStayFinite) {
    struct Case {
        const char* core;
        int primary;
        double power;
        double frequency;
    };
    // The corners pair very low and very high frequency, power and turns, from 0.01 to 1000 MHz
    // and 0.1 to 100000 W, where an iteration could run away or a division overflow.
    const Case cases[] = {
        {"T200-2", 3, 100, 7},      {"T200-2", 1, 100000, 0.01}, {"T400A-2", 20, 0.1, 1000},
        {"FT240-43", 1, 100000, 0.01}, {"FT15-43", 20, 100000, 1000}, {"FT240-77", 2, 1500, 8.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.core) + " " + std::to_string(c.frequency));
        TransformerInput input = Example();
        input.core = FindToroid(c.core);
        input.primaryTurns = c.primary;
        input.power = c.power;
        const Result<TransformerDesign> d = DesignTransformer(input, std::vector<double>{c.frequency});
        ASSERT_TRUE(d.ok()) << d.failure().message;
        const TransformerPoint& p = d->points[0];
        for (const TransformerCase* t : {&p.nominal, &p.worst})
            for (const double x : {t->coreLoss, t->copperLoss, t->loadPower, t->efficiency, t->nodeVoltage, t->flux,
                                   t->heat.rise, t->capacitorVoltage, t->inputImpedance.re, t->inputImpedance.im})
                EXPECT_TRUE(std::isfinite(x)) << x;
        // An SWR may be absent at such extremes; if there is one, it must be finite.
        EXPECT_TRUE(!p.nominal.swr || std::isfinite(*p.nominal.swr));
    }
    TransformerInput amidon = Example();
    // This spelling, with a second hyphen, must end in a failed result and not in a design.
    amidon.core = FindToroid("FT-240-43");
    EXPECT_FALSE(DesignTransformer(amidon, kNineBands).ok());
}

// The capacitor chosen is the one trying every capacitor at every frequency
// gives: the lowest largest SWR, the smaller on a tie.
TEST(Transformer, TheCapacitorIsTheLowestLargestSwrOfAll) {
    struct Case {
        const char* core;
        int primary;
        double leakageNh;
    };
    const Case cases[] = {{"FT240-43", 3, 190}, {"FT140-43", 2, 190}, {"FT240-31x2", 3, 300}};
    const std::vector<double> bands = {3.5, 14.0, 28.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.core) + " " + std::to_string(c.leakageNh) + " nH");
        TransformerInput input = Example();
        input.core = FindToroid(c.core);
        input.primaryTurns = c.primary;
        input.leakageNh = c.leakageNh;
        // Has to run before the loop below, which writes capacitorPf and so switches the choice
        // off.
        const TransformerDesign chosen = DesignTransformer(input, bands).value();
        ASSERT_TRUE(chosen.capacitorChosen);
        // -1 marks that no capacitor has given an SWR yet, so the first one that does is taken
        // whatever its value.
        double best = -1;
        double bestSwr = 0;
        // Whole picofarads, both ends included. The result is compared exactly, so the design's
        // own search has to use the same steps and the same upper limit.
        for (int pf = 0; pf <= static_cast<int>(kCapacitorMaxPf); ++pf) {
            input.capacitorPf = pf;
            const TransformerDesign each = DesignTransformer(input, bands).value();
            // The strict comparison with rising pf keeps the smaller capacitor on a tie. Values
            // that yield no largest SWR are passed over.
            if (each.largestSwr && (best < 0 || *each.largestSwr < bestSwr)) {
                best = pf;
                bestSwr = *each.largestSwr;
            }
        }
        EXPECT_EQ(chosen.capacitorPf, best);
        EXPECT_EQ(chosen.largestSwr, bestSwr);
    }
}

}  // namespace
}  // namespace orben
