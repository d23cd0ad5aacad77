// Every system builds the sources not named for one system in the top
// CMakeLists.txt; a POSIX or curses header in one of them would break the
// Windows build without a Linux build noticing. (The sources made for
// Windows include its own <fcntl.h> and the like.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace orben {
namespace {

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
    const std::regex forOneSystem(std::string("(") + ORBEN_ONE_SYSTEM_SOURCES + ")");
    std::stringstream layers(ORBEN_LAYER_NAMES);
    const std::filesystem::path root = ORBEN_SOURCE_DIR;
    int looked = 0;
    for (std::string layer; std::getline(layers, layer, ',');) {
        for (const auto& entry : std::filesystem::directory_iterator(root / layer)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".hpp") continue;
            ++looked;
            std::string header;
            if (!IncludesPosixHeader(entry.path(), header)) continue;
            const std::string name = layer + "/" + entry.path().stem().string();
            EXPECT_TRUE(std::regex_match(name, forOneSystem))
                << name << extension.string() << " includes <" << header
                << "> but every system compiles it: name it as POSIX-only (see CMakeLists.txt)";
        }
    }
    EXPECT_GT(looked, 0);
}

}  // namespace
}  // namespace orben
