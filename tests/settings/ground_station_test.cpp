// Test kind: script
#include "settings/ground_station.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "fake_device.hpp"
#include "scenario.hpp"
#include "working_dir.hpp"

namespace orben::test {
namespace {

// Packs each double as eight bytes, lowest byte first, by shifting its bit pattern, so the result
// does not depend on the host's byte order. For example 1.0 has the bits 0x3FF0000000000000 and
// gives six zero bytes, then F0 and 3F.
std::string Doubles(std::initializer_list<double> values) {
    std::string bytes;
    for (const double value : values) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i) bytes += static_cast<char>(bits >> (8 * i) & 0xFF);
    }
    return bytes;
}

class GroundStationTest : public ::testing::Test, protected ConsoleFixtureBase {
protected:
    // Held for its lifetime alone: the tests reach the file through the static Write and Read and
    // never name this member.
    ScopedWorkingDirectory dir;
};

TEST_F(GroundStationTest, GroundStationValuesInMemory) {
    struct Case {
        const char* what;
        bool present;
        std::string file;
        GroundStation expected;
        std::string fileAfter;
    };
    // The file's second value is divided by 1000 on its way into memory, so 250.0 becomes 0.25
    // while the bytes on disk stay as they were. Only whole records count: two doubles and "abc"
    // are 19 bytes, which give two values and leave 21.0 and 1.0 built in.
    const Case cases[] = {
        {"missing", false, "", {144.0, 0.0, 21.0, 1.0}, Doubles({144.0, 0.0, 21.0, 1.0})},
        {"second value scaled in memory only", true, Doubles({1.5, 250.0, -3.0, 7.0}), {1.5, 0.25, -3.0, 7.0},
         Doubles({1.5, 250.0, -3.0, 7.0})},
        {"short file keeps the built-in rest", true, Doubles({10.0, 2000.0}) + "abc", {10.0, 2.0, 21.0, 1.0},
         Doubles({10.0, 2000.0}) + "abc"},
        {"empty file", true, std::string(), {144.0, 0.0, 21.0, 1.0}, std::string()},
        {"longer file: the first four records", true, Doubles({1.0, 2.0, 3.0, 4.0, 5.0}), {1.0, 0.002, 3.0, 4.0},
         Doubles({1.0, 2.0, 3.0, 4.0, 5.0})},
    };
    for (const auto& c : cases) {
        // The file of the case before is still there, and the "missing" case itself leaves a new
        // one behind.
        std::filesystem::remove(kGroundStationFileName);
        if (c.present) ScopedWorkingDirectory::Write(kGroundStationFileName, c.file);
        LoadGroundStation();
        EXPECT_EQ(Station().unknownAt0, c.expected.unknownAt0) << c.what;
        // Exact comparison works here, since 2.0 / 1000 rounds to the same double as the literal
        // 0.002.
        EXPECT_EQ(Station().unknownAt8InThousands, c.expected.unknownAt8InThousands) << c.what;
        EXPECT_EQ(Station().unknownAt16, c.expected.unknownAt16) << c.what;
        EXPECT_EQ(Station().unknownAt24, c.expected.unknownAt24) << c.what;
        EXPECT_EQ(ScopedWorkingDirectory::Read(kGroundStationFileName), c.fileAfter) << c.what;
    }
}

// Whole runs: the files left behind, the port writes and the file writes.
const std::vector<std::string> kLogs = {"--port-log", "ports.txt", "--trace-files", "files.txt"};

TEST(StationFilesRun, GroundStationFile) {
    struct Case {
        const char* what;
        bool present;
        std::string file;
        std::string fileAfter;
        bool written;
    };
    const Case cases[] = {
        {"missing", false, "", Doubles({144.0, 0.0, 21.0, 1.0}), true},
        {"second value stays undivided", true, Doubles({144.0, 250.0, 21.0, 1.0}),
         Doubles({144.0, 250.0, 21.0, 1.0}), false},
        {"short file left alone", true, Doubles({3.0}), Doubles({3.0}), false},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        if (c.present) scenario.WriteFile("ao40.cfg", c.file);
        ASSERT_EQ(scenario.Run("esc\n", kLogs).exitCode, 0) << c.what;
        EXPECT_EQ(scenario.ReadFile("ao40.cfg"), c.fileAfter) << c.what;
        // The trace tells a file left alone from one rewritten with the same bytes, which the
        // comparison above cannot.
        const bool written = scenario.ReadFileIfPresent("files.txt").find("write ao40.cfg\n") != std::string::npos;
        EXPECT_EQ(written, c.written) << c.what;
    }
}

}  // namespace
}  // namespace orben::test
