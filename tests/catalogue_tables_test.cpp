// The generator of the makers' tables refuses data it cannot trust, naming
// the file, the line and the fault, and writes nothing then.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "scenario.hpp"

namespace orben::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line ends as they are, which both the edits and the byte comparison below
// rely on. A file that cannot be opened reads as an empty string.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The exit code stays -1 when the pipe could not be opened or the process did not exit normally,
// so it matches neither the 0 nor the 1 the tests expect.
struct Generated {
    int exitCode = -1;
    std::string messages;
};

// popen passes on a single stream, so 2>&1 joins the error messages to it. The single quotes keep
// a path with blanks in one argument.
Generated Generate(const fs::path& data, const fs::path& output) {
    const std::string command = "'" ORBEN_PYTHON "' '" ORBEN_SOURCE_DIR "/cmake/catalogue_tables.py' '" +
                                data.string() + "' '" + output.string() + "' 2>&1";
    Generated result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    // Reads to the end before pclose, which closes the reading end: a generator still writing
    // would otherwise meet a closed pipe, and its messages would be cut short.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.messages.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, which has to be decoded: on Linux, exit code 1 arrives as 256.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Gives each scenario its own copy, so that the edits never reach the source tree. The copies may
// take over read-only modes from there, hence the write permission set on each one.
fs::path CopyOfTheData(const Scenario& scenario) {
    const fs::path data = scenario.Dir() / "data";
    fs::copy(fs::path(ORBEN_SOURCE_DIR) / "data" / "cores", data);
    for (const auto& entry : fs::directory_iterator(data))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
    return data;
}

// Each case spoils one spot in a fresh copy of the data, so the generator meets a single fault and
// the message can be tied to it.
TEST(CatalogueTablesGenerator, RefusesBadDataWithFileLineAndFault) {
    struct Case {
        const char* file;
        std::string from;  // the first occurrence is replaced
        std::string to;
        const char* message;
    };
    // The start of one row of cores.csv. Short runs of numbers could occur in an earlier row too,
    // and only the first occurrence is replaced, so the cases put this prefix before them to hit
    // the intended row.
    const std::string ft240 = "FT240-43,5943003801;Fair-Rite FT240-43,Fair-Rite,ferrite,43,FR-2020-02,5943003801,";
    // The prefix goes on with od_mm 61, id_mm 35.55, a further size and ae_mm2 158. Swapping the
    // first two makes the outer diameter 35.55 and the inner 61, which must be refused. In
    // "\n7,57," the line break ties the match to the start of a row. Where a message ends early,
    // as in "cores.csv:13:", the rest of the wording is left open.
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
        Scenario scenario;
        const fs::path data = CopyOfTheData(scenario);
        std::string text = Slurp(data / c.file);
        // Without this check, a change to the shipped data could leave a case with nothing to
        // replace.
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        // The unnamed stream is closed at the end of this statement, so the whole text is on disk
        // before the generator reads it.
        std::ofstream(data / c.file, std::ios::binary) << text;

        const Generated result = Generate(data, scenario.Dir() / "tables.cpp");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.messages.find(c.message), std::string::npos) << result.messages;
        EXPECT_FALSE(fs::exists(scenario.Dir() / "tables.cpp"));
    }
}

// The files as shipped generate, and Windows line ends change nothing.
TEST(CatalogueTablesGenerator, ReadsTheShippedFilesWithEitherLineEnd) {
    // Both runs read the same directory and differ only in the line ends and the output's name, so
    // any difference in the results comes from those.
    Scenario scenario;
    const fs::path data = CopyOfTheData(scenario);
    const Generated unix = Generate(data, scenario.Dir() / "unix.cpp");
    ASSERT_EQ(unix.exitCode, 0) << unix.messages;
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().extension() != ".csv") continue;
        std::string crlf;
        // Puts "\r" before each "\n" and copies all else: "a\nb" becomes "a\r\nb". The binary
        // stream then writes these bytes unchanged.
        for (const char c : Slurp(entry.path())) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        std::ofstream(entry.path(), std::ios::binary) << crlf;
    }
    const Generated windows = Generate(data, scenario.Dir() / "windows.cpp");
    ASSERT_EQ(windows.exitCode, 0) << windows.messages;
    EXPECT_EQ(Slurp(scenario.Dir() / "windows.cpp"), Slurp(scenario.Dir() / "unix.cpp"));
}

}  // namespace
}  // namespace orben::test
