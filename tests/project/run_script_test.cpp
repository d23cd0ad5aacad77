// Test kind: support
// scripts/run builds the program alone, not the test suite, so that a first
// start is quick.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "scenario.hpp"

namespace orben::test {
namespace {

TEST(RunScript, BuildsOnlyTheProgramThenStartsIt) {
    Scenario scenario;
    const std::filesystem::path bin = scenario.Dir() / "bin";
    const std::filesystem::path build = scenario.Dir() / "build";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(build);
    // Stand-ins: a cmake that logs how it was called, and an orben that says it ran.
    scenario.WriteFile("bin/cmake", "#!/bin/sh\necho \"$*\" >> '" + (scenario.Dir() / "cmake.log").string() + "'\n");
    scenario.WriteFile("build/orben", "#!/bin/sh\necho \"started $*\"\n");
    for (const auto& file : {bin / "cmake", build / "orben"})
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);

    const std::string command = "PATH='" + bin.string() + "':\"$PATH\" ORBEN_BUILD_DIR='" + build.string() +
                                "' '" ORBEN_SOURCE_DIR "/scripts/run' lcd 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output, "started lcd\n");

    std::string builds;  // the build steps cmake was asked for
    std::istringstream log(scenario.ReadFile("cmake.log"));
    for (std::string line; std::getline(log, line);)
        if (line.rfind("--build", 0) == 0) builds += line + "\n";
    EXPECT_NE(builds.find("--target orben"), std::string::npos) << builds;
    EXPECT_EQ(builds.find('\n'), builds.size() - 1) << "one build only:\n" << builds;
}

}  // namespace
}  // namespace orben::test
