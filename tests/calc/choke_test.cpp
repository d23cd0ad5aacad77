// Test kind: unit
// The common-mode choke: the data README's example to the digits it prints,
// the fewest turns for a resistance, mixed stacks and their heat.
#include "calc/choke.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "printed_figures.hpp"

namespace orben {
namespace {

using test::ExpectAsPrinted;
using test::PrintedFigure;

// In MHz. The lowest resistance of the example over this list falls at its first entry, 7 MHz,
// which is what the turns choice below depends on.
const std::vector<double> kFortyToTen = {7.0, 10.1, 14.0, 18.068, 21.0, 24.89, 28.0};

// (e): 12 turns through FT240-31x2, C_s 1.5 pF, Z_cm 100 Ω.
ChokeInput Example() {
    // Fields not set here keep the defaults of ChokeInput, and tests then change single fields of
    // the copy they get.
    ChokeInput input;
    input.cores = {{FindToroid("FT240-31x2"), ""}};
    input.turns = 12;
    return input;
}

TEST(ChokeExample, TwelveTurnsThroughTwoCores) {
    const Result<ChokeDesign> result = DesignChoke(Example(), std::vector<double>{7, 28});
    ASSERT_TRUE(result.ok()) << result.failure().message;
    const ChokeDesign& d = *result;
    // The points come back in the order of the frequencies passed in, so index 0 is 7 MHz and
    // index 1 is 28 MHz.
    const ChokeCase& f7 = d.points[0].nominal;
    const ChokeCase& f28 = d.points[1].nominal;
    // The expected texts carry their own precision. The figures agree with each other: at 7 MHz
    // √(12150² + 740.3²) is 12170 Ω, and with Z_cm = 100 Ω in series the rejection is
    // 20·log10(|12250 − j740.3| / 100) = 41.78 dB. Both reactances are negative because 7 and 28
    // MHz lie above the self-resonance at 6.622 MHz.
    const PrintedFigure figures[] = {
        {"7: R", f7.zw.re, "1.215e4"},  // "12 150": four digits
        {"7: X", f7.zw.im, "-740.3"},
        {"7: |Z|", f7.impedance, "1.217e4"},
        {"7: rejection dB", f7.rejectionDb, "41.78"},
        {"28: R", f28.zw.re, "871.4"},
        {"28: X", f28.zw.im, "-4061"},
        {"28: |Z|", f28.impedance, "4153"},
        {"28: rejection dB", f28.rejectionDb, "32.41"},
        {"self-resonance", d.selfResonanceMhz.value_or(0), "6.622"},
        {"largest R at", d.largestResistanceAt, "7.563"},
        {"largest R", d.largestResistance, "1.222e4"},
    };
    ExpectAsPrinted(figures);
    // The sweep is independent of the frequencies asked for: 600 points from 1 to 60 MHz. Both
    // ends are compared exactly, so the last step must not miss 60 by a rounding error.
    ASSERT_EQ(d.sweep.size(), 600u);
    EXPECT_EQ(d.sweep.front().frequencyMhz, 1);
    EXPECT_EQ(d.sweep.back().frequencyMhz, 60);
    // Without a drive nothing heats.
    EXPECT_EQ(f7.dissipation, 0);
    EXPECT_EQ(d.points[0].verdict.level, Level::Ok);
}

// The choice is the smallest number of turns whose lowest resistance over the list still reaches
// the target. Four turns give 949 Ω at 7 MHz and miss 1000, five give 1551 Ω there and pass. The
// figures for one turn fewer are returned too, to show why it was not enough.
TEST(ChokeExample, TheFewestTurnsForOneThousandOhm) {
    const Result<ChokeTurnsChoice> choice = ChooseChokeTurns(Example(), 1000, kFortyToTen);
    ASSERT_TRUE(choice.ok()) << choice.failure().message;
    EXPECT_EQ(choice->turns, 5);
    const PrintedFigure figures[] = {
        {"N = 5: lowest R", choice->lowestResistance, "1551"},
        {"N = 5: where", choice->lowestAt, "7"},
        {"N = 4: lowest R", choice->fewerLowestResistance.value_or(0), "949"},
        {"N = 4: where", choice->fewerLowestAt, "7"},
    };
    ExpectAsPrinted(figures);
    // Designing with the chosen turns must agree with the choice: 3209 Ω at 24.89 MHz is above the
    // lowest value, 1551 Ω at 7 MHz.
    ChokeInput five = Example();
    five.turns = 5;
    const ChokeDesign d = DesignChoke(five, std::vector<double>{24.89}).value();
    const PrintedFigure at2489[] = {{"N = 5 at 24.89 MHz", d.points[0].nominal.zw.re, "3209"}};
    ExpectAsPrinted(at2489);

    // A target no 60 turns reach: none, with the 60 turns' figures.
    const ChokeTurnsChoice none = ChooseChokeTurns(Example(), 1e9, kFortyToTen).value();
    // An unreachable target is a valid answer with turns left empty, not a failure, so callers
    // must check turns before using it.
    EXPECT_FALSE(none.turns);
    EXPECT_GT(none.lowestResistance, 0);
}

// A stack of two materials: their impedances add, the hotter limits hold.
TEST(Choke, MixedStackSumsAndLimits) {
    ChokeInput input;
    input.cores = {{FindToroid("FT240-43"), ""}, {FindToroid("FT240-61"), ""}};
    input.turns = 8;
    const ChokeDesign both = DesignChoke(input, std::vector<double>{14}).value();
    // The two single-core designs keep the turns and the frequency of the stack. Impedances add
    // core by core only when the same winding passes through both at the same frequency.
    ChokeInput only43 = input;
    only43.cores = {input.cores[0]};
    ChokeInput only61 = input;
    only61.cores = {input.cores[1]};
    const ComplexNumber z43 = DesignChoke(only43, std::vector<double>{14})->points[0].nominal.zL;
    const ComplexNumber z61 = DesignChoke(only61, std::vector<double>{14})->points[0].nominal.zL;
    const ComplexNumber sum = both.points[0].nominal.zL;
    // The bound scales with the sum, so that it stays meaningful for large impedances; it relies
    // on both parts being positive at 14 MHz.
    EXPECT_NEAR(sum.re, z43.re + z61.re, 1e-9 * sum.re);
    EXPECT_NEAR(sum.im, z43.im + z61.im, 1e-9 * sum.im);
    // Cross-sections and heights add: two cores of 12.7 mm make 25.4 mm. The diameters stay those
    // of one core.
    EXPECT_EQ(both.stack.aeMm2, 316);
    EXPECT_EQ(both.stack.ring.height, 25.4);
    // Each limit is the lowest among the cores, and the two limits here come from different cores,
    // so taking both from one of them would fail.
    EXPECT_EQ(both.stack.curieCelsius, 130);    // 43's, below 61's 300 °C
    EXPECT_EQ(both.stack.saturationGauss, 2160);  // 61's, below 43's 2500 G
    // The surface is that of one ring of double height, as in the catalogue's own double core. It
    // is less than twice a single core's, because the faces that touch give off no heat.
    EXPECT_NEAR(both.stack.surfaceCm2, SurfaceOf(*FindToroid("FT240-43x2")), 1e-9);

    // This core's material has no permeability table, and a single such core makes the whole stack
    // impossible to work out, so the design is refused.
    input.cores.push_back({FindToroid("FT-240-43"), ""});
    EXPECT_FALSE(DesignChoke(input, std::vector<double>{14}).ok());
}

// A common-mode current heats the choke by I²·R; a voltage by U²·Re(1/Z).
TEST(Choke, HeatFromACurrentOrAVoltage) {
    ChokeInput input = Example();
    input.drive = ChokeDrive::Current;
    input.driveValue = 0.1;
    const ChokePoint byCurrent = DesignChoke(input, std::vector<double>{28})->points[0];
    // 0.1² = 0.01, so at 28 MHz with 871.4 Ω the choke takes about 8.7 W.
    EXPECT_NEAR(byCurrent.nominal.dissipation, 0.01 * byCurrent.nominal.zw.re, 1e-12);
    // The flux follows from the voltage across the winding, current times |Z|: 0.1 A · 4153 Ω =
    // 415 V over 12 turns, 316 mm² and 28 MHz.
    EXPECT_NEAR(byCurrent.nominal.flux,
                PeakFlux({0.1 * byCurrent.nominal.impedance, 12, 316, 28}), 1e-9 * byCurrent.nominal.flux);
    EXPECT_GT(byCurrent.nominal.heat.rise, 0);

    input.drive = ChokeDrive::Voltage;
    input.driveValue = 100;
    const ChokePoint byVoltage = DesignChoke(input, std::vector<double>{28})->points[0];
    // Re(1/Z) is R / |Z|², here 871.4 / 4153² = 5.05e-5 S. With 100² = 1e4 that makes about 0.5 W.
    // Using U² / R instead would give over 11 W, as it ignores the reactance.
    const ComplexNumber y = ComplexNumber{1, 0} / byVoltage.nominal.zw;
    EXPECT_NEAR(byVoltage.nominal.dissipation, 1e4 * y.re, 1e-9);
    // The weakest core takes more current at the same voltage: more heat.
    EXPECT_GT(byVoltage.worst.dissipation, byVoltage.nominal.dissipation);

    // A strong current: Curie and heat, no match judged.
    input.drive = ChokeDrive::Current;
    // 1 A through 12150 Ω at 7 MHz would be about 12 kW, far past what a core can give off, so the
    // verdict has to be Bad.
    input.driveValue = 1;
    const ChokePoint hot = DesignChoke(input, std::vector<double>{7})->points[0];
    EXPECT_EQ(hot.verdict.level, Level::Bad);
    EXPECT_EQ(hot.verdict.Of(Reason::Heat), Level::Bad);
    // The overall level is the worst of the reasons, and a choke has no match to judge. That
    // reason must stay Ok and not add to the verdict.
    EXPECT_EQ(hot.verdict.Of(Reason::Match), Level::Ok);
}

// Iron powder in the stack: its µ″ follows the current's flux, which
// follows the impedance; everything stays finite at the edges.
TEST(Choke, IronPowderSettlesAndEdgesStayFinite) {
    // Extreme but allowed inputs: a single turn, 60 turns, 0.01 MHz, 1000 MHz, 100 A on a tiny
    // core, and a voltage drive of 0. Divisions and the flux iteration must not end in infinity or
    // NaN for them.
    struct Case {
        const char* core;
        int turns;
        ChokeDrive drive;
        double value;
        double frequency;
    };
    const Case cases[] = {
        {"T200-2", 10, ChokeDrive::Current, 1, 7},     {"T200-2", 10, ChokeDrive::None, 0, 7},
        {"T12-2", 1, ChokeDrive::Current, 100, 0.01},  {"T400A-2", 60, ChokeDrive::Voltage, 1000, 1000},
        {"FT15-43", 60, ChokeDrive::Current, 100, 1000}, {"FT240-77", 1, ChokeDrive::Voltage, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.core) + " " + std::to_string(c.frequency));
        ChokeInput input;
        input.cores = {{FindToroid(c.core), ""}};
        input.turns = c.turns;
        input.drive = c.drive;
        input.driveValue = c.value;
        const Result<ChokeDesign> d = DesignChoke(input, std::vector<double>{c.frequency});
        ASSERT_TRUE(d.ok()) << d.failure().message;
        for (const ChokeCase* k : {&d->points[0].nominal, &d->points[0].worst})
            for (const double x : {k->zw.re, k->zw.im, k->impedance, k->rejectionDb, k->dissipation, k->flux, k->heat.rise})
                EXPECT_TRUE(std::isfinite(x)) << x;
        // An ASSERT, unlike the checks above, so that a broken sweep reports one point and not
        // hundreds.
        for (const ChokeSweepPoint& s : d->sweep) ASSERT_TRUE(std::isfinite(s.impedance.re));
    }
    // With a current through iron powder, µ″ is that of the flux it settles at.
    ChokeInput input;
    input.cores = {{FindToroid("T200-2"), ""}};
    input.turns = 10;
    input.drive = ChokeDrive::Current;
    input.driveValue = 1;
    const ChokeCase c = DesignChoke(input, std::vector<double>{7})->points[0].nominal;
    EXPECT_GT(c.zw.re, 0);
    // Checks the fixed point: the flux worked out again from the reported impedance (1 A, 10
    // turns, 127 mm², 7 MHz) must return the reported flux. The bound of 1e-5 leaves room for what
    // remains when the iteration stops.
    EXPECT_NEAR(c.flux, PeakFlux({Abs(c.zw), 10, 127, 7}), 1e-5 * c.flux);
}

// With a current through iron powder the self-resonance is found on X_s
// with the flux settled at every frequency the search looks at: the same
// frequency, to the last digit, as a search that settles everywhere.
TEST(Choke, SelfResonanceThroughIronPowderAsIfSettledEverywhere) {
    struct Case {
        std::vector<const char*> cores;
        int turns;
        double current;
        double capacitancePf;
    };
    // Weak and strong currents, one core and several, and stacks in which just a part is iron
    // powder, so that only some of the terms in the sum depend on the flux.
    const Case cases[] = {
        {{"T200-2"}, 10, 1, 1.5},          {{"T200-2"}, 10, 0.01, 1.5},    {{"T200-2"}, 30, 20, 1.5},
        {{"T400A-2"}, 12, 5, 10},          {{"FT240-43", "T200-2"}, 12, 2, 1.5},
        {{"T200-6", "T200-2"}, 40, 0.5, 0.2}, {{"FT240-31", "T184-2", "T184-2"}, 7, 3, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cores[0]) + " " + std::to_string(c.current));
        ChokeInput input;
        for (const char* name : c.cores) input.cores.push_back({FindToroid(name), ""});
        input.turns = c.turns;
        input.drive = ChokeDrive::Current;
        input.driveValue = c.current;
        // The capacitance is given rather than estimated, so that the reference below can use the
        // same number.
        input.capacitance = CapacitanceSource::Given;
        input.capacitancePf = c.capacitancePf;
        const ChokeDesign d = DesignChoke(input, std::vector<double>{7}).value();
        // The nominal core and the weakest one have their own resonance. For the weakest, each
        // core's permeability is lowered by its own tolerance, by 5 % to a factor of 0.95 for
        // T200-2.
        for (const bool worst : {false, true}) {
            // X_s of the stack with the current's flux settled, from the model's pieces.
            const auto reactance = [&](double f) {
                // The impedance of the whole winding if the flux were this value. Ferrite is read
                // from its table by frequency alone, iron powder also depends on the flux.
                const auto impedanceAt = [&](double flux) {
                    ComplexNumber sum;
                    for (const ChokeCore& core : input.cores) {
                        const MaterialRevision& r = *core.core->revision;
                        const ComplexPermeability mu = r.kind == MaterialKind::Ferrite
                                                           ? FerritePermeabilityAt(r.permeability, f)
                                                           : IronPowderPermeabilityAt(r, {flux, f});
                        const StackPiece piece{core.core->ae, core.core->le,
                                               Scaled(mu, worst ? 1 - ToleranceOf(*core.core) : 1)};
                        sum = sum + StackImpedance({&piece, 1}, c.turns, f);
                    }
                    // The capacitance lies across the whole winding, so it is applied once to the
                    // finished sum. Applied inside the loop it would count once for each core.
                    return WithSelfCapacitance(sum, c.capacitancePf, f);
                };
                // One step of the iteration: a flux gives an impedance, the current through it
                // gives a voltage, and that voltage gives the next flux. The settled flux is the
                // one that this step returns unchanged.
                const auto fluxFrom = [&](double flux) {
                    return PeakFlux({c.current * Abs(impedanceAt(flux)), c.turns, d.stack.aeMm2, f});
                };
                // The search starts at the flux that the permeability at zero flux would give.
                // What counts for the resonance is the imaginary part, which passes through zero
                // there.
                return impedanceAt(SettleFlux(fluxFrom(0), fluxFrom).fluxGauss).im;
            };
            // Exact equality on purpose: a design that settles the flux at fewer frequencies than
            // this reference must still end at the identical double.
            EXPECT_EQ(FindSelfResonance(reactance), worst ? d.selfResonanceWorstMhz : d.selfResonanceMhz) << worst;
        }
    }
}

