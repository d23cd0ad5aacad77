// Test kind: tmux
// The terminal output end to end: ORBEN's first prompt in tmux under the
// common terminal types, in UTF-8 and in plain ASCII, against the script
// device's screen after the same keys.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/terminal/terminal_look.hpp"
#include "scenario.hpp"
#include "tmux_session.hpp"

namespace orben::test {
namespace {

constexpr int kClockRow = 3;  // the header's date and time differ between the runs
constexpr int kPromptRow = 12;

// What tmux shows for a letter of the VT100 line-drawing set.
char32_t LineDrawing(char letter) {
    switch (letter) {
        case 'q': return U'─';
        case 'x': return U'│';
        case 'l': return U'┌';
        case 'k': return U'┐';
        case 'm': return U'└';
        case 'j': return U'┘';
        case 't': return U'├';
        case 'u': return U'┤';
        case 'w': return U'┬';
        case 'v': return U'┴';
        case 'n': return U'┼';
        case 'a': return U'▒';
        case '0': return U'█';
        default: return 0;
    }
}

// True when the terminal cell shows the script's character as well as the
// locale allows: itself in UTF-8; else its line-drawing twin (or, where the
// terminal lacks that, an ASCII sign) or its ASCII stand-in.
bool ShowsAs(char32_t shown, char32_t wanted, bool utf8) {
    if (utf8 || wanted < 0x7F) return shown == wanted;
    if (const char letter = AlternateCharacterFor(wanted))
        return shown == static_cast<char32_t>(letter) || shown == LineDrawing(letter) ||
               (shown < 0x7F && std::u32string_view(U"-|:#'<>*fo+^v").find(shown) != std::u32string_view::npos);
    return shown == static_cast<char32_t>(AsciiTwin(wanted));
}

struct TerminalCase {
    const char* term;
    bool colours;
    bool utf8;
};

class TerminalOutputInTmux : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(TerminalOutputInTmux, PromptShowsTheScreenAndAVisibleCursor) {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    const TerminalCase& c = GetParam();
    const bool utf8 = c.utf8;
    Scenario scenario;
    ASSERT_EQ(scenario.Run("type r\nscreen prompt.txt\nesc\nesc\n").exitCode, 0);
    const Screen expected = scenario.ScreenFile("prompt.txt");
    const std::u32string promptRow = DecodeUtf8(expected.Row(kPromptRow));
    const std::size_t field = promptRow.find(U"2150");
    ASSERT_NE(field, std::u32string::npos);

