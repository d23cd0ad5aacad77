// Test kind: support
// The README's screen picture is what its script example writes.
#include <gtest/gtest.h>

#include <fstream>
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

}  // namespace
}  // namespace orben::test
