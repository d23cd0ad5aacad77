/*
 * Checks how start-up treats farben.col, time.cfg, Rotor.cfg and ao40.cfg when they are missing,
 * present or blocked by a directory. Each test prepares its scenario's directory before the run,
 * runs a script, and then reads back the files, the trace of writes or the captured exit screen.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "scenario.hpp"

namespace orben::test {
namespace {

// Esc leaves the main menu; the captures run at exit.
constexpr const char* kCaptureAtExit = "esc\nscreen end.txt\nattrs end.attrs\n";

// Needs a run with kCaptureAtExit, which writes both captures. Rows and columns count from 1, and
// 0x07 is light grey on black. The ASSERT leaves this helper at the first wrong cell, so one fault
// does not give up to 2000 messages, and the calling test goes on.
void ExpectPlainExitScreen(const Scenario& scenario) {
    const Screen screen = scenario.ScreenFile("end.txt");
    const Attributes attrs = scenario.AttrsFile("end.attrs");
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(screen.Row(row), std::string(80, ' ')) << row;
        for (int column = 1; column <= 80; ++column) ASSERT_EQ(attrs.At(column, row), 0x07) << column << "," << row;
    }
}

TEST(StartupFiles, MissingFilesAreCreatedColoursFirst) {
    Scenario scenario;
    const RunResult result = scenario.Run(kCaptureAtExit, {"--trace-files", "trace.log"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(scenario.ReadFile("farben.col"), std::string("\x0E\x01", 2));
    EXPECT_EQ(scenario.ReadFile("time.cfg"), std::string(8, '\0'));
    const std::string trace = scenario.ReadFile("trace.log");
    const auto colours = trace.find("write farben.col\n");
    const auto time = trace.find("write time.cfg\n");
    // npos is the largest value, so without these checks a missing time.cfg line would pass the
    // comparison below.
    ASSERT_NE(colours, std::string::npos) << trace;
    ASSERT_NE(time, std::string::npos) << trace;
    EXPECT_LT(colours, time);
    ExpectPlainExitScreen(scenario);
}

TEST(StartupFiles, AllFourAreCreatedOnceInStartUpOrder) {
    Scenario scenario;
    const RunResult result = scenario.Run("esc\n", {"--trace-files", "trace.log"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(scenario.ReadFile("trace.log"),
              "write Rotor.cfg\nwrite ao40.cfg\nwrite farben.col\nwrite time.cfg\n");
}

TEST(StartupFiles, ExistingFilesAreReadNotWritten) {
    Scenario scenario;
    // One byte here and three in time.cfg are fewer than the two and eight the program writes
    // itself, so a padded or replaced file would show.
    scenario.WriteFile("farben.col", "\x0F");
    scenario.WriteFile("time.cfg", "abc");
    // These two must exist as well, because writing either would create trace.log and fail the
    // last check.
    scenario.WriteFile("Rotor.cfg", std::string(10, '\0'));
    scenario.WriteFile("ao40.cfg", std::string(32, '\0'));
    const RunResult result = scenario.Run(kCaptureAtExit, {"--trace-files", "trace.log"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(scenario.ReadFile("farben.col"), "\x0F");
    EXPECT_EQ(scenario.ReadFile("time.cfg"), "abc");
    EXPECT_FALSE(std::filesystem::exists(scenario.Dir() / "trace.log")) << "nothing was written";
}

TEST(StartupFiles, DirectoriesInTheirPlaceStopNothing) {
    Scenario scenario;
    std::filesystem::create_directory(scenario.Dir() / "farben.col");
    std::filesystem::create_directory(scenario.Dir() / "time.cfg");
    const RunResult result = scenario.Run(kCaptureAtExit);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(std::filesystem::is_directory(scenario.Dir() / "farben.col"));
    EXPECT_TRUE(std::filesystem::is_directory(scenario.Dir() / "time.cfg"));
    ExpectPlainExitScreen(scenario);
}

}  // namespace
}  // namespace orben::test
