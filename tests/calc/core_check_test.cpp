// Test kind: unit
// The core check: permeability, flux guideline, the check of one winding at
// one frequency, the band rows and the wire.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/core_check.hpp"

namespace orben {
namespace {

const Core& CoreNamed(std::string_view name) {
    const Core* core = FindCore(name);
    if (core == nullptr) throw std::runtime_error("no core " + std::string(name));
    return *core;
}

const Material& Mix(std::string_view name) { return *FindMaterial(name); }

// ---------------------------------------------------------------- permeability

struct PermeabilityCase {
    const char* what;
    const char* material;
    double frequencyMhz;
    double muReal;
    double muImag;
};

TEST(Permeability, OnARowBetweenRowsAndOutsideTheTable) {
    const PermeabilityCase cases[] = {
        {"on a row", "43", 1.82299, 911.443, 182.67},
        {"first row", "61", 0.01, 118.03, 0.45},
        {"last row", "31", 1000, 0, 12.5},
        {"half way", "52", 4.0, (268.44 + 293.51) / 2, (5.62 + 18.88) / 2},
        {"a quarter of the way", "31", 1.25, 1400.65 + (980.76 - 1400.65) / 4, 463.22 + (734.77 - 463.22) / 4},
        {"below the table", "43", 0.001, 816.043, 10.1128},
        {"above the table", "43", 5000, -8.22996, 10.9114},
        {"iron powder: its initial permeability", "2", 7, 10, 0},
        {"iron powder at any frequency", "6", 0.01, 8.5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Permeability mu = PermeabilityAt(Mix(c.material), c.frequencyMhz);
        EXPECT_NEAR(mu.real, c.muReal, 1e-9 * std::abs(c.muReal) + 1e-12);
        EXPECT_NEAR(mu.imag, c.muImag, 1e-9 * std::abs(c.muImag) + 1e-12);
    }
}

// ---------------------------------------------------------------- flux guideline

TEST(FluxGuideline, InterpolatesOverLogFrequencyAndHoldsItsEnds) {
    struct Case {
        double frequencyMhz;
        double gauss;
    };
    const Case cases[] = {
        {0.001, 250},                                                // below the first point
        {0.1, 250},   {1, 150}, {std::sqrt(7.0), (150 + 57) / 2.0},  // half way in log10(f)
        {14, 42},     {28, 30}, {1000, 30},                          // above the last point
    };
    for (const auto& c : cases) EXPECT_NEAR(FluxGuidelineAt(c.frequencyMhz), c.gauss, 1e-9) << c.frequencyMhz;
}

// ---------------------------------------------------------------- one winding

TEST(CheckWinding, TheWorkedExampleAtFullPower) {
    const CheckResult r = CheckWinding(CoreNamed("FT240-43x2"), 3, {50, 750, 1}, 1.81);
    EXPECT_NEAR(r.muReal, 911.4, 0.05);
    EXPECT_NEAR(r.muImag, 179.6, 0.05);
    EXPECT_NEAR(r.resistance, 50.3, 0.05);
    EXPECT_NEAR(r.reactance, 255.5, 0.05);
    EXPECT_NEAR(r.impedance, 260.4, 0.05);
    EXPECT_NEAR(r.margin, 5.21, 0.005);
    EXPECT_NEAR(r.inductance, 22.46, 0.005);
    EXPECT_NEAR(r.voltage, 193.6, 0.05);
    EXPECT_NEAR(r.flux, 254, 0.5);
    EXPECT_NEAR(r.fluxLimit, 121.6, 0.05);
    EXPECT_NEAR(r.coreLoss, 27.8, 0.05);
    ASSERT_TRUE(r.lossDb);
    EXPECT_NEAR(*r.lossDb, 0.16, 0.005);
    EXPECT_NEAR(r.rise, 96, 0.5);
    EXPECT_EQ(r.verdict, Verdict::Hot);
}

TEST(CheckWinding, TheWorkedExampleOnSsb) {
    const CheckResult r = CheckWinding(CoreNamed("FT240-43x2"), 3, {50, 100, 0.2}, 1.81);
    EXPECT_NEAR(r.voltage, 70.7, 0.05);
    EXPECT_NEAR(r.flux, 92.8, 0.05);
    EXPECT_NEAR(r.coreLoss, 3.71, 0.005);
    EXPECT_NEAR(r.rise, 4.7, 0.05);
    EXPECT_EQ(r.verdict, Verdict::Ok);
}

// Iron powder: no loss part in the impedance; the loss comes from the
// makers' formula. Worked by hand: T200-2, 10 turns, 50 Ohm, 100 W, 3.5 MHz.
TEST(CheckWinding, IronPowderTakesItsLossFromTheLossFormula) {
    const CheckResult r = CheckWinding(CoreNamed("T200-2"), 10, {50, 100, 1}, 3.5);
    EXPECT_EQ(r.muReal, 10);
    EXPECT_EQ(r.muImag, 0);
    EXPECT_EQ(r.resistance, 0);
    EXPECT_NEAR(r.reactance, 26.9972, 1e-4);
    EXPECT_NEAR(r.impedance, r.reactance, 1e-12);
    EXPECT_NEAR(r.inductance, 1.22764, 1e-5);
    EXPECT_NEAR(r.margin, 0.539943, 1e-6);
    EXPECT_NEAR(r.flux, 35.8286, 1e-4);
    EXPECT_NEAR(r.fluxLimit, 90.1273, 1e-4);
    EXPECT_NEAR(r.coreLoss, 0.577081, 1e-6);
    ASSERT_TRUE(r.lossDb);
    EXPECT_NEAR(*r.lossDb, 0.0251349, 1e-7);
    EXPECT_NEAR(r.rise, 6.50634, 1e-5);
    EXPECT_EQ(r.verdict, Verdict::Ok);
}

// Where each verdict starts: the rise, the guideline, the power, saturation.
TEST(CheckWinding, Verdicts) {
    struct Case {
        const char* what;
        const char* core;
        int turns;
        CheckConditions conditions;
        double frequencyMhz;
        Verdict verdict;
    };
    const Case cases[] = {
        {"cool and below the guideline", "FT240-43x2", 3, {50, 100, 0.2}, 1.81, Verdict::Ok},
        {"flux above the guideline, core cool", "FT240-61", 2, {50, 100, 0.01}, 1.81, Verdict::Warm},
        {"over 60 K", "FT240-43x2", 3, {50, 750, 1}, 1.81, Verdict::Hot},
        {"saturated, though cool and carried", "FT23-61", 10, {1, 1, 0.1}, 0.01, Verdict::Hot},
    };
    for (const auto& c : cases) {
        const CheckResult r = CheckWinding(CoreNamed(c.core), c.turns, c.conditions, c.frequencyMhz);
        EXPECT_EQ(r.verdict, c.verdict) << c.what << ": rise " << r.rise << " K, B " << r.flux << " of " << r.fluxLimit
                                        << " G, loss " << r.coreLoss << " W";
    }
}

// A winding whose loss resistance takes all the power cannot carry it: no
// insertion loss, and hot whatever the duty.
TEST(CheckWinding, CoreLossAtOrAboveThePower) {
    // One turn on a small 43 core at 28 MHz: |Z| is far below R, the
    // winding is almost all loss.
    const CheckResult r = CheckWinding(CoreNamed("FT37-43"), 1, {1000, 100, 0.001}, 200);
    EXPECT_GE(r.coreLoss, 100);
    EXPECT_FALSE(r.lossDb);
    EXPECT_EQ(r.verdict, Verdict::Hot);

    const CheckResult carried = CheckWinding(CoreNamed("FT240-43x2"), 3, {50, 100, 1}, 7);
    EXPECT_LT(carried.coreLoss, 100);
    EXPECT_TRUE(carried.lossDb);
}

// ---------------------------------------------------------------- rows

TEST(CheckRows, AllBandsAndFromTheLowestFrequency) {
    const Core& core = CoreNamed("FT240-43x2");
    const auto all = CheckAllBands(core, 3, {});
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all.front().band, "160 m");
    EXPECT_EQ(all.back().band, "6 m");
    EXPECT_EQ(all[2].result.frequency, 5.3515);

    const auto from3_6 = CheckFromLowestFrequency(core, 3, {}, 3.6);
    ASSERT_EQ(from3_6.size(), 10u);  // fmin, then 60 m up
    EXPECT_EQ(from3_6[0].band, "fmin");
    EXPECT_EQ(from3_6[0].result.frequency, 3.6);
    EXPECT_EQ(from3_6[1].band, "60 m");

    // A band's lower edge equal to fmin is the fmin row, not a second one.
    const auto from3_5 = CheckFromLowestFrequency(core, 3, {}, 3.5);
    ASSERT_EQ(from3_5.size(), 10u);
    EXPECT_EQ(from3_5[1].band, "60 m");
    EXPECT_EQ(CheckFromLowestFrequency(core, 3, {}, 60).size(), 1u);
}

// ---------------------------------------------------------------- wire

TEST(Wire, LengthAndPlacesInOneLayer) {
    // FT240-43x2: OD 61, ID 35.55, H 25.4 mm; 1 mm wire.
    const WireResult wire = WireFor(CoreNamed("FT240-43x2"), 3, 1.0);
    EXPECT_NEAR(wire.perTurn, 25.45 + 50.8 + 2, 1e-9);
    EXPECT_NEAR(wire.perWinding, 3 * 78.25 + 100, 1e-9);
    EXPECT_EQ(wire.layerPlaces, 108);  // floor(pi * 34.55)
    EXPECT_TRUE(FitsInOneLayer(wire, 108));
    EXPECT_FALSE(FitsInOneLayer(wire, 109));
    EXPECT_FALSE(FitsInOneLayer(wire, 37, 3));
    // A wire as thick as the hole leaves no place at all.
    EXPECT_EQ(WireFor(CoreNamed("FT15-43"), 1, 2.15).layerPlaces, 0);
    EXPECT_EQ(WireFor(CoreNamed("FT15-43"), 1, 5).layerPlaces, 0);
}

// ---------------------------------------------------------------- verdict thresholds

// Every threshold of the verdict, pinned on both sides: the winding is set
// a hair below and a hair above each one, every other rule well clear. The
// thresholds are written out here (30 K, 60 K), so that moving one in the
// code fails this test.
TEST(CheckWinding, VerdictThresholdsOnBothSides) {
    const Core& core = CoreNamed("FT240-43x2");
    constexpr int kTurns = 3;
    constexpr double kHair = 1e-6;  // relative
    // The loss does not depend on the duty factor, the rise goes with its
    // 0.833th power: the duty factor that gives a rise of `kelvin`.
    const auto dutyForRise = [&](CheckConditions c, double frequencyMhz, double kelvin) {
        c.duty = 1;
        const double loss = CheckWinding(core, kTurns, c, frequencyMhz).coreLoss;
        return std::pow(kelvin, 1 / 0.833) * CoreSurface(core) / (1000 * loss);
    };
    // B goes with the square root of the power: the power that gives `gauss`.
    const auto powerForFlux = [&](CheckConditions c, double frequencyMhz, double gauss) {
        const double flux = CheckWinding(core, kTurns, c, frequencyMhz).flux;
        return c.power * (gauss / flux) * (gauss / flux);
    };
    // The core loss over the power is R·R_s/|Z|²: the resistance at which
    // the core takes `share` of the power.
    const auto resistanceForLossShare = [&](double frequencyMhz, double share) {
        const CheckResult r = CheckWinding(core, kTurns, {}, frequencyMhz);
        return share * r.impedance * r.impedance / r.resistance;
    };
    // At 3.5 MHz and 300 W the flux stays below the guideline and the core
    // carries the power: only the rise decides.
    const CheckConditions warmBand{50, 300, 1};
    // At 1.81 MHz a small duty factor keeps the core cool.
    const CheckConditions cool{50, 100, 1e-6};
    const double fluxLimit = FluxGuidelineAt(1.81);
    const double saturation = *MaterialOf(core).saturationGauss;

    struct Case {
        const char* what;
        CheckConditions conditions;
        double frequencyMhz;
        bool (*onItsSide)(const CheckResult&);
        Verdict verdict;
    };
    const Case cases[] = {
        {"rise just under 30 K",
         {50, 300, dutyForRise(warmBand, 3.5, 30 * (1 - kHair))}, 3.5,
         [](const CheckResult& r) { return r.rise < 30; }, Verdict::Ok},
        {"rise just over 30 K",
         {50, 300, dutyForRise(warmBand, 3.5, 30 * (1 + kHair))}, 3.5,
         [](const CheckResult& r) { return r.rise > 30 && r.flux < r.fluxLimit; }, Verdict::Warm},
        {"rise just under 60 K",
         {50, 300, dutyForRise(warmBand, 3.5, 60 * (1 - kHair))}, 3.5,
         [](const CheckResult& r) { return r.rise < 60 && r.rise > 30; }, Verdict::Warm},
        {"rise just over 60 K",
         {50, 300, dutyForRise(warmBand, 3.5, 60 * (1 + kHair))}, 3.5,
         [](const CheckResult& r) { return r.rise > 60 && r.lossDb.has_value(); }, Verdict::Hot},
        {"flux just under the guideline",
         {50, powerForFlux(cool, 1.81, fluxLimit * (1 - kHair)), cool.duty}, 1.81,
         [](const CheckResult& r) { return r.flux < r.fluxLimit && r.rise < 30; }, Verdict::Ok},
        {"flux just over the guideline",
         {50, powerForFlux(cool, 1.81, fluxLimit * (1 + kHair)), cool.duty}, 1.81,
         [](const CheckResult& r) { return r.flux > r.fluxLimit && r.rise < 30; }, Verdict::Warm},
        {"flux just under saturation",
         {50, powerForFlux(cool, 1.81, saturation * (1 - kHair)), cool.duty}, 1.81,
         [](const CheckResult& r) { return r.rise < 30 && r.lossDb.has_value(); }, Verdict::Warm},
        {"flux just over saturation",
         {50, powerForFlux(cool, 1.81, saturation * (1 + kHair)), cool.duty}, 1.81,
         [](const CheckResult& r) { return r.rise < 30 && r.lossDb.has_value(); }, Verdict::Hot},
        {"core loss just under the power",
         {resistanceForLossShare(1.81, 1 - kHair), 1, cool.duty}, 1.81,
         [](const CheckResult& r) { return r.coreLoss < 1 && r.flux < r.fluxLimit && r.rise < 30; }, Verdict::Ok},
        {"core loss just over the power",
         {resistanceForLossShare(1.81, 1 + kHair), 1, cool.duty}, 1.81,
         [](const CheckResult& r) { return r.coreLoss > 1 && r.flux < r.fluxLimit && r.rise < 30; }, Verdict::Hot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckResult r = CheckWinding(core, kTurns, c.conditions, c.frequencyMhz);
        ASSERT_TRUE(c.onItsSide(r)) << "rise " << r.rise << " K, B " << r.flux << " of " << r.fluxLimit
                                    << " G, loss " << r.coreLoss << " of " << c.conditions.power << " W";
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_EQ(r.lossDb.has_value(), r.coreLoss < c.conditions.power);
    }
}

}  // namespace
}  // namespace orben
