// Test kind: windows
// The release packages as scripts/package makes them, from the builds at
// hand: the Debian package installs a working orben with its English and
// German manual pages and passes lintian, the zip holds orben.exe and the
// German and English read-mes.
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

bool Installed(const std::string& program) { return RunCommand({"sh", "-c", "command -v " + program}).exitCode == 0; }

class Packages : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"cpack", "sh"})
            if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed";
        std::filesystem::create_directories(out_);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(out_, ignored);
    }

    // Runs cpack on a build directory into out_; the package's path.
    std::filesystem::path Pack(const std::filesystem::path& build, const std::string& generator,
                               const std::string& name) const {
        const CommandResult packed = RunCommand({"sh", "-c", "cd " + ShellQuote(build.string()) + " && cpack -G " +
                                                                 generator + " -B " + ShellQuote(out_.string())});
        EXPECT_EQ(packed.exitCode, 0) << packed.output;
        return out_ / name;
    }

    const std::filesystem::path out_ =
        std::filesystem::temp_directory_path() / ("orben-packages-" + std::to_string(getpid()));
};

// The Debian package comes from a build of its own (the `deb` preset), made
// by scripts/package and by the windows stage of scripts/test.
class DebianPackage : public Packages {
protected:
    void SetUp() override {
        Packages::SetUp();
        if (IsSkipped()) return;
        if (!Installed("dpkg-deb")) GTEST_SKIP() << "dpkg-deb is not installed";
        if (!std::filesystem::exists(build_ / "orben"))
            GTEST_SKIP() << build_ << " is not built (scripts/package, cmake --preset deb)";
        deb_ = Pack(build_, "DEB", std::string("orben_") + ORBEN_VERSION + "_amd64.deb");
        ASSERT_TRUE(std::filesystem::exists(deb_)) << deb_;
    }

    std::filesystem::path Unpacked() const {
        const std::filesystem::path root = out_ / "root";
        EXPECT_EQ(RunCommand({"dpkg-deb", "-x", deb_.string(), root.string()}).exitCode, 0);
        return root;
    }

    const std::filesystem::path build_ = std::filesystem::path(ORBEN_SOURCE_DIR) / "build-deb";
    std::filesystem::path deb_;
};

TEST_F(DebianPackage, InstallsAWorkingOrbenWithItsManualPagesAndChangelog) {
    const std::filesystem::path root = Unpacked();
    const CommandResult version = RunCommand({(root / "usr/bin/orben").string(), "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("orben ") + ORBEN_VERSION + "\n");
    // English is the untranslated page, German its translation.
    const std::pair<const char*, const char*> pages[] = {{"usr/share/man/man1/orben.1.gz", ".SH DESCRIPTION"},
                                                         {"usr/share/man/de/man1/orben.1.gz", ".SH BESCHREIBUNG"}};
    for (const auto& [path, section] : pages) {
        const CommandResult page = RunCommand({"gzip", "-dc", (root / path).string()});
        EXPECT_EQ(page.exitCode, 0) << path;
        EXPECT_NE(page.output.find(".TH ORBEN 1"), std::string::npos) << path;
        EXPECT_NE(page.output.find(section), std::string::npos) << path;
    }
    // The newest entry is the version packaged: a new version needs its entry.
    const CommandResult changelog = RunCommand({"gzip", "-dc", (root / "usr/share/doc/orben/changelog.gz").string()});
    EXPECT_EQ(changelog.output.rfind(std::string("orben (") + ORBEN_VERSION + ") ", 0), 0u) << changelog.output;
    EXPECT_TRUE(std::filesystem::exists(root / "usr/share/doc/orben/copyright"));
}

// The README in the package links pictures and pages beside it; each must be there.
TEST_F(DebianPackage, HoldsEveryFileTheReadmeLinksTo) {
    const std::filesystem::path doc = Unpacked() / "usr/share/doc/orben";
    std::ifstream in(doc / "README.md");
    std::stringstream readme;
    readme << in.rdbuf();
    const std::string text = readme.str();
    ASSERT_FALSE(text.empty());
    bool linked = false;
    for (std::size_t at = text.find("]("); at != std::string::npos; at = text.find("](", at + 2)) {
        const std::size_t end = text.find(')', at);
        const std::string target = text.substr(at + 2, end - at - 2);
        if (target.empty() || target[0] == '#' || target.find("://") != std::string::npos) continue;
        linked = true;
        EXPECT_TRUE(std::filesystem::exists(doc / target.substr(0, target.find('#')))) << target;
    }
    EXPECT_TRUE(linked);
}

TEST_F(DebianPackage, PassesLintian) {
    if (!Installed("lintian")) GTEST_SKIP() << "lintian is not installed (scripts/setup windows)";
    const CommandResult checked =
        RunCommand({"sh", "-c", "lintian --no-cfg --fail-on error " + ShellQuote(deb_.string()) + " 2>&1"});
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    EXPECT_EQ(checked.output.find("E: "), std::string::npos) << checked.output;
}

TEST_F(Packages, TheZipHoldsTheProgramAndTheGermanAndEnglishReadmes) {
    const std::filesystem::path build = std::filesystem::path(ORBEN_SOURCE_DIR) / "build-windows";
    if (!std::filesystem::exists(build / "orben.exe")) GTEST_SKIP() << "orben.exe is not built (scripts/build-windows)";
    if (!Installed("unzip")) GTEST_SKIP() << "unzip is not installed";
    const std::string folder = std::string("orben-") + ORBEN_VERSION + "-win64";
    const auto zip = Pack(build, "ZIP", folder + ".zip");
    ASSERT_TRUE(std::filesystem::exists(zip)) << zip;
    // The order of the entries is the packer's: sorted, the list says what is there.
    const CommandResult list = RunCommand({"sh", "-c", "unzip -Z1 " + ShellQuote(zip.string()) + " | LC_ALL=C sort"});
    EXPECT_EQ(list.output, folder + "/LIESMICH.txt\n" + folder + "/README.txt\n" + folder + "/orben.exe\n");

    // Plain text for Notepad, packed as it is: UTF-8 marked as such, every
    // line ended by CR LF.
    const std::pair<const char*, const char*> readmes[] = {{"LIESMICH.txt", "Das Schließen des Fensters"},
                                                           {"README.txt", "µ' and µ\""}};
    for (const auto& [name, words] : readmes) {
        const std::string text = RunCommand({"unzip", "-p", zip.string(), folder + "/" + name}).output;
        ASSERT_GT(text.size(), 3u) << name;
        EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << name;
        EXPECT_NE(text.find(words), std::string::npos) << name;
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << name << ": a bare LF at byte " << at;
    }
}

}  // namespace
}  // namespace orben::test
