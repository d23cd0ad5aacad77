// Test kind: unit
// Every system builds the sources of platform/ that CMakeLists.txt lists as
// shared (and the rest of the layers); a POSIX or curses header in one of
// them would break the Windows build without a Linux build noticing. (The
// sources made for Windows include its own <fcntl.h> and the like.) And
// since the sources of platform/ are listed by hand, one left out of the
// lists would quietly not be built.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace orben {
namespace {

std::set<std::string> SplitList(const std::string& text) {
    std::set<std::string> items;
    std::stringstream words(text);
    for (std::string item; std::getline(words, item, ',');)
        if (!item.empty()) items.insert(item);
    return items;
}

bool IsSource(const std::filesystem::path& file) { return file.extension() == ".cpp" || file.extension() == ".hpp"; }

bool IncludesPosixHeader(const std::filesystem::path& file, std::string& header) {
    static const std::regex kPosix(
        R"(^\s*#\s*include\s*<((unistd|fcntl|termios|poll|curses|term|langinfo|pwd|dirent|dlfcn)\.h|(sys|linux)/[^>]*)>)");
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_search(line, match, kPosix)) {
            header = match[1];
            return true;
        }
    }
    return false;
}

TEST(SystemSplit, OnlySourcesForOneSystemIncludePosixHeaders) {
    const std::set<std::string> forOneSystem = SplitList(ORBEN_SYSTEM_ONLY_SOURCES);
    ASSERT_FALSE(forOneSystem.empty());
    const std::filesystem::path root = ORBEN_SOURCE_DIR;
    int looked = 0;
    for (const std::string& layer : SplitList(ORBEN_LAYER_NAMES)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / layer)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            ++looked;
            std::string header;
            if (!IncludesPosixHeader(entry.path(), header)) continue;
            const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
            EXPECT_TRUE(forOneSystem.contains(name))
                << name << " includes <" << header
                << "> but every system compiles it: list it with one system's sources (see CMakeLists.txt)";
        }
    }
    EXPECT_GT(looked, 0);
}

TEST(SystemSplit, EverySourceOfThePlatformIsListed) {
    const std::set<std::string> listed = SplitList(ORBEN_LISTED_PLATFORM_SOURCES);
    const std::filesystem::path root = ORBEN_SOURCE_DIR;
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "platform")) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
        found.insert(name);
        EXPECT_TRUE(listed.contains(name)) << name << " is in no list of platform sources in CMakeLists.txt";
    }
    for (const std::string& name : listed)
        EXPECT_TRUE(!name.starts_with("platform/") || found.contains(name)) << name << " is listed but missing";
}

}  // namespace
}  // namespace orben
