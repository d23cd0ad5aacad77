// Test kind: support
// LIESMICH.txt, the German read-me in the Windows zip: Notepad's 80 columns,
// and every command the README names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orben::test {
namespace {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Characters, not bytes: each UTF-8 lead byte counts once.
std::size_t Characters(const std::string& line) {
    std::size_t count = 0;
    for (const char c : line) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The commands the README names in its running text: "orben" and the words
// and options after it, up to the first placeholder or bracket (`orben calc
// PAGE [...]` names "orben calc"). Code blocks are examples, not the list.
std::set<std::string> ReadmeCommands(const std::string& readme) {
    std::set<std::string> commands;
    const std::regex span("`orben((?: (?:[a-z]+|--[a-z-]+))+)[^`]*`");
    bool inBlock = false;
    for (const std::string& line : Lines(readme)) {
        if (line.rfind("```", 0) == 0) inBlock = !inBlock;
        if (inBlock) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), span), end; it != end; ++it) {
            std::string command = "orben";
            std::stringstream words((*it)[1].str());
            for (std::string word; words >> word;) command += " " + word;
            commands.insert(command);
        }
    }
    return commands;
}

const std::filesystem::path kSource = ORBEN_SOURCE_DIR;

TEST(Liesmich, EveryLineFitsIntoEightyColumns) {
    const std::vector<std::string> lines = Lines(FileText(kSource / "packaging/LIESMICH.txt"));
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (i == 0 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        EXPECT_LE(Characters(line), 80u) << "line " << i + 1 << ": " << line;
    }
}

TEST(Liesmich, NamesEveryCommandOfTheReadme) {
    const std::set<std::string> commands = ReadmeCommands(FileText(kSource / "README.md"));
    // The list is the README's: these must be among it, or the reading missed them.
    for (const char* known : {"orben cores", "orben calc check", "orben check", "orben --script", "orben calc"})
        EXPECT_EQ(commands.count(known), 1u) << known;
    const std::string liesmich = FileText(kSource / "packaging/LIESMICH.txt");
    for (const std::string& command : commands)
        EXPECT_NE(liesmich.find(command), std::string::npos) << command << " is not in LIESMICH.txt";
    // The designs take a catalogue core instead of an AL value.
    EXPECT_NE(liesmich.find("--core"), std::string::npos);
}

}  // namespace
}  // namespace orben::test
