// Test kind: support
// The generator of the compiled-in core tables refuses data it cannot
// trust, naming the file and the line, rather than compiling it in.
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

// Binary mode brings every byte through as stored, carriage returns included. A file that cannot
// be opened gives an empty string, not an error.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Generated {
    // Stays -1 when no process could be started; Generate also uses it for one ended by a signal.
    int exitCode = -1;
    std::string messages;
};

// CMake takes the -D definitions only when they stand before -P. The single quotes keep blanks in
// a path together, so neither path may hold a single quote itself. 2>&1 brings standard error into
// the pipe too.
Generated Generate(const fs::path& data, const fs::path& output) {
    const std::string command = "'" ORBEN_CMAKE_COMMAND "' -DDATA_DIR='" + data.string() + "' -DOUTPUT='" +
                                output.string() + "' -P '" ORBEN_SOURCE_DIR "/cmake/core_tables.cmake' 2>&1";
    Generated result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.messages.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code: an exit with 1 has to be unpacked by
    // WEXITSTATUS first.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // CMake wraps its messages: one blank for every run of white space.
    std::string flat;
    for (const char c : result.messages) {
        const bool blank = c == ' ' || c == '\n';
        // A blank is added only after a character that is not one, so "is\n  not" becomes "is not"
        // and leading blanks vanish.
        if (!blank || (!flat.empty() && flat.back() != ' ')) flat += blank ? ' ' : c;
    }
    result.messages = flat;
    return result;
}

TEST(CoreTablesGenerator, RefusesBadDataWithFileAndLine) {
    struct Case {
        const char* file;
        std::string from;  // the first occurrence is replaced
        std::string to;
        // Searched in the flattened messages, so it must be written with single blanks however
        // CMake breaks the line.
        const char* message;
    };
    // Each row spoils one spot. The "\n" before 7,57, ties the match to the start of a line, so
    // the same digits inside another row are not hit.
    const Case cases[] = {
        {"cores.csv", "name,material", "Name,material", "cores.csv: header is 'Name,material"},
        {"cores.csv", "FT240-43x2,43,ferrite,5943003801,2,61,35.55,25.4,2150",
         "FT240-43x2,43,ferrite,5943003801,2,61,35.55,25.4,2l50", "cores.csv:12: '2l50' is not a number"},
        {"cores.csv", "T200-2,2,iron-powder", "T200-2,2,iron powder", "kind 'iron powder' is neither"},
        {"cores.csv", "FT37-43,43,ferrite,5943000201,1", "FT37-43,43,ferrite,5943000201,x",
         "stacked 'x' is not a count"},
        {"cores.csv", ",\"miguelvaca", ",miguelvaca\"", "a badly quoted field"},
        {"materials.csv", "4.0e9,3.0e8,2.7e6,9.6e-16", "4.0e9,3.0e8,,9.6e-16", "all be given or all be empty"},
        {"permeability.csv", "61,10000,118.03,0.45", "61,10000,118.03", "permeability.csv:2: 3 fields, expected 4"},
        {"flux-guideline.csv", "\n7,57,", "\n7,,", "flux-guideline.csv:4: '' is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Scenario scenario;
        const fs::path data = scenario.Dir() / "data";
        fs::copy(fs::path(ORBEN_SOURCE_DIR) / "data" / "cores-classic", data);
        std::string text = Slurp(data / c.file);
        const std::size_t at = text.find(c.from);
        // Fails here when the shipped data no longer holds the text; replace would throw on npos.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        // The temporary stream closes at the end of the statement, so the data is on disk before
        // the generator reads it.
        std::ofstream(data / c.file, std::ios::binary) << text;

        const Generated result = Generate(data, scenario.Dir() / "tables.cpp");
        // A generator that never ran also ends up here with -1; the message check below tells a
        // refusal from that.
        EXPECT_NE(result.exitCode, 0);
        EXPECT_NE(result.messages.find(c.message), std::string::npos) << result.messages;
        EXPECT_FALSE(fs::exists(scenario.Dir() / "tables.cpp"));
    }
}

// The files as shipped generate, and Windows line ends change nothing.
TEST(CoreTablesGenerator, ReadsTheShippedFilesWithEitherLineEnd) {
    Scenario scenario;
    const fs::path data = scenario.Dir() / "data";
    fs::copy(fs::path(ORBEN_SOURCE_DIR) / "data" / "cores-classic", data);
    // Must run before the loop, which rewrites the same data folder in place.
    ASSERT_EQ(Generate(data, scenario.Dir() / "unix.cpp").exitCode, 0);
    for (const auto& entry : fs::directory_iterator(data)) {
        std::string text = Slurp(entry.path());
        std::string crlf;
        for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        std::ofstream(entry.path(), std::ios::binary) << crlf;
    }
    const Generated result = Generate(data, scenario.Dir() / "windows.cpp");
    ASSERT_EQ(result.exitCode, 0) << result.messages;
    // Two missing files would both read as empty and compare equal, which is why both exit codes
    // are asserted first.
    EXPECT_EQ(Slurp(scenario.Dir() / "windows.cpp"), Slurp(scenario.Dir() / "unix.cpp"));
}

}  // namespace
}  // namespace orben::test