// What no page or option lets through is still refused here, by its
// reason, rather than worked into figures that mean nothing.
TEST(Choke, InputsOutsideTheirRangeAreRefusedWithTheReason) {
    // NaN compares false with everything, so a check written as "value < 0" would let it pass. The
    // row with a voltage of no number makes sure that it is refused like a negative one.
    const double nan = std::nan("");
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture; the value reaches them as
        // the second argument.
        void (*change)(ChokeInput&, double);
        double value;
        const char* message;
    };
    const Case cases[] = {
        {"no core", [](ChokeInput& in, double) { in.cores.clear(); }, 0, "Kein Kern gewählt"},
        {"a core missing", [](ChokeInput& in, double) { in.cores.push_back({nullptr, ""}); }, 0, "Kein Kern gewählt"},
        {"no turns", [](ChokeInput& in, double v) { in.turns = static_cast<int>(v); }, 0,
         "Die Windungszahl muss mindestens 1 sein"},
        {"no common-mode impedance", [](ChokeInput& in, double v) { in.commonModeOhm = v; }, 0,
         "Die Gleichtaktimpedanz muss größer als 0 sein"},
        {"a negative current",
         [](ChokeInput& in, double v) {
             in.drive = ChokeDrive::Current;
             in.driveValue = v;
         },
         -1, "Gleichtaktstrom und -spannung dürfen nicht negativ sein"},
        {"a voltage of no number",
         [](ChokeInput& in, double v) {
             in.drive = ChokeDrive::Voltage;
             in.driveValue = v;
         },
         nan, "Gleichtaktstrom und -spannung dürfen nicht negativ sein"},
        {"no duty", [](ChokeInput& in, double v) { in.duty = v; }, 0,
         "Das Tastverhältnis muss über 0 und höchstens 1 sein"},
        {"more than all the time", [](ChokeInput& in, double v) { in.duty = v; }, 1.5,
         "Das Tastverhältnis muss über 0 und höchstens 1 sein"},
        {"no cable", [](ChokeInput& in, double v) { in.cableOdMm = v; }, 0,
         "Der Kabeldurchmesser muss größer als 0 sein"},
        {"a negative capacitance",
         [](ChokeInput& in, double v) {
             in.capacitance = CapacitanceSource::Given;
             in.capacitancePf = v;
         },
         -1, "Die Wicklungskapazität darf nicht negativ sein"},
        {"no resonance",
         [](ChokeInput& in, double v) {
             in.capacitance = CapacitanceSource::FromResonance;
             in.resonanceMhz = v;
         },
         0, "Die Eigenresonanz muss größer als 0 sein"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a valid input and spoils one thing, so the message can only come
        // from that change.
        ChokeInput input = Example();
        c.change(input, c.value);
        const Result<ChokeDesign> design = DesignChoke(input, kFortyToTen);
        ASSERT_FALSE(design.ok());
        EXPECT_EQ(design.failure().message, c.message);
        // The turns choice must refuse the same inputs with the same words as the design. This
        // includes 0 turns, although it looks for the number of turns itself.
        const Result<ChokeTurnsChoice> choice = ChooseChokeTurns(input, 1000, kFortyToTen);
        ASSERT_FALSE(choice.ok());
        EXPECT_EQ(choice.failure().message, c.message);
    }
    // One bad frequency refuses the whole request, even next to a good one; no partial list of
    // points is returned.
    EXPECT_EQ(DesignChoke(Example(), std::vector<double>{7, 0}).failure().message,
              "Jede Frequenz muss größer als 0 sein");
    // With no frequency there is no lowest resistance to compare with the target, so an empty list
    // is refused and not answered with one turn.
    EXPECT_EQ(ChooseChokeTurns(Example(), 1000, {}).failure().message, "Keine Frequenz gewählt");
}

