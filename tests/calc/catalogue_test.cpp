// Test kind: unit
// The makers' data as compiled in, against the files it is built from, and
// the look-ups over it.
#include "calc/catalogue.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "csv_table.hpp"

namespace orben {
namespace {

using test::CsvTable;

// Reads from the source tree at run time, so the path in ORBEN_SOURCE_DIR must still exist where
// the test runs.
CsvTable DataFile(const std::string& name) { return CsvTable(std::string(ORBEN_SOURCE_DIR) + "/data/cores/" + name); }

// Puts a ';' between labels and none at the ends, so {"a", "b"} gives "a;b" and a core without
// aliases gives "", equal to an empty field.
std::string Joined(std::span<const std::string_view> labels) {
    std::string joined;
    for (const std::string_view label : labels) joined += (joined.empty() ? "" : ";") + std::string(label);
    return joined;
}

// Material and revision together identify a table, for example "43/FR-2020-02"; the permeability
// rows carry the same two fields.
std::string MaterialKey(const MaterialRevision& m) { return std::string(m.material) + "/" + std::string(m.revision); }

// For names a test relies on. A missing core throws, which gtest reports as a failure of that
// test, where a null pointer would crash at its first use.
const ToroidCore& Named(std::string_view name) {
    const ToroidCore* core = FindToroid(name);
    if (core == nullptr) throw std::runtime_error("no core " + std::string(name));
    return *core;
}

// Rows are compared by index, so the compiled tables must keep the order of the files as well as
// their contents. A changed CSV field that was not built in again shows up here.
TEST(CatalogueTables, EqualTheDataFiles) {
    const CsvTable cores = DataFile("cores.csv");
    // The sizes are asserted before the loop because it indexes the compiled table with the file's
    // row numbers.
    ASSERT_EQ(ToroidCores().size(), cores.size());
    for (std::size_t i = 0; i < cores.size(); ++i) {
        const ToroidCore& c = ToroidCores()[i];
        // Adds the file and its line to each failure in this pass, so the checks below need no
        // message of their own.
        SCOPED_TRACE("cores.csv:" + std::to_string(cores.Line(i)));
        EXPECT_EQ(c.name, cores.Field(i, "name"));
        // Blanks around a ';' are not part of a label.
        EXPECT_EQ(Joined(c.aliases), cores.Field(i, "aliases"));
        EXPECT_EQ(MakerName(c.maker), cores.Field(i, "maker"));
        EXPECT_EQ(MaterialKindName(c.kind), cores.Field(i, "kind"));
        EXPECT_EQ(c.material, cores.Field(i, "material"));
        // The pointer is asserted before the next lines read through it. Material is checked twice
        // on purpose: once as the core's own field and once through the linked revision, so a core
        // joined to another material's revision fails.
        ASSERT_NE(c.revision, nullptr);
        EXPECT_EQ(c.revision->material, cores.Field(i, "material"));
        EXPECT_EQ(c.revision->revision, cores.Field(i, "material_revision"));
        EXPECT_EQ(c.partNumber, cores.Field(i, "part_number"));
        // Exact equality is intended: the compiled figure and the one read here come from the same
        // decimal text and must give the same double.
        EXPECT_EQ(c.od, cores.Number(i, "od_mm"));
        EXPECT_EQ(c.id, cores.Number(i, "id_mm"));
        EXPECT_EQ(c.height, cores.Number(i, "height_mm"));
        EXPECT_EQ(c.ae, cores.Number(i, "ae_mm2"));
        EXPECT_EQ(c.le, cores.Number(i, "le_mm"));
        EXPECT_EQ(c.ve, cores.Number(i, "ve_mm3"));
        EXPECT_EQ(c.alPublished, cores.Number(i, "al_nh"));
        EXPECT_EQ(c.alTolerancePct, cores.Number(i, "al_tolerance_pct"));
        EXPECT_EQ(c.alBasis, cores.Field(i, "al_basis"));
        EXPECT_EQ(c.stack, cores.Number(i, "stack"));
        EXPECT_EQ(c.geometryBasis, cores.Field(i, "geometry_basis"));
        EXPECT_EQ(c.source, cores.Field(i, "source"));
        EXPECT_EQ(c.note, cores.Field(i, "note"));
    }

    const CsvTable materials = DataFile("materials.csv");
    ASSERT_EQ(MaterialRevisions().size(), materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const MaterialRevision& m = MaterialRevisions()[i];
        SCOPED_TRACE("materials.csv:" + std::to_string(materials.Line(i)));
        EXPECT_EQ(m.material, materials.Field(i, "material"));
        EXPECT_EQ(m.revision, materials.Field(i, "revision"));
        EXPECT_EQ(m.revisionDate, materials.Field(i, "revision_date"));
        EXPECT_EQ(MaterialKindName(m.kind), materials.Field(i, "kind"));
        EXPECT_EQ(MakerName(m.maker), materials.Field(i, "maker"));
        EXPECT_EQ(m.muInitial, materials.Number(i, "mu_i"));
        EXPECT_EQ(m.bsat25Gauss, materials.Number(i, "bsat_25c_gauss"));
        EXPECT_EQ(m.bsat100Gauss, materials.Number(i, "bsat_100c_gauss"));
        EXPECT_EQ(m.bsatTestFieldOe, materials.Number(i, "bsat_test_field_oe"));
        EXPECT_EQ(m.curieCelsius, materials.Number(i, "curie_c"));
        EXPECT_EQ(m.densityGramPerCm3, materials.Number(i, "density_g_cm3"));
        // An empty loss_a means that the material has no loss formula, and then the compiled
        // optional must be empty. Otherwise the four coefficients are compared together.
        if (materials.Field(i, "loss_a").empty()) {
            EXPECT_FALSE(m.loss);
        } else {
            ASSERT_TRUE(m.loss);
            EXPECT_EQ(m.loss->a, materials.Number(i, "loss_a"));
            EXPECT_EQ(m.loss->b, materials.Number(i, "loss_b"));
            EXPECT_EQ(m.loss->c, materials.Number(i, "loss_c"));
            EXPECT_EQ(m.loss->d, materials.Number(i, "loss_d"));
        }
        EXPECT_EQ(m.source, materials.Field(i, "source"));
        EXPECT_EQ(m.note, materials.Field(i, "note"));
    }

    // Each row in its revision's table, in file order.
    const CsvTable permeability = DataFile("permeability.csv");
    ASSERT_EQ(PermeabilitySamples().size(), permeability.size());
    // The file is one flat list, the compiled samples are split by revision. This counter runs on
    // across the revisions: if the first one holds 50 samples, the first sample of the second is
    // compared with row 50.
    std::size_t row = 0;
    for (const MaterialRevision& m : MaterialRevisions()) {
        for (const PermeabilitySample& s : m.permeability) {
            SCOPED_TRACE("permeability.csv:" + std::to_string(permeability.Line(row)));
            // Stops the walk if the revisions hold more samples than the file has rows, before a
            // row past the end is read.
            ASSERT_LT(row, permeability.size());
            // Catches a sample that was sorted into the wrong revision even when its figures
            // happen to agree.
            EXPECT_EQ(MaterialKey(m), permeability.Field(row, "material") + "/" + permeability.Field(row, "revision"));
            EXPECT_EQ(s.frequencyMhz, permeability.Number(row, "f_mhz"));
            EXPECT_EQ(s.muReal, permeability.Number(row, "mu_real"));
            EXPECT_EQ(s.muImag, permeability.Number(row, "mu_imag"));
            EXPECT_EQ(s.source, permeability.Field(row, "source"));
            ++row;
        }
    }
    // The loops visit only samples that belong to a revision. Ending short of the file's size
    // means that some rows were not reached through one.
    EXPECT_EQ(row, permeability.size()) << "rows of no revision";

    const CsvTable guideline = DataFile("flux-guideline.csv");
    ASSERT_EQ(FluxGuidePoints().size(), guideline.size());
    for (std::size_t i = 0; i < guideline.size(); ++i) {
        // No trace is set in this loop, so the index is added to each check by hand.
        EXPECT_EQ(FluxGuidePoints()[i].frequencyMhz, guideline.Number(i, "frequency_MHz")) << i;
        EXPECT_EQ(FluxGuidePoints()[i].maxGauss, guideline.Number(i, "B_max_G")) << i;
        EXPECT_EQ(FluxGuidePoints()[i].source, guideline.Field(i, "source")) << i;
    }
}

// Every name and alias finds its own core again: no label is lost, doubled
// or out of order in the sorted table.
TEST(CatalogueLookUp, EveryNameAndAliasFindsItsCore) {
    std::set<std::string_view> keys;
    // insert reports false in its second member when the key is already there, so two cores
    // sharing a label fail with that label's text.
    for (const CoreLabel& label : CoreLabels()) EXPECT_TRUE(keys.insert(label.key).second) << label.key;
    for (const ToroidCore& core : ToroidCores()) {
        // The address is compared, not the name: the look-up must return the table's own entry,
        // which lets callers compare cores by pointer.
        EXPECT_EQ(FindToroid(core.name), &core) << core.name;
        for (const std::string_view alias : core.aliases) EXPECT_EQ(FindToroid(alias), &core) << alias;
    }
}

// Blanks and case are dropped before the look-up, hyphens are kept because they tell makers apart:
// FT240-43 and FT-240-43 are different cores. The last five rows show that a near miss, a size
// without its material or an empty text gives nullptr, with no guess at a similar core.
TEST(CatalogueLookUp, IgnoresCaseAndBlanksButNotHyphens) {
    struct Case {
        const char* typed;
        const char* found;  // nullptr: none
    };
    const Case cases[] = {
        {"FT240-43", "FT240-43"},
        {"ft240-43", "FT240-43"},
        {" FT 240 - 43 ", "FT240-43"},
        {"FT-240-43", "FT-240-43"},  // Amidon's part of that size
        {"Amidon FT240-43", "FT-240-43"},
        {"amidonft240-43", "FT-240-43"},
        {"5943003801", "FT240-43"},
        {"2643251002", "FT154B-43"},
        {"2x5943003801", "FT240-43x2"},
        {"ft240-43X2", "FT240-43x2"},
        {"FT240-43 cable core", "2643803802"},
        {"T200B-2", "T200A-2"},
        {"T-200-2", "T200-2"},
        {"FT114-31", "FT114A-31"},
        {"FT200-31", "2631626202"},
        {"FT24043", nullptr},
        {"FT240", nullptr},
        {"FT240-43x4", nullptr},
        {"", nullptr},
        {"   ", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        const ToroidCore* core = FindToroid(c.typed);
        if (c.found == nullptr) {
            // The message is evaluated only when the check fails, and then core is not null, so
            // reading its name here is valid.
            EXPECT_EQ(core, nullptr) << core->name;
        } else {
            ASSERT_NE(core, nullptr);
            EXPECT_EQ(core->name, c.found);
        }
    }
}

// Suggestions for a name that was not found, three unless a count is given. The lists are compared
// whole, so the order is part of the promise: nearest first, and at equal distance the one that
// stands earlier in the catalogue.
TEST(CatalogueLookUp, NearestNamesOfOneNotFound) {
    struct Case {
        const char* typed;
        std::vector<std::string_view> nearest;
    };
    const Case cases[] = {
        // Ties in catalogue order.
        {"FT24043", {"FT240-43", "FT240-31", "FT290-43"}},
        // Part numbers count as much as names.
        {"5943003800", {"FT240-43", "FT15-43", "FT240-43x3"}},
        // T200A-2's old name T200-2B is as near as T200-2.
        {"t200-22", {"T200A-2", "T200-2", "T400-2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(NearestToroidNames(c.typed), c.nearest) << c.typed;
    // A name that exists is its own nearest, and the count limits the list down to none at all.
    EXPECT_EQ(NearestToroidNames("FT240-43", 1), std::vector<std::string_view>{"FT240-43"});
    EXPECT_TRUE(NearestToroidNames("x", 0).empty());
}

// An empty request takes the core's default revision, a given one is matched without regard to
// case. The two refusals differ: FR-52 exists but belongs to another material, FR-2099 exists
// nowhere. Both must leave the user with the reason, not with the default revision.
TEST(CatalogueRevision, DefaultOtherOfTheSameMaterialOrRefused) {
    struct Case {
        const char* core;
        const char* asked;
        const char* chosen;  // nullptr: refused
        const char* message;
    };
    const Case cases[] = {
        {"FT240-43", "", "FR-2020-02", ""},
        {"FT240-43", "FR-pre-2020", "FR-pre-2020", ""},
        {"FT240-43", "fr-pre-2020", "FR-pre-2020", ""},
        {"FT240-61", "", "FR-2022", ""},
        {"FT240-61", "FR-pre-2021", "FR-pre-2021", ""},
        {"T200-2", "", "MM-2", ""},
        {"FT240-43", "FR-52", nullptr, "Die Revision FR-52 gehört zu Material 52, FT240-43 ist aus Material 43 "
                                       "(FR-2020-02, FR-pre-2020)"},
        {"FT240-61", "MM-2", nullptr, "Die Revision MM-2 gehört zu Material 2"},
        {"FT240-43", "FR-2099", nullptr, "Material 43 hat keine Revision FR-2099 (FR-2020-02, FR-pre-2020)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.core) + " " + c.asked);
        const Result<const MaterialRevision*> chosen = ChooseRevision(Named(c.core), c.asked);
        if (c.chosen == nullptr) {
            ASSERT_FALSE(chosen.ok());
            // A substring is enough, so a row may give just the start of the message, as the one
            // for MM-2 does.
            EXPECT_NE(chosen.failure().message.find(c.message), std::string::npos) << chosen.failure().message;
        } else {
            ASSERT_TRUE(chosen.ok()) << chosen.failure().message;
            EXPECT_EQ((*chosen)->revision, c.chosen);
            // Whatever was asked for, the chosen revision must be of the core's own material.
            EXPECT_EQ((*chosen)->material, Named(c.core).material);
        }
    }
}

// Published and computed inductance factors side by side. A stack of two doubles the factor of one
// core, as its cross-section doubles at the same path length: 2 · 1075 = 2150 nH published, 2 ·
// 2054 = 4108 nH computed.
TEST(CatalogueFigures, AlPublishedOrComputedToleranceSaturationSurface) {
    struct Case {
        const char* core;
        double al;
        bool computed;
        double tolerance;
        double saturation;
        double surface;  // cm², 0: not checked
        ModelSupport support;
    };
    const Case cases[] = {
        {"FT240-43", 1075, false, 0.20, 2500, 0, ModelSupport::Checkable},
        {"FT240-43x2", 2150, false, 0.20, 2500, 115.6, ModelSupport::Checkable},
        // Suppression cores: µi·µ0·Ae/le, as their notes give it.
        {"FT240-31", 2054, true, 0.20, 2100, 0, ModelSupport::Checkable},
        {"FT240-31x2", 4108, true, 0.20, 2100, 0, ModelSupport::Checkable},
        {"FT154B-43", 3016, true, 0.20, 2500, 0, ModelSupport::Checkable},
        {"FT102B-61", 505, true, 0.20, 2160, 0, ModelSupport::Checkable},
        // Amidon gives no tolerance and no permeability table.
        {"FT-240-43", 1240, false, 0.20, 2950, 0, ModelSupport::NoPermeabilityTable},
        {"T200-2", 12, false, 0.05, 14806, 60.93, ModelSupport::Checkable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.core);
        const ToroidCore& core = Named(c.core);
        const InductanceFactor al = AlOf(core);
        // A published value must come through unchanged, hence a bound of 0. A computed one is
        // listed here rounded to whole nanohenries, hence 0.5.
        EXPECT_NEAR(al.nanohenry, c.al, c.computed ? 0.5 : 0);
        EXPECT_EQ(al.computed, c.computed);
        // The tables hold percent, the function returns a fraction: 20 becomes 0.20. The division
        // may round, so a few last places are allowed.
        EXPECT_DOUBLE_EQ(ToleranceOf(core), c.tolerance);
        EXPECT_EQ(SaturationOf(*core.revision), c.saturation);
        if (c.surface > 0) {
            EXPECT_NEAR(SurfaceOf(core), c.surface, 0.05);
        }
        EXPECT_EQ(SupportOf(*core.revision), c.support);
    }
    // The earlier 43 data has no Bsat at 100 °C: its 25 °C figure stands in.
    EXPECT_EQ(SaturationOf(*ChooseRevision(Named("FT240-43"), "FR-pre-2020").value()), 2900);
    // An unknown material gives an empty list, not a failure.
    EXPECT_EQ(RevisionsOf("43").size(), 2u);
    EXPECT_TRUE(RevisionsOf("44").empty());
}

}  // namespace
}  // namespace orben
