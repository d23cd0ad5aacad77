// Test kind: unit
// Measured cores: µ from a winding's impedance (the data README's worked
// example to its digits, the fixture and the self-capacitance taken out,
// the trust of each point), the names a measured core may take, and the
// registry: the look-ups find a measured core, and the check of it differs
// from the maker's core by exactly its µ.
#include "calc/measured_core.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/bands.hpp"
#include "printed_figures.hpp"

namespace orben {
namespace {

using test::ExpectAsPrinted;
using test::PrintedFigure;

const ToroidCore* Core(std::string_view name) {
    const ToroidCore* core = FindCatalogueToroid(name);
    if (core == nullptr) throw std::runtime_error("no core " + std::string(name));
    return core;
}

TouchstoneData Parsed(std::string_view text, int ports) {
    TouchstoneResult result = ParseTouchstone(text, {ports});
    if (!result) throw std::runtime_error("the test's file does not read");
    return std::move(result).value();
}

// A registry emptied before and after each test.
class Registry : public testing::Test {
protected:
    void SetUp() override { ClearMeasuredCores(); }
    void TearDown() override { ClearMeasuredCores(); }
};

// The maker's table of the core's default revision as measured samples,
// each µ times k.
MeasuredCoreRecord MakerTableAs(std::string name, std::string_view base, double k) {
    MeasuredCoreRecord record;
    record.name = std::move(name);
    record.baseCore = std::string(base);
    record.sourceFile = "sweep.s1p";
    record.date = "2024-03-05";
    for (const PermeabilitySample& s : Core(base)->revision->permeability)
        record.samples.push_back({s.frequencyMhz, {s.muReal * k, s.muImag * k}, true});
    return record;
}

// ---------------------------------------------------------------- µ from the impedance

// (f) One turn on FT240-43 at 1 MHz, Z = 0.16 + j5.34 Ω and 0.53 + j6.32 Ω,
// read from a one-port file of Z parameters normalised to 50 Ω.
TEST(MeasuredPermeability, TheWorkedExampleToItsDigits) {
    const TouchstoneData data = Parsed("# MHz Z RI R 50\n1 0.0032 0.1068\n", 1);
    const TouchstoneData second = Parsed("# MHz Z RI R 50\n1 0.0106 0.1264\n", 1);
    const MeasurementSetup setup{Core("FT240-43"), 1};
    const auto first = MeasurePermeability(data, setup);
    const auto other = MeasurePermeability(second, setup);
    ASSERT_TRUE(first && other);
    const double l0 = BaseInductance(1, 158, 145);
    const ComplexPermeability maker = FerritePermeabilityAt(Core("FT240-43")->revision->permeability, 1);
    const PrintedFigure figures[] = {
        {"L0 nH", l0 * 1e9, "1.369"},
        {"ωL0 mΩ", 2 * std::numbers::pi * 1e6 * l0 * 1e3, "8.604"},
        {"µ′", (*first)[0].mu.real, "620.7"},
        {"µ″", (*first)[0].mu.imag, "18.60"},
        {"the maker's µ′", maker.real, "851.4"},
        {"the maker's µ″", maker.imag, "48.0"},
        {"second core µ′", (*other)[0].mu.real, "734.6"},
        {"second core µ″", (*other)[0].mu.imag, "61.60"},
    };
    ExpectAsPrinted(figures);
    // |Z| ≈ 5.3 Ω is just above Z0/10: trusted.
    EXPECT_EQ((*first)[0].trust, PointTrust::Trusted);
}

// The fixture's inductance comes off first, then C_s in parallel: a Z built
// from a known Z_L with both added gives Z_L back.
TEST(MeasuredPermeability, TakesOutTheFixtureThenTheSelfCapacitance) {
    const double f = 14;
    const double omega = 2 * std::numbers::pi * f * 1e6;
    const ComplexNumber zL{800, 1500};
    const double cs = 2.5;  // pF
    const double lf = 30;   // nH
    const ComplexNumber withC = ComplexNumber{1, 0} / (ComplexNumber{1, 0} / zL + ComplexNumber{0, omega * cs * 1e-12});
    const ComplexNumber measured = withC + ComplexNumber{0, omega * lf * 1e-9};
    const auto back = CoreImpedanceOf(measured, f, {lf, cs});
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->re, zL.re, 1e-9 * Abs(zL));
    EXPECT_NEAR(back->im, zL.im, 1e-9 * Abs(zL));
    // Taken out in the other order it would be wrong by far more.
    const ComplexNumber otherOrder = *CoreImpedanceOf(*CoreImpedanceOf(measured, f, {0, cs}), f, {lf, 0});
    EXPECT_GT(Abs(otherOrder - zL), 1);
    // Nothing given: Z itself.
    const auto same = CoreImpedanceOf(measured, f, {});
    EXPECT_EQ(same->re, measured.re);
    EXPECT_EQ(same->im, measured.im);
    // Exactly the fixture's reactance: nothing left of the winding.
    EXPECT_FALSE(CoreImpedanceOf({0, omega * lf * 1e-9}, f, {lf, 0}));
}

TEST(MeasuredPermeability, MarksEachPointThatCannotBeTrusted) {
    // S11 against 50 Ω: trusted from 5 to 500 Ω, with a resistance of at least 0.
    const TouchstoneData data = Parsed(
        "# MHz S RI R 50\n"
        "1 -0.6 0.3\n"   // |Z| ≈ 17 Ω: trusted
        "2 0.95 0.05\n"  // |Z| ≈ 1.4 kΩ: above 10·Z0
        "3 1 0\n"        // Γ = 1: an open, no impedance
        "4 -0.3 0.2\n"   // Re Z > 0: trusted
        "5 0.2 1.0\n",   // |Γ| > 1: R < 0, µ″ < 0
        1);
    const auto points = MeasurePermeability(data, {Core("FT240-43"), 2});
    ASSERT_TRUE(points);
    ASSERT_EQ(points->size(), 5U);
    const PointTrust expected[] = {PointTrust::Trusted, PointTrust::OutsideRange, PointTrust::Undefined,
                                   PointTrust::Trusted, PointTrust::NegativeLoss};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ((*points)[i].trust, expected[i]) << "point " << i;
    EXPECT_EQ((*points)[0].frequencyMhz, 1);

    // A through fixture by its own range: series-through trusts a large Z,
    // shunt-through a small one (their Z multiply to Z0², so the same S21
    // is trusted or not in both).
    const TouchstoneData through = Parsed(
        "# MHz S RI R 50\n"
        "1 0 0 0.02 0 0.02 0 0 0\n"
        "2 0 0 0.99 0 0.99 0 0 0\n",
        2);
    const auto series = MeasurePermeability(through, {Core("FT240-43"), 2, Fixture::SeriesThrough});
    const auto shunt = MeasurePermeability(through, {Core("FT240-43"), 2, Fixture::ShuntThrough});
    ASSERT_TRUE(series && shunt);
    EXPECT_NEAR((*series)[0].impedance.re, 4900, 1e-9);
    EXPECT_NEAR((*series)[1].impedance.re, 100 * 0.01 / 0.99, 1e-9);
    EXPECT_NEAR((*shunt)[0].impedance.re, 50 * 0.02 / 1.96, 1e-9);
    EXPECT_NEAR((*shunt)[1].impedance.re, 2475, 1e-9);
    for (const auto* fixture : {&*series, &*shunt}) {
        EXPECT_EQ((*fixture)[0].trust, PointTrust::Trusted);
        EXPECT_EQ((*fixture)[1].trust, PointTrust::OutsideRange);
    }
}

TEST(MeasuredPermeability, RefusesAFixtureTheFileCannotGive) {
    const TouchstoneData onePort = Parsed("# MHz S RI R 50\n1 0.5 0\n", 1);
    EXPECT_FALSE(MeasurePermeability(onePort, {Core("FT240-43"), 1, Fixture::SeriesThrough}));
    EXPECT_FALSE(MeasurePermeability(onePort, {Core("FT240-43"), 0}));
    EXPECT_FALSE(MeasurePermeability(onePort, {Core("FT240-43"), 1, Fixture::Reflection, -1}));
    EXPECT_FALSE(MeasurePermeability(onePort, {nullptr, 1}));
}

// ---------------------------------------------------------------- names

TEST_F(Registry, NamesMustBeNamesOfTheirOwn) {
    ASSERT_TRUE(AddMeasuredCore(MakerTableAs("Mein43", "FT240-43", 1)));
    struct Case {
        const char* name;
        bool allowed;
    };
    const Case cases[] = {
        {"FT240-43-bench", true},
        {"a", true},
        {"9+x_y.z", true},
        {"", false},
        {"../x", false},
        {"dir/x", false},
        {"dir\\x", false},
        {"C:x", false},
        {".hidden", false},
        {"-option", false},
        {"with blank", false},
        {"Grün", false},
        {"tab\tname", false},
        {"NUL", false},
        {"com1.txt", false},
        {"lpt9", false},
        {"com0", true},
        {"console", true},
        {"FT240-43", false},                                   // a catalogue name
        {"ft240-43", false},                                   // as the look-up compares
        {"5943003801", false},                                 // an alias
        {"mein43", false},                                     // a measured core's
        {"x2345678901234567890123456789012345678901", false},  // 41 characters
        {"x234567890123456789012345678901234567890", true},    // 40
    };
    for (const Case& c : cases) EXPECT_EQ(CheckMeasuredName(c.name).ok(), c.allowed) << c.name;
    // The refusal says why.
    EXPECT_NE(CheckMeasuredName("FT240-43").failure().message.find("Katalog"), std::string::npos);
    EXPECT_NE(CheckMeasuredName("MEIN43").failure().message.find("--remove Mein43"), std::string::npos);
    EXPECT_NE(CheckMeasuredName("a\x1b[2J").failure().message.find("\\x1b"), std::string::npos);
}

// ---------------------------------------------------------------- the registry

TEST_F(Registry, LookUpsFindAMeasuredCoreBesideTheCatalogue) {
    ASSERT_TRUE(AddMeasuredCore(MakerTableAs("Bench-43", "FT240-43", 1)));
    const ToroidCore* measured = FindToroid("bench-43");
    ASSERT_NE(measured, nullptr);
    EXPECT_EQ(measured->name, "Bench-43");
    EXPECT_EQ(FindCatalogueToroid("Bench-43"), nullptr);
    EXPECT_EQ(FindMeasuredToroid("FT240-43"), nullptr);
    ASSERT_NE(MeasurementOf(*measured), nullptr);
    EXPECT_EQ(MeasurementOf(*Core("FT240-43")), nullptr);
    EXPECT_EQ(&BaseCoreOf(*measured), Core("FT240-43"));
    EXPECT_EQ(&BaseCoreOf(*Core("FT240-43")), Core("FT240-43"));
    EXPECT_EQ(MeasuredToroids(), std::vector<const ToroidCore*>{measured});
    const auto listed = CatalogueAndMeasuredToroids();
    ASSERT_EQ(listed.size(), ToroidCores().size() + 1);
    EXPECT_EQ(listed.front(), &ToroidCores().front());
    EXPECT_EQ(listed.back(), measured);
    // The catalogue's geometry and figures, its own revision.
    const ToroidCore& base = *Core("FT240-43");
    EXPECT_EQ(measured->ae, base.ae);
    EXPECT_EQ(measured->le, base.le);
    EXPECT_EQ(measured->od, base.od);
    EXPECT_EQ(measured->alPublished, base.alPublished);
    EXPECT_EQ(ToleranceOf(*measured), ToleranceOf(base));
    EXPECT_EQ(measured->material, "43");
    EXPECT_EQ(measured->revision->revision, kMeasuredRevision);
    EXPECT_EQ(measured->revision->curieCelsius, base.revision->curieCelsius);
    // Its own revision only.
    EXPECT_TRUE(ChooseRevision(*measured, ""));
    EXPECT_TRUE(ChooseRevision(*measured, "MEASURED"));
    EXPECT_FALSE(ChooseRevision(*measured, "FR-pre-2020"));
    // A near name offers it.
    const auto near = NearestToroidNames("bench-4");
    ASSERT_FALSE(near.empty());
    EXPECT_EQ(near.front(), "Bench-43");

    ClearMeasuredCores();
    EXPECT_EQ(FindToroid("bench-43"), nullptr);
}

TEST_F(Registry, OnlyTrustedSamplesMakeTheTable) {
    MeasuredCoreRecord record = MakerTableAs("Partial", "FT240-43", 1);
    record.samples = {{1, {600, 20}, true}, {2, {9999, 9999}, false}, {3, {500, 60}, true}};
    ASSERT_TRUE(AddMeasuredCore(record));
    const auto table = FindToroid("Partial")->revision->permeability;
    ASSERT_EQ(table.size(), 2U);
    const ComplexPermeability between = FerritePermeabilityAt(table, 2);
    EXPECT_EQ(between.real, 550);
    EXPECT_EQ(between.imag, 40);
}

TEST_F(Registry, RefusesARecordTheModelCannotUse) {
    struct Case {
        const char* what;
        void (*spoil)(MeasuredCoreRecord&);
    };
    const Case cases[] = {
        {"a catalogue name", [](MeasuredCoreRecord& r) { r.name = "FT140-43"; }},
        {"a path", [](MeasuredCoreRecord& r) { r.name = "a/b"; }},
        {"an unknown base core", [](MeasuredCoreRecord& r) { r.baseCore = "FT999-43"; }},
        {"a measured base core", [](MeasuredCoreRecord& r) { r.baseCore = "First"; }},
        {"iron powder", [](MeasuredCoreRecord& r) { r.baseCore = "T200-2"; }},
        {"no turns", [](MeasuredCoreRecord& r) { r.turns = 0; }},
        {"no samples", [](MeasuredCoreRecord& r) { r.samples.clear(); }},
        {"none trusted",
         [](MeasuredCoreRecord& r) {
             for (auto& s : r.samples) s.trusted = false;
         }},
        {"falling", [](MeasuredCoreRecord& r) { r.samples[1].frequencyMhz = r.samples[0].frequencyMhz; }},
        {"not finite", [](MeasuredCoreRecord& r) { r.samples[2].mu.real = std::nan(""); }},
        {"a trusted negative loss", [](MeasuredCoreRecord& r) { r.samples[3].mu.imag = -1; }},
        {"a negative capacitance", [](MeasuredCoreRecord& r) { r.capacitancePf = -1; }},
    };
    ASSERT_TRUE(AddMeasuredCore(MakerTableAs("First", "FT240-43", 1)));
    for (const Case& c : cases) {
        MeasuredCoreRecord record = MakerTableAs("Spoilt", "FT240-43", 1);
        c.spoil(record);
        const Outcome added = AddMeasuredCore(record);
        ASSERT_FALSE(added) << c.what;
        EXPECT_FALSE(added.failure().message.empty()) << c.what;
    }
    EXPECT_EQ(MeasuredToroids().size(), 1U);
    // A core without the maker's table (Amidon's 43) can be measured, and
    // then checked.
    MeasuredCoreRecord amidon = MakerTableAs("Amidon-bench", "FT240-43", 1);
    amidon.baseCore = "FT-240-43";
    ASSERT_TRUE(Core("FT-240-43")->revision->permeability.empty());
    ASSERT_TRUE(AddMeasuredCore(amidon));
    EXPECT_TRUE(ModelRevision(*FindToroid("Amidon-bench"), ""));
}

// The check of a measured core is the check of its µ: a table equal to the
// maker's gives the maker's figures, and µ doubled doubles Z_L exactly (a
// power of two loses no digit) and halves the ferrite's core loss.
TEST_F(Registry, TheCheckChangesByExactlyTheMeasuredPermeability) {
    ASSERT_TRUE(AddMeasuredCore(MakerTableAs("Same", "FT240-43", 1)));
    ASSERT_TRUE(AddMeasuredCore(MakerTableAs("Double", "FT240-43", 2)));
    std::vector<double> bands;
    for (const BandFrequency& band : kBandEdges) bands.push_back(band.frequency);
    const auto check = [&](const char* name) {
        CoreCheckInput input;
        input.core = FindToroid(name);
        input.turns = 3;
        input.power = 300;
        Result<CoreCheck> result = CheckCore(input, bands);
        if (!result) throw std::runtime_error(result.failure().message);
        return std::move(result).value();
    };
    const CoreCheck maker = check("FT240-43");
    const CoreCheck same = check("Same");
    const CoreCheck twice = check("Double");
    EXPECT_EQ(same.selfResonanceMhz, maker.selfResonanceMhz);
    EXPECT_EQ(same.tolerance, maker.tolerance);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const CheckPoint& m = maker.points[i];
        const CheckPoint& s = same.points[i];
        const CheckPoint& d = twice.points[i];
        for (const auto& [a, b] : {std::pair{&m.nominal, &s.nominal}, std::pair{&m.worst, &s.worst}}) {
            EXPECT_EQ(a->zw.re, b->zw.re) << bands[i];
            EXPECT_EQ(a->zw.im, b->zw.im) << bands[i];
            EXPECT_EQ(a->coreLoss, b->coreLoss) << bands[i];
            EXPECT_EQ(a->heat.rise, b->heat.rise) << bands[i];
            EXPECT_EQ(a->swr, b->swr) << bands[i];
        }
        EXPECT_EQ(m.verdict.level, s.verdict.level) << bands[i];
        EXPECT_EQ(m.flux, s.flux) << bands[i];

        EXPECT_EQ(d.nominal.mu.real, 2 * m.nominal.mu.real) << bands[i];
        EXPECT_EQ(d.nominal.mu.imag, 2 * m.nominal.mu.imag) << bands[i];
        EXPECT_EQ(d.nominal.zL.re, 2 * m.nominal.zL.re) << bands[i];
        EXPECT_EQ(d.nominal.zL.im, 2 * m.nominal.zL.im) << bands[i];
        EXPECT_EQ(d.worst.zL.re, 2 * m.worst.zL.re) << bands[i];
        EXPECT_EQ(d.nominal.coreLoss, m.nominal.coreLoss / 2) << bands[i];
        EXPECT_EQ(d.flux, m.flux) << bands[i];  // B comes from the voltage, not from µ
    }
}

}  // namespace
}  // namespace orben