// A self-resonance given instead of the capacitance: the capacitance is the
// one that resonates there with the winding, and the turns are chosen with it.
TEST(Choke, TheCapacitanceFromAGivenResonance) {
    ChokeInput input = Example();
    input.capacitance = CapacitanceSource::FromResonance;
    input.resonanceMhz = 6.622;  // where 12 turns with the estimated 1.5 pF resonate
    const Result<ChokeDesign> design = DesignChoke(input, kFortyToTen);
    ASSERT_TRUE(design.ok()) << design.failure().message;
    // The round trip: 1.5 pF gave 6.622 MHz in the example, so 6.622 MHz must give 1.5 pF back.
    // The frequency is rounded to four digits, which shifts the capacitance by far less than the
    // 0.01 pF allowed.
    EXPECT_NEAR(design->capacitancePf, 1.5, 0.01);
    const Result<ChokeTurnsChoice> choice = ChooseChokeTurns(input, 1000, kFortyToTen);
    ASSERT_TRUE(choice.ok()) << choice.failure().message;
    // The resonance belongs to the 12 turns of the input. The capacitance derived from it is then
    // held while other turns are tried, which is why the answer is the same 5 as with the
    // estimated 1.5 pF.
    EXPECT_EQ(choice->turns, 5);
}

}  // namespace
}  // namespace orben
