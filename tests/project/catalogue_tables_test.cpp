// Test kind: support
// The generator of the makers' tables refuses data it cannot trust, naming
// the file, the line and the fault, and writes nothing then.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "child_process.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

namespace fs = std::filesystem;

// The generator run on a folder of data files, into `output` in the scenario.
ChildResult Generate(const Scenario& scenario, const std::string& output) {
    ChildOptions options;
    options.program = ORBEN_PYTHON;
    // The child runs in the scenario's folder, so "data" and the output name are relative to it
    // and the shipped files are not touched.
    options.directory = scenario.Dir();
    options.arguments = {ORBEN_SOURCE_DIR "/cmake/catalogue_tables.py", "data", output};
    // The error text is kept beside the data folder, not in it, so it does not lie among the
    // generator's input files.
    options.errorsFile = scenario.Dir() / "errors.txt";
    return RunChild(options);
}

// A copy of the shipped data files, writable.
void CopyTheData(const Scenario& scenario) {
    const fs::path data = scenario.Dir() / "data";
    // Without options, copy creates the folder and takes the files directly in it, but does not
    // descend into subfolders. It throws if a target file exists, so call this once per scenario.
    fs::copy(fs::path(ORBEN_SOURCE_DIR) / "data" / "cores", data);
    // A copy can inherit read-only permissions from the source tree, and the tests rewrite these
    // files.
    for (const auto& entry : fs::directory_iterator(data))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
}

