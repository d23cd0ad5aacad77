// Test kind: support
// The README's screen picture is what its script example writes.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "scenario.hpp"

namespace orben::test {
namespace {

std::string ReadSource(const std::string& name) {
    std::ifstream in(std::string(ORBEN_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text after the first `from` up to the next `to`.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const auto begin = text.find(from);
    if (begin == std::string::npos) return {};
    const auto end = text.find(to, begin + from.size());
    return end == std::string::npos ? std::string() : text.substr(begin + from.size(), end - begin - from.size());
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

TEST(ReadmeExample, PictureIsWhatTheScriptExampleWrites) {
    const std::string readme = ReadSource("README.md");
    const std::string script = Between(readme, "cat > run.txt <<'END'\n", "END\n");
    const std::vector<std::string> command = Words(Between(readme, "END\norben ", "\n"));
    const std::vector<std::string> picture = Lines(Between(readme, "```\n┌", "```"));
    ASSERT_FALSE(script.empty());
    ASSERT_GE(command.size(), 2u);
    ASSERT_EQ(command[0], "--script");
    ASSERT_FALSE(picture.empty());
    ASSERT_NE(script.find("screen result.txt"), std::string::npos) << "the example no longer writes the picture";

    Scenario scenario;
    scenario.WriteFile(command[1], script);
    const RunResult result = scenario.RunRaw(command);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen screen = scenario.ScreenFile("result.txt");

    // The picture shows the screen's rows in order; the rows it leaves out
    // are empty rows of the page.
    std::vector<std::string> shown = picture;
    shown.front() = "┌" + shown.front();
    const std::string emptyRow = "│" + std::string(78, ' ') + "│";
    std::size_t next = 0;
    for (int row = 1; row <= 25; ++row) {
        const std::string line = screen.Row(row);
        if (next < shown.size() && line == shown[next]) {
            ++next;
            continue;
        }
        ASSERT_EQ(line, emptyRow) << "row " << row << " is left out of the picture, or differs from it:\n"
                                  << (next < shown.size() ? shown[next] : "(end of picture)");
    }
    EXPECT_EQ(next, shown.size()) << "the picture has rows the program does not show";
}

// A left press, or one with the given buttons, and its release.
std::string Press(int column, int row, int buttons = 1) {
    const std::string at = std::to_string(column) + " " + std::to_string(row) + " ";
    return "mouse " + at + std::to_string(buttons) + "\nmouse " + at + "0\n";
}

// What the README says of the mouse in the main menu holds: a press on the
// top line ends the program in the columns it names and only there, and
// the right button chooses nothing.
TEST(ReadmeExample, TheMouseDoesWhatTheReadmeSays) {
    const std::string readme = ReadSource("README.md");
    std::smatch zones;
    const std::regex zonesSaid("top line above one of the\\s+three columns of buttons \\(columns (\\d+)–(\\d+), "
                               "(\\d+)–(\\d+) or (\\d+)–(\\d+)\\)");
    ASSERT_TRUE(std::regex_search(readme, zones, zonesSaid)) << "the README no longer names the columns";
    ASSERT_NE(readme.find("The right button does\nnothing"), std::string::npos);
    std::vector<std::pair<int, int>> ranges;
    for (std::size_t i = 1; i + 1 < zones.size(); i += 2) ranges.emplace_back(std::stoi(zones[i]), std::stoi(zones[i + 1]));
    const auto inside = [&](int column) {
        for (const auto& [first, last] : ranges)
            if (column >= first && column <= last) return true;
        return false;
    };
    std::vector<std::pair<std::string, bool>> presses;  // and whether it ends the program
    for (const auto& [first, last] : ranges)
        for (const int column : {first - 1, first, last, last + 1}) presses.emplace_back(Press(column, 1), inside(column));
    presses.emplace_back(Press(10, 8, 2), false);  // the right button on the first button
    presses.emplace_back(Press(40, 1, 2), false);
    for (const auto& [press, ends] : presses) {
        Scenario scenario;
        // 3: the press was let be, and the script ran dry at the menu.
        EXPECT_EQ(scenario.Run(press + "screen after.txt\n").exitCode, ends ? 0 : 3) << press;
    }
}

}  // namespace
}  // namespace orben::test
