// Test kind: support
// The read-mes in the Windows zip, LIESMICH.txt (German) and README.txt
// (English): plain text as Notepad shows it, headings underlined, every
// command the README names, and the same commands and options in both.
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
const char* const kReadmes[] = {"packaging/LIESMICH.txt", "packaging/README.txt"};
const std::string kBom = "\xEF\xBB\xBF";

// Every option the text names, as itself.
std::set<std::string> Options(const std::string& text) {
    std::set<std::string> options;
    const std::regex option("(?:^|[^A-Za-z0-9-])(--[a-z][a-z0-9-]*)");
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) options.insert((*it)[1]);
    return options;
}

// A heading's underline: a line of = only or of - only.
bool IsUnderline(const std::string& line) {
    return !line.empty() && (line[0] == '=' || line[0] == '-') && line.find_first_not_of(line[0]) == std::string::npos;
}

// UTF-8 marked as such for Notepad, every line ended by CR LF, none wider
// than its 80 columns.
TEST(WindowsReadme, IsPlainTextForNotepad) {
    for (const char* readme : kReadmes) {
        const std::string text = FileText(kSource / readme);
        ASSERT_EQ(text.substr(0, 3), kBom) << readme;
        EXPECT_EQ(text.find(kBom, 3), std::string::npos) << readme << ": a byte order mark inside";
        ASSERT_EQ(text.back(), '\n') << readme;
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << readme << ": a bare LF at byte " << at;
        const std::vector<std::string> lines = Lines(text.substr(3));
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_LE(Characters(lines[i]), 80u) << readme << " line " << i + 1 << ": " << lines[i];
    }
}

// Each heading stands after a blank line (but the first), once, underlined
// to its length: a line of = or - anywhere else is a fault, such as a merge
// left half done.
TEST(WindowsReadme, HeadingsAreUnderlinedAndUnique) {
    std::vector<std::size_t> sections;
    for (const char* readme : kReadmes) {
        const std::vector<std::string> lines = Lines(FileText(kSource / readme).substr(3));
        std::set<std::string> headings;
        EXPECT_FALSE(lines.empty() || IsUnderline(lines[0])) << readme;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (!IsUnderline(lines[i])) continue;
            const std::string& heading = lines[i - 1];
            EXPECT_EQ(Characters(lines[i]), Characters(heading)) << readme << " line " << i + 1 << ": " << heading;
            EXPECT_TRUE(i == 1 || lines[i - 2].empty()) << readme << " line " << i << ": " << heading;
            EXPECT_TRUE(headings.insert(heading).second) << readme << ": " << heading << " twice";
        }
        EXPECT_GT(headings.size(), 1u) << readme;
        sections.push_back(headings.size());
    }
    EXPECT_EQ(sections.front(), sections.back()) << "the translation has other sections";
}

TEST(WindowsReadme, NamesEveryCommandOfTheReadmeAndTheSameOptionsInBoth) {
    const std::set<std::string> commands = ReadmeCommands(FileText(kSource / "README.md"));
    // The list is the README's: these must be among it, or the reading missed them.
    for (const char* known : {"orben cores", "orben calc check", "orben check", "orben --script", "orben calc"})
        EXPECT_EQ(commands.count(known), 1u) << known;
    const std::set<std::string> german = Options(FileText(kSource / kReadmes[0]));
    for (const char* readme : kReadmes) {
        const std::string text = FileText(kSource / readme);
        for (const std::string& command : commands)
            EXPECT_NE(text.find(command), std::string::npos) << command << " is not in " << readme;
        // The designs take a catalogue core instead of an AL value; the language is chosen.
        for (const char* option : {"--core", "--lang"}) EXPECT_NE(text.find(option), std::string::npos) << readme;
        EXPECT_EQ(Options(text), german) << readme;
    }
}

}  // namespace
}  // namespace orben::test
