// Test kind: unit
// The compiled-in core tables against the data files they are built from,
// and the look-ups over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/number_grammar.hpp"
#include "calc/core_catalogue.hpp"

namespace orben {
namespace {

using Row = std::vector<std::string>;

// The rows of a data file after its header, split into fields; a quoted
// field may hold commas and doubled quotes.
std::vector<Row> ReadCsv(const std::string& name) {
    // Binary mode hands over the line ends as they stand in the file on each platform, which is
    // why a trailing '\r' is taken off by hand below. The path starts at the source directory, so
    // the test does not depend on where it is run.
    std::ifstream file(std::string(ORBEN_SOURCE_DIR) + "/data/cores-classic/" + name, std::ios::binary);
    // ASSERT_TRUE needs a function that returns void, so a file that cannot be opened is recorded
    // here and the function goes on to return no rows. The size check in the caller then stops the
    // comparison.
    EXPECT_TRUE(file) << name;
    std::vector<Row> rows;
    std::string line;
    std::getline(file, line);  // header
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // One empty field exists from the start, so row.back() is valid for the first character. A
        // line with n unquoted commas gives n + 1 fields, and a trailing comma gives an empty last
        // one.
        Row row(1);
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            // The doubled quote has to be tested before the single one. The line "a ""b"", c",d
            // gives two fields, a "b", c and d: the comma after b falls inside the quotes and
            // stays text.
            if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                row.back() += '"';
                // Steps over the second quote of the pair, which would otherwise switch `quoted`
                // off in the middle of the field.
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                row.emplace_back();
            } else {
                row.back() += c;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Takes a copy because the exponent sign is rewritten before parsing: 1.2e-6 goes in as 1.2E-6.
// Text that does not parse fails the test with the text shown, and 0 stands in so that the
// remaining fields are still compared.
double Number(std::string text) {
    std::replace(text.begin(), text.end(), 'e', 'E');
    const std::optional<double> value = ParseNumber(text);
    EXPECT_TRUE(value) << "'" << text << "'";
    return value.value_or(0);
}

// An empty field means "no figure", which is not the same as 0. Text that is present but does not
// parse still fails in Number instead of passing as absent.
std::optional<double> OptionalNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return Number(text);
}

TEST(CoreTables, EqualTheDataFiles) {
    const auto cores = ReadCsv("cores.csv");
    // The loop indexes the compiled table with the file's row number, so unequal sizes must stop
    // the test first. It also means that the order of the table has to be the order of the file.
    ASSERT_EQ(Cores().size(), cores.size());
    for (std::size_t i = 0; i < cores.size(); ++i) {
        const Row& f = cores[i];
        const Core& c = Cores()[i];
        SCOPED_TRACE(f[0]);
        // Guards the accesses up to f[12]. The trace above may use f[0] earlier, since ReadCsv
        // gives each row at least one field.
        ASSERT_EQ(f.size(), 13u);
        EXPECT_EQ(c.name, f[0]);
        EXPECT_EQ(c.material, f[1]);
        EXPECT_EQ(CoreKindName(c.kind), f[2]);
        EXPECT_EQ(c.partNumber, f[3]);
        // The figures are compared without a tolerance: the compiled constant must be the very
        // double that the text of the file parses to.
        EXPECT_EQ(c.stacked, Number(f[4]));
        EXPECT_EQ(c.od, Number(f[5]));
        EXPECT_EQ(c.id, Number(f[6]));
        EXPECT_EQ(c.height, Number(f[7]));
        EXPECT_EQ(c.al, Number(f[8]));
        EXPECT_EQ(c.ae, Number(f[9]));
        EXPECT_EQ(c.le, Number(f[10]));
        EXPECT_EQ(c.ve, Number(f[11]));
        EXPECT_EQ(c.source, f[12]);
    }

    const auto materials = ReadCsv("materials.csv");
    ASSERT_EQ(Materials().size(), materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const Row& f = materials[i];
        const Material& m = Materials()[i];
        SCOPED_TRACE(f[0]);
        ASSERT_EQ(f.size(), 10u);
        EXPECT_EQ(m.name, f[0]);
        EXPECT_EQ(CoreKindName(m.kind), f[1]);
        EXPECT_EQ(m.muInitial, Number(f[2]));
        EXPECT_EQ(m.saturationGauss, OptionalNumber(f[3]));
        EXPECT_EQ(m.curieCelsius, OptionalNumber(f[4]));
        // The four coefficients stand or fall together, and the first one decides. Where it is
        // filled in, the other three are read with Number, not OptionalNumber, so none of them
        // counts as optional.
        if (f[5].empty()) {
            EXPECT_FALSE(m.loss);
        } else {
            ASSERT_TRUE(m.loss);
            EXPECT_EQ(m.loss->a, Number(f[5]));
            EXPECT_EQ(m.loss->b, Number(f[6]));
            EXPECT_EQ(m.loss->c, Number(f[7]));
            EXPECT_EQ(m.loss->d, Number(f[8]));
        }
        EXPECT_EQ(m.source, f[9]);
    }

    const auto points = ReadCsv("permeability.csv");
    ASSERT_EQ(PermeabilityPoints().size(), points.size());
    // Many rows share a material, so a failure is labelled with the row index instead of the name.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PermeabilityPoint& p = PermeabilityPoints()[i];
        EXPECT_EQ(p.material, points[i][0]) << i;
        EXPECT_EQ(p.frequencyHz, Number(points[i][1])) << i;
        EXPECT_EQ(p.muReal, Number(points[i][2])) << i;
        EXPECT_EQ(p.muImag, Number(points[i][3])) << i;
    }

