// The release packages as scripts/package makes them, from the builds at
// hand: the Debian package installs a working orben, the zip holds
// orben.exe and the German README.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/version.hpp"
#include "tmux_session.hpp"

namespace orben::test {
namespace {

// The name goes into the shell command unquoted, so pass plain program names only.
bool Installed(const std::string& program) { return RunCommand({"sh", "-c", "command -v " + program}).exitCode == 0; }

// Each test packs into an output directory of its own making and inspects the result there. A
// missing tool skips the test instead of failing it.
class Packages : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"cpack", "sh"})
            if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed";
        std::filesystem::create_directories(out_);
    }
    void TearDown() override {
        std::error_code ignored;
        // TearDown also runs after a skip in SetUp, when the directory may not exist; the error
        // code keeps a failed removal from throwing.
        std::filesystem::remove_all(out_, ignored);
    }

    // Runs cpack on a build directory into out_; the package's path.
    std::filesystem::path Pack(const std::filesystem::path& build, const std::string& generator,
                               const std::string& name) const {
        // cpack takes its configuration from the current directory, hence the cd into the build
        // first.
        const CommandResult packed = RunCommand({"sh", "-c", "cd " + ShellQuote(build.string()) + " && cpack -G " +
                                                                 generator + " -B " + ShellQuote(out_.string())});
        // A fatal ASSERT needs a function returning void, so a failed run is only recorded here.
        // The path returned is put together from the expected name, which is why callers check
        // that it exists.
        EXPECT_EQ(packed.exitCode, 0) << packed.output;
        return out_ / name;
    }

    // The process id keeps test processes running side by side out of each other's directory.
    const std::filesystem::path out_ =
        std::filesystem::temp_directory_path() / ("orben-packages-" + std::to_string(getpid()));
};

TEST_F(Packages, TheDebianPackageInstallsAWorkingOrben) {
    if (!Installed("dpkg-deb")) GTEST_SKIP() << "dpkg-deb is not installed";
    const auto deb = Pack(ORBEN_BUILD_DIR, "DEB", std::string("orben_") + ORBEN_VERSION + "_amd64.deb");
    ASSERT_TRUE(std::filesystem::exists(deb)) << deb;
    const std::filesystem::path root = out_ / "root";
    // Extracting with -x only unpacks the files under root: it needs no administrator rights and
    // leaves the system's package database alone.
    ASSERT_EQ(RunCommand({"dpkg-deb", "-x", deb.string(), root.string()}).exitCode, 0);
    const CommandResult version = RunCommand({(root / "usr/bin/orben").string(), "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("orben ") + ORBEN_VERSION + "\n");
    EXPECT_TRUE(std::filesystem::exists(root / "usr/share/man/man1/orben.1"));
    EXPECT_TRUE(std::filesystem::exists(root / "usr/share/doc/orben/README.md"));
}

TEST_F(Packages, TheZipHoldsTheProgramAndTheGermanReadme) {
    const std::filesystem::path build = std::filesystem::path(ORBEN_SOURCE_DIR) / "build-windows";
    if (!std::filesystem::exists(build / "orben.exe")) GTEST_SKIP() << "orben.exe is not built (scripts/build-windows)";
    if (!Installed("unzip")) GTEST_SKIP() << "unzip is not installed";
    const std::string folder = std::string("orben-") + ORBEN_VERSION + "-win64";
    const auto zip = Pack(build, "ZIP", folder + ".zip");
    ASSERT_TRUE(std::filesystem::exists(zip)) << zip;
    const CommandResult list = RunCommand({"unzip", "-Z1", zip.string()});
    // -Z1 prints bare names, one to a line, so the exact match also rules out extra files and
    // fixes their order.
    EXPECT_EQ(list.output, folder + "/LIESMICH.txt\n" + folder + "/orben.exe\n");

    // Plain text for Notepad: UTF-8 marked as such, every line ended by CR LF.
    const CommandResult readme = RunCommand({"unzip", "-p", zip.string(), folder + "/LIESMICH.txt"});
    const std::string& text = readme.output;
    ASSERT_GT(text.size(), 3u);
    // The UTF-8 byte order mark takes three bytes, which the size check above makes sure can be
    // cut off and still leave text.
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(text.find("Parallelschnittstelle"), std::string::npos);
    EXPECT_NE(text.find("für"), std::string::npos);
    // Visits each LF and looks at the byte before it: "a\r\nb\n" would pass at byte 2 and fail at
    // byte 4. The test for at > 0 comes first because an LF at byte 0 has nothing before it.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "a bare LF at byte " << at;
}

}  // namespace
}  // namespace orben::test