    const std::string environment = std::string("TERM=") + c.term + " LC_ALL=" + (utf8 ? "C.UTF-8" : "C");
    TmuxSession session("env " + environment + " " + ShellQuote(ORBEN_BINARY) + "; exec sleep 600");
    ASSERT_TRUE(session.WaitForText("Magnetisch")) << session.Capture();
    if (!c.colours) {
        // Without colours each button's hotkey is underlined in its reversed band.
        ASSERT_TRUE(session.WaitForText(utf8 ? "╚═══════════╝" : "Magnetisch")) << session.Capture();
        std::set<char32_t> hotkeys;
        for (const auto& row : session.CaptureStyled())
            for (const StyledCell& cell : row)
                if (cell.underline) {
                    EXPECT_TRUE(cell.reverse);
                    hotkeys.insert(cell.character & ~U' ');
                }
        // The six buttons' and the Werkzeuge button's below them.
        EXPECT_EQ(hotkeys, (std::set<char32_t>{U'N', U'U', U'R', U'A', U'K', U'M', U'W'}));
    }
    session.SendLiteral("r");
    ASSERT_TRUE(session.WaitForRow(kPromptRow, "2150")) << session.Capture();
    const auto rows = session.Rows();
    ASSERT_GE(rows.size(), 25u);
    for (int row = 1; row <= 25; ++row) {
        if (row == kClockRow) continue;
        const std::u32string shown = DecodeUtf8(rows[static_cast<std::size_t>(row - 1)]);
        const std::u32string wanted = DecodeUtf8(expected.Row(row));
        // The mouse pointer may stand in the bottom-left corner.
        for (std::size_t column = row == 25 ? 1 : 0; column < wanted.size(); ++column) {
            const char32_t cell = column < shown.size() ? shown[column] : U' ';
            ASSERT_TRUE(ShowsAs(cell, wanted[column], utf8))
                << "row " << row << " column " << column + 1 << "\n" << session.Capture();
        }
    }
    // The cursor stands visibly on the field.
    EXPECT_EQ(session.Display("#{cursor_flag} #{cursor_x} #{cursor_y}"),
              "1 " + std::to_string(field) + " " + std::to_string(kPromptRow - 1));
    if (!c.colours) {
        const StyledCell blankField = session.CaptureStyled()[kPromptRow - 1].at(field + 4);
        EXPECT_TRUE(blankField.reverse) << "the field stands out";
        // A digit typed stands apart from the reversed label: not reversed.
        session.SendLiteral("7");
        const int fieldColumn = static_cast<int>(field) + 1;
        ASSERT_TRUE(session.WaitFor([&](const std::string&) { return CellAt(session, fieldColumn, kPromptRow) == U'7'; }))
            << session.Capture();
        const auto row = session.CaptureStyled()[kPromptRow - 1];
        EXPECT_TRUE(row.at(field - 3).reverse) << "the label";
        EXPECT_FALSE(row.at(field).reverse) << "the typed digit looks like the label";
        EXPECT_TRUE(row.at(field).bold);
    }
    session.SendKeys({"Escape"});
    ASSERT_TRUE(session.WaitForText("Magnetisch")) << session.Capture();
    session.SendKeys({"Escape"});
}

// TERM=ansi writing the bottom-right cell scrolls the screen: the corner is
// still drawn. In the C locale the check page's Ω reads "Ohm".
TEST(TerminalAnsiInTmux, TheCornerIsDrawnAndOhmSpelledOut) {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    {
        TmuxSession session("env TERM=ansi LC_ALL=C.UTF-8 " + ShellQuote(ORBEN_BINARY) + "; exec sleep 600");
        ASSERT_TRUE(session.WaitForText("Magnetisch")) << session.Capture();
        EXPECT_TRUE(session.WaitFor([&](const std::string&) { return CellAt(session, 80, 25) == U'┘'; }))
            << session.Capture();
        EXPECT_EQ(CellAt(session, 80, 24), U'│');
        session.SendKeys({"Escape"});
    }
    TmuxSession session("env TERM=ansi LC_ALL=C " + ShellQuote(ORBEN_BINARY) + " check; exec sleep 600");
    ASSERT_TRUE(session.WaitForText("FT240-43x2")) << session.Capture();
    session.SendKeys({"Enter"});
    ASSERT_TRUE(session.WaitForText("Eingabe")) << session.Capture();
    // Turns, resistance, power, the mode list, the wire.
    session.SendKeys({"Enter", "Enter", "Enter", "Enter", "Enter"});
    ASSERT_TRUE(session.WaitForText("Urteil")) << session.Capture();
    const std::string screen = session.Capture();
    // The blanks after the line make the room.
    EXPECT_NE(screen.find("3 Windungen an 50 Ohm, 100 W, Dauertrager (100 %)"), std::string::npos) << screen;
    EXPECT_EQ(screen.find(" ? "), std::string::npos) << screen;
    session.SendKeys({"Escape"});
}

std::vector<TerminalCase> AllTerminals() {
    std::vector<TerminalCase> cases;
    for (const bool utf8 : {true, false})
        for (const auto& [term, colours] : {std::pair{"xterm-256color", true}, {"tmux-256color", true},
                                            {"screen", true}, {"linux", true}, {"vt100", false}, {"vt220", false}})
            cases.push_back({term, colours, utf8});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalOutputInTmux, ::testing::ValuesIn(AllTerminals()),
                         [](const ::testing::TestParamInfo<TerminalCase>& param) {
                             return TerminalTestName(param.param.term, param.param.utf8);
                         });

}  // namespace
}  // namespace orben::test