    const auto guideline = ReadCsv("flux-guideline.csv");
    ASSERT_EQ(FluxGuideline().size(), guideline.size());
    for (std::size_t i = 0; i < guideline.size(); ++i) {
        EXPECT_EQ(FluxGuideline()[i].frequencyMhz, Number(guideline[i][0])) << i;
        EXPECT_EQ(FluxGuideline()[i].maxGauss, Number(guideline[i][1])) << i;
        EXPECT_EQ(FluxGuideline()[i].source, guideline[i][2]) << i;
    }
}

// What the model relies on: every core has its material, names are unique
// regardless of case, each ferrite has its permeability points in one run of
// rising frequency, and the guideline rises in frequency.
TEST(CoreTables, HoldWhatTheModelNeeds) {
    std::set<std::string> names;
    for (const Core& core : Cores()) {
        SCOPED_TRACE(std::string(core.name));
        const Material* material = FindMaterial(core.material);
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->kind, core.kind);
        std::string lower(core.name);
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char first.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(names.insert(lower).second) << "name twice";
        EXPECT_GT(core.od, core.id);
        EXPECT_GT(core.ae, 0);
        EXPECT_GT(core.le, 0);
    }
    // Sums what PermeabilityOf finds for each material. Comparing the sum with the whole table
    // afterwards shows up a row that no material reaches, such as a second run of a material whose
    // first run was returned.
    std::size_t counted = 0;
    for (const Material& material : Materials()) {
        SCOPED_TRACE(std::string(material.name));
        const auto points = PermeabilityOf(material);
        counted += points.size();
        // A ferrite is described by table rows, and it takes two to interpolate between. Any other
        // kind must have loss coefficients instead and no rows at all.
        if (material.kind == CoreKind::Ferrite) {
            EXPECT_GE(points.size(), 2u);
            EXPECT_TRUE(material.saturationGauss);
        } else {
            EXPECT_TRUE(points.empty());
            EXPECT_TRUE(material.loss);
        }
        // Strictly rising: two rows at one frequency would leave an interval of zero width to
        // interpolate over. Starting at 1 also lets an empty run pass without reading anything.
        for (std::size_t i = 1; i < points.size(); ++i)
            EXPECT_LT(points[i - 1].frequencyHz, points[i].frequencyHz) << points[i].frequencyHz;
    }
    EXPECT_EQ(counted, PermeabilityPoints().size()) << "points of one material apart, or of no material";
    for (std::size_t i = 1; i < FluxGuideline().size(); ++i)
        EXPECT_LT(FluxGuideline()[i - 1].frequencyMhz, FluxGuideline()[i].frequencyMhz);
}

TEST(CoreLookUp, FindsNamesRegardlessOfCase) {
    // Whatever case is typed, the core comes back under the catalogue's own spelling.
    for (const char* name : {"FT240-43x2", "ft240-43X2", "Ft240-43x2"}) {
        const Core* core = FindCore(name);
        ASSERT_NE(core, nullptr) << name;
        EXPECT_EQ(core->name, "FT240-43x2");
    }
    // Near misses: nothing, one character short, one too many, a leading blank, and a bare prefix.
    // The look-up has to match the whole name and neither trims nor completes it.
    for (const char* name : {"", "FT240-43x", "FT240-43x22", " FT240-43x2", "FT240"})
        EXPECT_EQ(FindCore(name), nullptr) << name;
}

TEST(CoreLookUp, NearestNamesOfAnUnknownName) {
    const std::vector<std::string_view> near = NearestCoreNames("ft240-43x4");
    ASSERT_EQ(near.size(), 3u);
    EXPECT_EQ(near[0], "FT240-43x3");  // one edit, first in the catalogue
    EXPECT_EQ(near[1], "FT240-43x2");
    // A name that exists is its own nearest, and the second argument caps the list, down to an
    // empty one for 0.
    EXPECT_EQ(NearestCoreNames("T200-6", 1), std::vector<std::string_view>{"T200-6"});
    EXPECT_TRUE(NearestCoreNames("x", 0).empty());
}

TEST(CoreLookUp, SelectsByMaterialAndKind) {
    // An empty material and an absent kind each mean "do not filter". Given together, the two
    // conditions must both hold, so asking for 43 as iron powder finds nothing.
    const auto mix43 = SelectCores("43", std::nullopt);
    // Without this check an empty selection would pass the loop below unnoticed.
    ASSERT_FALSE(mix43.empty());
    for (const Core* core : mix43) EXPECT_EQ(core->material, "43");
    const auto iron = SelectCores("", CoreKind::IronPowder);
    for (const Core* core : iron) EXPECT_EQ(core->kind, CoreKind::IronPowder);
    // The two kinds divide the catalogue between them: a core that is in neither selection, or in
    // both, would upset the sum.
    EXPECT_EQ(iron.size() + SelectCores("", CoreKind::Ferrite).size(), Cores().size());
    EXPECT_TRUE(SelectCores("43", CoreKind::IronPowder).empty());
    EXPECT_TRUE(SelectCores("44", std::nullopt).empty());
    EXPECT_EQ(SelectCores("", std::nullopt).size(), Cores().size());
}

}  // namespace
}  // namespace orben