// Each row spoils one place in an otherwise good copy of the data, so the message can only come
// from that edit.
TEST(CatalogueTablesGenerator, RefusesBadDataWithFileLineAndFault) {
    struct Case {
        const char* file;
        std::string from;  // the first occurrence is replaced
        std::string to;
        // Searched for as a part of the error output, so a row may give just the file and line, as
        // "cores.csv:13:" does.
        const char* message;
    };
    // The start of the FT240-43 row up to its od_mm. The numbers that follow begin with od_mm 61
    // and id_mm 35.55, and ae_mm2 158 is the fourth; swapping the first two gives an outer
    // diameter below the inner one.
    const std::string ft240 = "FT240-43,5943003801;Fair-Rite FT240-43,Fair-Rite,ferrite,43,FR-2020-02,5943003801,";
    // The line numbers are those of the shipped files: a row added above FT240-43 in cores.csv
    // moves the 13 in these messages. A search text must also occur first in the row that its
    // message names, or the edit lands elsewhere.
    const Case cases[] = {
        {"cores.csv", "name,aliases", "Name,aliases", "cores.csv: header is 'Name,aliases"},
        {"cores.csv", ft240 + "61,35.55,12.7,158", ft240 + "61,35.55,12.7,l58",
         "cores.csv:13: ae_mm2 'l58' is not a number"},
        {"cores.csv", ft240 + "61,35.55,12.7,158", ft240 + "61,35.55,12.7,0", "cores.csv:13: ae_mm2 '0' must be above 0"},
        {"cores.csv", ft240 + "61,35.55", ft240 + "35.55,61", "cores.csv:13: od_mm '35.55' is not above id_mm"},
        {"cores.csv", "FT240-43,5943003801;Fair-Rite FT240-43,Fair-Rite,ferrite",
         "FT240-43,5943003801;Fair-Rite FT240-43,Fair-Rite,Ferrit", "cores.csv:13: kind 'Ferrit' is not one of"},
        {"cores.csv", "FT240-43,5943003801;Fair-Rite FT240-43,Fair-Rite,",
         "FT240-43,5943003801;Fair-Rite FT240-43,FairRite,", "cores.csv:13: maker 'FairRite' is not one of"},
        {"cores.csv", "FT240-43,5943003801;Fair-Rite FT240-43,Fair-Rite,ferrite,43,FR-2020-02",
         "FT240-43,5943003801;Fair-Rite FT240-43,Fair-Rite,ferrite,43,FR-2021", "cores.csv:13: material 43 revision "
                                                                                 "FR-2021 is not in materials.csv"},
        // A label that differs from another core's only in case and blanks.
        {"cores.csv", "FT37-43,5943000201;", "FT37-43,5943000201;ft 240-43;",
         "cores.csv:29: 'ft 240-43' also names 'FT240-43' (cores.csv:13)"},
        {"cores.csv", "1075,20,maker,1,maker", "1075,20,maker,4,maker", "cores.csv:13: stack '4' is not 1, 2 or 3"},
        {"cores.csv", "1075,20,maker,1,maker", "1075,20,none,1,maker", "cores.csv:13: al_basis 'none' does not fit"},
        {"cores.csv", "1075,20,maker,1,maker,\"Fair", "1075,20,maker,1,maker,Fair\"", "cores.csv:13:"},
        {"materials.csv", "4e+09,3e+08,2.7e+06,9.6e-16", "4e+09,3e+08,,9.6e-16",
         "materials.csv:10: loss_a to loss_d must all be given or all be empty"},
        {"materials.csv", "43,FR-pre-2020,before 2020-02,ferrite,Fair-Rite,800,2900,,10,130",
         "43,FR-pre-2020,before 2020-02,ferrite,Fair-Rite,800,2900,,10,", "materials.csv:4: a ferrite needs curie_c"},
        {"permeability.csv", "31,FR-31,0.05,1406.98,27.02", "31,FR-31,0.005,1406.98,27.02",
         "permeability.csv:3: f_mhz '0.005' does not rise"},
        {"permeability.csv", "31,FR-31,0.05,1406.98,27.02", "31,FR-31,0.05,1406.98,-27.02",
         "permeability.csv:3: mu_imag '-27.02' is below 0"},
        {"permeability.csv", "31,FR-31,0.05,1406.98,27.02", "31,FR-32,0.05,1406.98,27.02",
         "permeability.csv:3: 31 FR-32 is not in materials.csv"},
        {"permeability.csv", "31,FR-31,0.05,1406.98,27.02,", "31,FR-31,0.05,1406.98,", "permeability.csv:3: 5 fields, "
                                                                                      "expected 6"},
        {"flux-guideline.csv", "\n7,57,", "\n7,,", "flux-guideline.csv:4: B_max_G is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A new scenario for each row keeps the edits from adding up, and no tables.cpp can be
        // left over from the row before.
        Scenario scenario;
        CopyTheData(scenario);
        const std::string file = std::string("data/") + c.file;
        std::string text = scenario.ReadFile(file);
        const std::size_t at = text.find(c.from);
        // If the shipped data changed and the text is gone, the row would test nothing. ASSERT
        // leaves the whole test here, so the later rows do not run either.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        scenario.WriteFile(file, text);

        const ChildResult result = Generate(scenario, "tables.cpp");
        // An uncaught Python exception also ends with 1, so the message check that follows is
        // needed to tell a refusal from a crash.
        EXPECT_TRUE(result.Exited(1)) << result.Describe();
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
        // Not even a partly written table may remain after a refusal.
        EXPECT_FALSE(fs::exists(scenario.Dir() / "tables.cpp"));
    }
}

// The files as shipped generate, and Windows line ends change nothing.
TEST(CatalogueTablesGenerator, ReadsTheShippedFilesWithEitherLineEnd) {
    Scenario scenario;
    CopyTheData(scenario);
    const ChildResult unix = Generate(scenario, "unix.cpp");
    // The second run is compared with this output, so there is no point in going on without it.
    ASSERT_TRUE(unix.Exited(0)) << unix.Describe() << unix.errors;
    for (const auto& entry : fs::directory_iterator(scenario.Dir() / "data")) {
        if (entry.path().extension() != ".csv") continue;
        const std::string file = "data/" + entry.path().filename().string();
        std::string crlf;
        // Each \n becomes \r\n. The text has to come in with bare \n, as an existing \r\n would
        // turn into \r\r\n.
        for (const char c : scenario.ReadFile(file)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        scenario.WriteFile(file, crlf);
    }
    const ChildResult windows = Generate(scenario, "windows.cpp");
    ASSERT_TRUE(windows.Exited(0)) << windows.Describe() << windows.errors;
    // The two outputs have different names, so equal contents also require that the generator does
    // not write the output's name into the table.
    EXPECT_EQ(scenario.ReadFile("windows.cpp"), scenario.ReadFile("unix.cpp"));
}

}  // namespace
}  // namespace orben::test
