// Test kind: tmux
// End-to-end tests of the terminal device in a private tmux server: the
// probe program (tests/tools/terminal_probe.cpp) draws a known screen and
// shows the key bytes and mouse state it reads.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "base/cp437.hpp"
#include "child_process.hpp"
#include "scenario.hpp"
#include "tmux_session.hpp"

namespace orben::test {
namespace {

// Drives two full-screen programs, a small probe and the ORBEN program itself, inside tmux
// sessions and compares what the terminal shows with fixed expectations. Apart from one run
// without a terminal, a test starts a session, waits for a known text, sends keys, mouse reports,
// a new size or a signal, and then reads back rows, styled cells or tmux's own flags. The program
// draws asynchronously, so a test must wait for the expected text before it captures or sends the
// next input. Rows and columns passed to the helpers count from 1, while captured vectors count
// from 0.
constexpr int kKeyRow = 10;
constexpr int kButtonRow = 11;
constexpr int kMouseRow = 12;

// Without arguments the probe runs with its defaults: cursor visible and mouse reporting on, as
// the first-screen and mouse tests show.
std::string ProbeCommand(const std::string& environment, const std::string& arguments = "") {
    return PaneCommand(environment, TERMINAL_PROBE, arguments);
}

// TERM selects the terminfo entry and LC_ALL the character encoding; the tests that need another
// pair spell out their own string.
constexpr const char* kTmuxUtf8 = "TERM=tmux-256color LC_ALL=C.UTF-8";

class TerminalInTmux : public ::testing::Test {
protected:
    // A skip raised here keeps the test body from running, so no test tries to start a session
    // where tmux is absent.
    void SetUp() override {
        if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    }

    // Starts the probe and waits for its first screen; gives its process id.
    static pid_t WaitForProbe(const TmuxSession& session) {
        // A timeout is recorded as a failure but does not stop the test, so the lookup below must
        // cope with a row that lacks the text.
        EXPECT_TRUE(session.WaitForText("Terminalprobe PID ")) << session.Capture();
        // Row 2 is right for an 80 x 25 terminal. In a larger one the screen is centred and this
        // row is blank, so the result is 0 there.
        const std::string row = session.Row(2);
        const std::size_t at = row.find("PID ");
        // Skips the four characters of "PID "; stoi then stops at the first character that is no
        // digit. Callers that need the id must check for 0 first.
        return at == std::string::npos ? 0 : std::stoi(row.substr(at + 4));
    }

};

TEST_F(TerminalInTmux, FirstScreenShowsFramesUmlautsAndTheCursor) {
    TmuxSession session(ProbeCommand(kTmuxUtf8));
    WaitForProbe(session);
    const auto rows = session.Rows();
    // Must stop the test on failure, since rows[24] is read below.
    ASSERT_GE(rows.size(), 25u);
    // Decoding gives one element per character, so an index equals a screen column; in the UTF-8
    // bytes a frame character takes three.
    const std::u32string top = DecodeUtf8(rows[0]);
    const std::u32string bottom = DecodeUtf8(rows[24]);
    EXPECT_EQ(top, U"┌" + std::u32string(78, U'─') + U"┐");
    EXPECT_EQ(bottom, U"└" + std::u32string(78, U'─') + U"┘") << "the bottom-right cell is drawn too";
    EXPECT_EQ(DecodeUtf8(rows[11]).front(), U'│');
    EXPECT_NE(rows[2].find("Umlaute: äöüÄÖÜß é ° ± ½ ☺ ♥ ⌂ ░▒▓█ ╔═╗"), std::string::npos) << rows[2];
    // Every code 0 to 255 as its character; 0 is a blank.
    for (int code = 0; code < 256; ++code) {
        // The table has 64 codes per row, from row index 14 and column index 2. Code 65 gives 14 +
        // 1 = 15 and 2 + 1 = 3.
        const std::u32string row = DecodeUtf8(rows[static_cast<std::size_t>(14 + code / 64)]);
        EXPECT_EQ(row.at(static_cast<std::size_t>(2 + code % 64)), cp437::ToUnicode(static_cast<std::uint8_t>(code)))
            << "code " << code;
    }
    // The console's cursor (column 11, row 10), shown as a thin line.
    EXPECT_EQ(session.Display("#{cursor_x} #{cursor_y} #{cursor_flag} #{alternate_on}"), "10 9 1 1");
}

TEST_F(TerminalInTmux, HiddenCursorStaysHidden) {
    TmuxSession session(ProbeCommand(kTmuxUtf8, "--cursor 38 7"));
    WaitForProbe(session);
    // The flag is 0 while the cursor is hidden; the same query ends the cursor part of the
    // first-screen test with 1.
    EXPECT_EQ(session.Display("#{cursor_flag}"), "0");
}

// Runs the probe on a terminal type with direct bright colours and on one with eight, each with
// and without "--bright", and checks the SGR attributes of single cells.
TEST_F(TerminalInTmux, ColoursFollowTheConsoleOrder) {
    // SGR codes of the 16 console colours on a 16-colour terminal.
    const int kForeground16[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
    // The console has blue at 1 and red at 4, the reverse of SGR, so index 1 is 44 and index 4 is
    // 41. Each entry is the matching foreground code plus 10.
    const int kBackground[8] = {40, 44, 42, 46, 41, 45, 43, 47};
    struct Case {
        const char* environment;
        const char* arguments;
        // True where colours 8 to 15 have codes of their own, 90 to 97; otherwise bold plus the
        // basic colour stands for them.
        bool sixteen;
        // Says whether attribute bit 7 means a bright background instead of blinking.
        bool brightBackgrounds;
    };
    const Case cases[] = {
        {"TERM=tmux-256color LC_ALL=C.UTF-8", "", true, false},
        {"TERM=tmux-256color LC_ALL=C.UTF-8", "--bright", true, true},
        {"TERM=screen LC_ALL=C.UTF-8", "", false, false},
        {"TERM=screen LC_ALL=C.UTF-8", "--bright", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " " + c.arguments);
        TmuxSession session(ProbeCommand(c.environment, c.arguments));
        WaitForProbe(session);
        const StyledScreen screen = session.CaptureStyled();
        // The lambda below indexes rows up to 6 without a bounds check, so a short capture has to
        // end the test here.
        ASSERT_GE(screen.size(), 6u);
        // Takes screen positions counted from 1. A column past the end of a row throws through
        // at(), which fails the test.
        const auto cell = [&](int column, int row) { return screen[row - 1].at(static_cast<std::size_t>(column - 1)); };
        for (int colour = 0; colour < 16; ++colour) {
            // The numbers stand three columns apart: colour 0 is read at column 17, colour 15 at
            // 17 + 45 = 62.
            const StyledCell digit = cell(17 + colour * 3, 4);  // the last digit of the colour's number
            if (c.sixteen) {
                EXPECT_EQ(digit.foreground, kForeground16[colour]) << "colour " << colour;
                EXPECT_FALSE(digit.bold) << "colour " << colour;
            } else {
                // The low three bits pick the basic colour and bit 3 becomes bold. Colour 12 gives
                // index 4, so 31 together with bold.
                EXPECT_EQ(digit.foreground, kForeground16[colour & 7]) << "colour " << colour;
                EXPECT_EQ(digit.bold, colour >= 8) << "colour " << colour;
            }
            // 40 is black, so a change of foreground must leave the background alone.
            EXPECT_EQ(digit.background, 40) << "colour " << colour;
        }
        for (int colour = 0; colour < 8; ++colour) {
            const StyledCell digit = cell(17 + colour * 3, 5);
            EXPECT_EQ(digit.background, kBackground[colour]) << "background " << colour;
            // White here is colour 15: 97 with sixteen colours, otherwise the basic 37.
            EXPECT_EQ(digit.foreground, c.sixteen ? 97 : 37) << "background " << colour;
        }
        // "Blink" in 9Fh: white on blue with bit 7.
        const StyledCell blink = cell(16, 6);
        // Confirms that the right cell was hit before its attributes are judged.
        EXPECT_EQ(blink.character, U'B');
        // With "--bright" blinking is off in both terminal types, even where the bright background
        // cannot be shown.
        EXPECT_EQ(blink.blink, !c.brightBackgrounds);
        // In 9Fh the background bits 4 to 6 hold 1, blue, hence 44. Counting bit 7 in makes it
        // colour 9, which is 104; with eight colours it falls back to 44.
        EXPECT_EQ(blink.background, c.brightBackgrounds && c.sixteen ? 104 : 44);
        // The frame: white on blue, 1Fh.
        EXPECT_EQ(cell(1, 1).background, 44);
        // The low digit of 1Fh is 15, again 97 or 37.
        EXPECT_EQ(cell(1, 1).foreground, c.sixteen ? 97 : 37);
    }
}

// The C locale offers no UTF-8, so frames must come from the terminal's alternate character set
// and letters must shrink to ASCII.
TEST_F(TerminalInTmux, WithoutUtf8FramesUseTheLineDrawingSet) {
    TmuxSession session(ProbeCommand("TERM=tmux-256color LC_ALL=C"));
    WaitForProbe(session);
    const StyledScreen screen = session.CaptureStyled();
    ASSERT_GE(screen.size(), 25u);
    // tmux keeps alternate-set cells as the VT100 letters ("l" is the top left corner).
    const StyledCell corner = screen[0][0];
    // Accepts both forms in which a capture can give the corner: a letter marked as line drawing
    // or the Unicode character.
    EXPECT_TRUE(corner.lineDrawing || corner.character == U'┌') << static_cast<unsigned>(corner.character);
    // The check above passes for any line-drawing cell; this one pins it to the top left corner.
    EXPECT_TRUE(corner.character == U'l' || corner.character == U'┌');
    EXPECT_TRUE(screen[0][1].lineDrawing || screen[0][1].character == U'─');
    const std::string umlauts = session.Row(3);
    // Each umlaut loses its dots and ß becomes a single s, so the text keeps its width and the
    // columns after it stay in place.
    EXPECT_NE(umlauts.find("Umlaute: aouAOUs e"), std::string::npos) << umlauts;
    // Covers the whole screen: a cell holds ASCII below 7Fh or a character from U+2500 to U+25FF,
    // the range with the frame and block characters.
    for (const auto& row : screen)
        for (const StyledCell& c : row)
            EXPECT_TRUE(c.character < 0x7F || (c.character >= 0x2500 && c.character < 0x2600))
                << "U+" << std::hex << static_cast<unsigned>(c.character);
}

// Sends the keys one after another to a single probe and compares its running list of received
// bytes.
TEST_F(TerminalInTmux, KeysArriveAsThePcDeliversThem) {
    struct Case {
        std::vector<std::string> keys;  // tmux key names, or one literal text
        // Literal text is typed as characters; otherwise tmux would look the string up as a key
        // name such as "Up".
        bool literal;
        // Special keys arrive as two bytes, 0 and then the scan code, so Up adds 2 to the probe's
        // count.
        std::vector<int> codes;
    };
    const Case cases[] = {
        {{"Enter"}, false, {13}},
        {{"Escape"}, false, {27}},
        {{"BSpace"}, false, {8}},
        {{"C-c"}, false, {3}},  // no interrupt: the probe reads on
        {{"C-s"}, false, {19}},
        {{"C-y"}, false, {25}},
        {{"Up"}, false, {0, 72}},
        {{"Down"}, false, {0, 80}},
        {{"Left"}, false, {0, 75}},
        {{"Right"}, false, {0, 77}},
        {{"Home"}, false, {0, 71}},
        {{"End"}, false, {0, 79}},
        {{"PPage"}, false, {0, 73}},
        {{"NPage"}, false, {0, 81}},
        {{"IC"}, false, {0, 82}},
        {{"DC"}, false, {0, 83}},
        {{"F1"}, false, {0, 59}},
        {{"F10"}, false, {0, 68}},
        {{"F11"}, false, {0, 133}},
        {{"F12"}, false, {0, 134}},
        {{"BTab"}, false, {0, 15}},
        {{"M-x"}, false, {0, 45}},
        {{"ä"}, true, {132}},
        {{"Ö"}, true, {153}},
        {{"ß"}, true, {225}},
        {{"€a"}, true, {97}},  // no CP437 code: dropped
        {{"z"}, true, {122}},
    };
    TmuxSession session(ProbeCommand(kTmuxUtf8));
    WaitForProbe(session);
    // All bytes expected so far, kept across the cases because the probe's line is cumulative too.
    std::vector<int> history;
    for (const auto& c : cases) {
        if (c.literal)
            session.SendLiteral(c.keys.front());
        else
            session.SendKeys(c.keys);
        // Goes into the history before the wait, since the expected row already includes this key.
        history.insert(history.end(), c.codes.begin(), c.codes.end());
        std::string expected = "Tasten " + std::to_string(history.size()) + ":";
        // The probe shows the total count but lists just the last 14 bytes. After Home there are
        // 16, so the list starts at index 2, with the 8 of Backspace.
        for (std::size_t i = history.size() > 14 ? history.size() - 14 : 0; i < history.size(); ++i)
            expected += " " + std::to_string(history[i]);
        // The two blanks mark the end of the list, so an extra byte or a longer number does not
        // match. Waiting after each key also keeps Escape apart from the next key, which could
        // otherwise read as Alt.
        EXPECT_TRUE(session.WaitForRow(kKeyRow, expected + "  ")) << c.keys.front() << "\n" << session.Row(kKeyRow);
    }
    // Ends the probe normally; having come this far also shows that Ctrl+C did not end it and
    // Ctrl+S did not stop its output.
    session.SendLiteral("q");
    ExpectTerminalGivenBack(session, "exit=0");
}

// Mouse reports as the terminal sends them: xterm's original encoding or SGR.
TEST_F(TerminalInTmux, MouseReportsPressesMotionAndReleases) {
    struct Step {
        // A drag is the button code plus 32, so 32 is motion with the left button held.
        int code;  // xterm button code: 0 left, 2 right, +32 motion
        int column, row;
        // Kept apart from the code, because SGR marks a release separately and still names the
        // button.
        bool release;
        // Buttons are shown as 1 for left and 2 for right. The movement count rises when the
        // position changes, so a press in a new cell counts as well.
        const char* shown;  // the probe's line: column, row, buttons, movements
    };
    const Step steps[] = {
        {0, 10, 5, false, "Maus: da 10 5 1 1 "},
        {32, 12, 6, false, "Maus: da 12 6 1 2 "},  // moving with the left button held
        {0, 12, 6, true, "Maus: da 12 6 0 2 "},  // a release is no movement
        {2, 20, 7, false, "Maus: da 20 7 2 3 "},
        {2, 20, 7, true, "Maus: da 20 7 0 3 "},
        {0, 80, 25, false, "Maus: da 80 25 1 4 "},
    };
    struct Encoding {
        const char* term;
        bool sgr;
    };
    // The same steps run under both terminal types, which differ in the encoding of the reports
    // but must lead to the same lines.
    for (const Encoding encoding : {Encoding{"tmux-256color", false}, Encoding{"xterm-256color", true}}) {
        SCOPED_TRACE(encoding.term);
        TmuxSession session(ProbeCommand(std::string("TERM=") + encoding.term + " LC_ALL=C.UTF-8"));
        WaitForProbe(session);
        // The mouse starts at 1, 1 with no movement, so the first press at 10, 5 already counts as
        // movement 1.
        ASSERT_TRUE(session.WaitForRow(kMouseRow, "Maus: da 1 1 0 0 "));
        // Reporting of presses and of every motion is on, in the SGR encoding.
        EXPECT_EQ(session.Display("#{mouse_any_flag} #{mouse_sgr_flag}"), "1 1");
        for (const Step& step : steps) {
            // The original encoding reports any release as button code 3.
            const std::string report = encoding.sgr ? SgrReport(step.code, step.column, step.row, step.release)
                                                    : X10Report(step.release ? 3 : step.code, step.column, step.row);
            // Raw bytes go to the program as its input, as if the terminal had reported the mouse
            // itself.
            session.SendBytes(report);
            EXPECT_TRUE(session.WaitForRow(kMouseRow, step.shown)) << step.shown << "\n" << session.Row(kMouseRow);
        }
        // The pointer is drawn over the cell it stands on: "?" in inverted colours.
        EXPECT_EQ(CellAt(session, 80, 25), U'?');
        // The last step left the left button down, so this is a drag and raises the movement count
        // from 4 to 5.
        session.SendBytes(encoding.sgr ? SgrReport(32, 12, 6, false) : X10Report(32, 12, 6));
        ASSERT_TRUE(session.WaitForRow(kMouseRow, "Maus: da 12 6 1 5 "));
        EXPECT_EQ(CellAt(session, 12, 6), U'?');
        EXPECT_EQ(CellAt(session, 80, 25), U'┘') << "the cell comes back once the pointer leaves";
        // Five button changes: left down and up, right down and up, left down. The drags add
        // nothing to this list.
        EXPECT_TRUE(session.WaitForRow(kButtonRow, "Knöpfe 5: 1 0 2 0 1 ")) << session.Row(kButtonRow);
        session.SendLiteral("q");
        ExpectTerminalGivenBack(session, "exit=0");
    }
}

TEST_F(TerminalInTmux, QuickClickIsSeenPressedThenReleased) {
    TmuxSession session(ProbeCommand(kTmuxUtf8));
    WaitForProbe(session);
    ASSERT_TRUE(session.WaitForRow(kMouseRow, "Maus: da 1 1 0 0 "));
    // Press and release in one write, as a tap on a touchpad comes.
    session.SendBytes(X10Report(0, 30, 8) + X10Report(3, 30, 8));
    // Both states must be recorded although the bytes arrive together; keeping just the latest
    // state would lose the click.
    EXPECT_TRUE(session.WaitForRow(kButtonRow, "Knöpfe 2: 1 0 ")) << session.Row(kButtonRow);
    // The press moved the mouse from 1, 1 to 30, 8, which is one movement; the release in the same
    // cell adds none.
    EXPECT_TRUE(session.WaitForRow(kMouseRow, "Maus: da 30 8 0 1 ")) << session.Row(kMouseRow);
}

TEST_F(TerminalInTmux, NoMouseKeepsReportingOff) {
    TmuxSession session(ProbeCommand(kTmuxUtf8, "--no-mouse"));
    WaitForProbe(session);
    // "keine" takes the place of "da", and the position stays at its start value with no buttons
    // and no movements.
    EXPECT_TRUE(session.WaitForRow(kMouseRow, "Maus: keine 1 1 0 0 "));
    // tmux keeps one flag per reporting mode, so all three have to be 0.
    EXPECT_EQ(session.Display("#{mouse_any_flag}#{mouse_standard_flag}#{mouse_button_flag}"), "000");
}

TEST_F(TerminalInTmux, LargerTerminalCentresTheScreenAndTranslatesTheMouse) {
    // The 80 x 25 screen leaves 20 columns and 5 rows over, so it starts after 10 columns and 2
    // rows.
    TmuxSession session(ProbeCommand(kTmuxUtf8), 100, 30);
    // Used for its wait alone; the process id would be looked for in row 2, which is blank in this
    // size.
    WaitForProbe(session);
    // Row 3 is the first row of the centred screen; for the same reason the mouse line is looked
    // up two rows lower.
    const std::u32string top = DecodeUtf8(session.Row(3));
    EXPECT_EQ(top.substr(0, 11), std::u32string(10, U' ') + U"┌") << session.Capture();
    EXPECT_TRUE(session.Row(1).empty() && session.Row(2).empty());
    session.SendBytes(X10Report(0, 20, 7));  // terminal cell 20, 7 is screen cell 10, 5
    EXPECT_TRUE(session.WaitForRow(kMouseRow + 2, "Maus: da 10 5 1 1 ")) << session.Capture();
    session.SendBytes(X10Report(32, 1, 1));  // outside the screen: its nearest cell
    EXPECT_TRUE(session.WaitForRow(kMouseRow + 2, "Maus: da 1 1 1 2 ")) << session.Capture();
}

// Shrinks the terminal in both directions, then by one column and by one row, and expects a
// message instead of a clipped screen each time.
TEST_F(TerminalInTmux, TooSmallTerminalShowsTheSizesAndResumes) {
    TmuxSession session(ProbeCommand(kTmuxUtf8));
    WaitForProbe(session);
    session.SendLiteral("a");
    ASSERT_TRUE(session.WaitForRow(kKeyRow, "Tasten 1: 97 "));
    // Taken after a key has been shown, so the later comparison covers changed content and not
    // just the first screen.
    const std::string before = session.Capture();
    for (const auto& [width, height] : {std::pair{60, 20}, std::pair{79, 25}, std::pair{80, 24}}) {
        session.Resize(width, height);
        // The message may still be there from the previous size, so the wait is for the new
        // numbers, which prove that this resize was handled.
        const std::string now = "jetzt: " + std::to_string(width) + " x " + std::to_string(height);
        EXPECT_TRUE(session.WaitForText(now)) << session.Capture();
        const std::string screen = session.Capture();
        EXPECT_NE(screen.find("Terminal zu klein"), std::string::npos) << screen;
        EXPECT_NE(screen.find("nötig: 80 x 25"), std::string::npos) << screen;
        EXPECT_EQ(screen.find("Terminalprobe"), std::string::npos) << "no half-drawn screen\n" << screen;
    }
    session.SendLiteral("b");  // typed blind at the message: dropped
    session.Resize(80, 25);
    // Compares the full capture, so a leftover of the message anywhere on the screen keeps this
    // from matching.
    EXPECT_TRUE(session.WaitFor([&](const std::string& screen) { return screen == before; }))
        << "the screen comes back exactly\n" << session.Capture();
    session.SendLiteral("c");
    // A count of 2 with 97 and 99 shows that the b, 98, was neither delivered nor kept for later.
    EXPECT_TRUE(session.WaitForRow(kKeyRow, "Tasten 2: 97 99 ")) << session.Row(kKeyRow);
}

TEST_F(TerminalInTmux, QuitGivesTheTerminalBack) {
    TmuxSession session(ProbeCommand(kTmuxUtf8, "--cursor 38 7"));
    WaitForProbe(session);
    // Makes sure that alternate screen, hidden cursor and mouse reporting are really active;
    // otherwise the check after quitting would prove nothing.
    ASSERT_EQ(session.Display("#{alternate_on} #{cursor_flag} #{mouse_any_flag}"), "1 0 1");
    session.SendLiteral("q");
    ExpectTerminalGivenBack(session, "exit=0");
}

TEST_F(TerminalInTmux, SignalsGiveTheTerminalBackAndEndTheProcessAsThatSignal) {
    // Each signal ends the probe, so each one needs a session of its own. SIGINT is sent directly
    // here, unlike Ctrl+C, which arrives as a key.
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
        SCOPED_TRACE(strsignal(signalNumber));
        TmuxSession session(ProbeCommand(kTmuxUtf8, "--cursor 38 7"));
        const pid_t probe = WaitForProbe(session);
        // Must stop the test when no id was found: kill with process 0 would signal the test's own
        // process group.
        ASSERT_GT(probe, 0);
        ASSERT_EQ(kill(probe, signalNumber), 0);
        // The shell reports a process ended by a signal as 128 plus its number, so SIGTERM, 15,
        // gives 143.
        ExpectTerminalGivenBack(session, "exit=" + std::to_string(128 + signalNumber));
    }
}

// Returns the user and system time of a process so far, in clock ticks; callers take the
// difference of two readings.
long CpuTicks(pid_t process) {
    const std::string text = ProcessFileText(process, "stat");
    // The second field is the command name in parentheses and may itself hold blanks or
    // parentheses. Starting two characters after the last one lands on field 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long user = 0, system = 0;
    for (int i = 3; fields >> field; ++i) {  // field 3 is the state
        // Fields 14 and 15 are the user and the system time; nothing after them is needed, so the
        // loop ends there.
        if (i == 14) user = std::stol(field);
        if (i == 15) {
            system = std::stol(field);
            break;
        }
    }
    return user + system;
}

TEST_F(TerminalInTmux, WaitingForAKeyUsesNoCpu) {
    TmuxSession session(ProbeCommand(kTmuxUtf8));
    const pid_t probe = WaitForProbe(session);
    ASSERT_GT(probe, 0);
    // Read once the first screen is up, so that the cost of starting does not count.
    const long before = CpuTicks(probe);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const long used = CpuTicks(probe) - before;
    const long perSecond = sysconf(_SC_CLK_TCK);
    // With 100 ticks per second the limit is 100 * 3 / 100 = 3 ticks, which is 1 % of the three
    // seconds waited.
    EXPECT_LE(used, perSecond * 3 / 100) << "more than 1 % of a core while waiting: " << used << " ticks";
}

// Text by which the tests tell that the main menu has replaced the title.
constexpr const char* kMainMenuCaption = "Torvalin ORBEN, Version 1.0";

// A menu or bar showing the text is up and waits: the mouse pointer stands
// in the bottom-left corner.
void ExpectIdle(pid_t process, const char* where) {
    const long before = CpuTicks(process);
    // Long enough for a polling loop to show up: at 100 ticks per second a fully busy core would
    // use about 200 ticks, against a limit of 3.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long used = CpuTicks(process) - before;
    EXPECT_LE(used, sysconf(_SC_CLK_TCK) * 3 / 100) << "busy while waiting at the " << where << ": " << used << " ticks";
}

TEST_F(TerminalInTmux, OrbenTypicalRunWaitsWithoutCpu) {
    TmuxSession session(PaneCommand(kTmuxUtf8, ORBEN_BINARY));
    // The pointer in the corner is the sign that the menu waits for input; measuring earlier would
    // count the drawing.
    ASSERT_TRUE(PointerWaitsInTheCorner(session)) << session.Capture();
    // The pane's own process is the shell that runs the command, so the program is looked up as
    // its child.
    const pid_t orben = ChildOf(std::stoi(session.Display("#{pane_pid}")));
    ASSERT_GT(orben, 0);
    ExpectIdle(orben, "main menu");

    session.SendLiteral("r");
    ASSERT_TRUE(session.WaitForRow(2, " Berechnung der Windungszahl bei Ringkernen ")) << session.Capture();
    ASSERT_TRUE(session.WaitForRow(12, " Eingabe AL-Wert in nH/N^2 2150")) << session.Capture();
    ExpectIdle(orben, "prompt");
    // Typed over the offered 2150; the result row with "AL= 1250" shows that the digits replace
    // the default and are not appended.
    session.SendLiteral("1250");
    session.SendKeys({"Enter"});
    ASSERT_TRUE(session.WaitForRow(12, " Eingabe Induktivität in uH 15")) << session.Capture();
    // An empty entry accepts the offered 15.
    session.SendKeys({"Enter"});
    // 15 uH are 15000 nH; divided by 1250 that is 12, whose square root is about 3.46, so the
    // number begins with 3.
    ASSERT_TRUE(session.WaitForText("Die Windungszahl beträgt 3")) << session.Capture();
    EXPECT_NE(session.Row(10).find(" Windungszahl bei AL= 1250 und L= 15.000 uH "), std::string::npos)
        << session.Capture();
    EXPECT_NE(session.Row(12).find(" Die Windungszahl beträgt 3"), std::string::npos) << session.Capture();
    // The command bar is recognised by its own button text together with the resting pointer.
    ASSERT_TRUE(PointerWaitsInTheCorner(session, "│   Ende   │")) << session.Capture();
    ExpectIdle(orben, "command bar");

    // Chooses "Ende", which leads back to the main menu; leaving the program takes the Escape
    // below.
    session.SendLiteral("e");
    ASSERT_TRUE(PointerWaitsInTheCorner(session)) << session.Capture();
    session.SendKeys({"Escape"});
    ExpectTerminalGivenBack(session, "exit=0");
}

TEST_F(TerminalInTmux, OrbenShowsTheTitleThenTheMainMenuAndEndsWithEsc) {
    TmuxSession session(PaneCommand(kTmuxUtf8, ORBEN_BINARY));
    // The title is on show before the menu, so it has to be waited for first.
    EXPECT_TRUE(session.WaitForText("█")) << "the title's block letters\n" << session.Capture();
    ASSERT_TRUE(session.WaitForText(kMainMenuCaption)) << session.Capture();
    ASSERT_TRUE(PointerWaitsInTheCorner(session)) << session.Capture();
    // Captured once the pointer rests, because the later comparisons are exact and include the
    // pointer.
    const std::string menu = session.Capture();
    for (const char* text : {"╔═══════════╗", "UNUN für", "Ringkern", "Reaktanz", "best. Z", "alle Z"})
        EXPECT_NE(menu.find(text), std::string::npos) << text << "\n" << menu;
    EXPECT_EQ(session.Display("#{mouse_any_flag} #{cursor_flag}"), "1 0");

    // Ctrl+C is a key the menu does not know: nothing happens.
    session.SendKeys({"C-c"});
    // Nothing is expected to change, so there is no text to wait for; the pause gives a wrong
    // reaction time to appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(session.Capture() == menu) << session.Capture();

    // Too small and back: the menu returns exactly.
    session.Resize(70, 20);
    // Waiting for the message proves that the small size was noticed before the terminal grows
    // again.
    EXPECT_TRUE(session.WaitForText("jetzt: 70 x 20")) << session.Capture();
    session.Resize(80, 25);
    EXPECT_TRUE(session.WaitFor([&](const std::string& screen) { return screen == menu; })) << session.Capture();

    session.SendKeys({"Escape"});
    ExpectTerminalGivenBack(session, "exit=0");
}

TEST_F(TerminalInTmux, OrbenChoosesWithTheLeftButton) {
    {
        // A quick click on the top line ends the program.
        TmuxSession session(PaneCommand(kTmuxUtf8, ORBEN_BINARY));
        ASSERT_TRUE(PointerWaitsInTheCorner(session)) << session.Capture();
        // Press and release come in one write, so the menu must react to a button that is already
        // up again.
        session.SendBytes(X10Report(0, 40, 1) + X10Report(3, 40, 1));
        ExpectTerminalGivenBack(session, "exit=0");
    }
    {
        // Pressed beside the buttons, then held while moving onto one: it is chosen.
        TmuxSession session(PaneCommand(kTmuxUtf8, ORBEN_BINARY));
        ASSERT_TRUE(PointerWaitsInTheCorner(session)) << session.Capture();
        session.SendBytes(X10Report(0, 25, 12));
        // The menu says "Ringkern"; the longer "Ringkernen" belongs to the calculation screen. Its
        // absence for 300 ms shows that the press beside the buttons chose nothing.
        ASSERT_FALSE(session.WaitForText("Ringkernen", std::chrono::milliseconds(300))) << session.Capture();
        session.SendBytes(X10Report(32, 30, 10));
        // Reached in two drag reports with the button still down; the choice is expected before
        // any release.
        session.SendBytes(X10Report(32, 40, 8));
        EXPECT_TRUE(session.WaitForText("Berechnung der Windungszahl bei Ringkernen")) << session.Capture();
        // Released after the choice, and the prompt must still come up with its default value.
        session.SendBytes(X10Report(3, 40, 8));
        ASSERT_TRUE(session.WaitForText("Eingabe AL-Wert in nH/N^2 2150")) << session.Capture();
        // The first Escape leaves the prompt for the main menu, the second one ends the program.
        session.SendKeys({"Escape"});
        ASSERT_TRUE(PointerWaitsInTheCorner(session)) << session.Capture();
        session.SendKeys({"Escape"});
        ExpectTerminalGivenBack(session, "exit=0");
    }
}

TEST_F(TerminalInTmux, OrbenWithTheWordXLeavesTheMouseAlone) {
    TmuxSession session(PaneCommand(kTmuxUtf8, ORBEN_BINARY, "x"));
    ASSERT_TRUE(session.WaitForText(kMainMenuCaption)) << session.Capture();
    // A second text of the menu is awaited, as the pointer cannot serve as the sign of readiness
    // here.
    ASSERT_TRUE(session.WaitForText("Magnetisch")) << session.Capture();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // past the menu's pause before the mouse
    EXPECT_EQ(session.Display("#{mouse_any_flag}#{mouse_standard_flag}#{mouse_button_flag}"), "000");
    // The frame's own corner is visible in the cell where the pointer would otherwise rest.
    EXPECT_EQ(CellAt(session, 1, 25), U'└') << "no pointer";
    session.SendKeys({"Escape"});
    ExpectTerminalGivenBack(session, "exit=0");
}

TEST_F(TerminalInTmux, OrbenWithoutAUsableTerminalSaysSoAndEndsWithOne) {
    Scenario scenario;  // standard input and output are /dev/null
    // Runs without arguments, so the program has to find out by itself that there is no terminal.
    const RunResult result = scenario.RunRaw({});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.errors.find("braucht ein Terminal"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("--script DATEI"), std::string::npos) << result.errors;
    // Exactly one line break: the whole explanation has to fit on a single line.
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;

    struct Case {
        // Besides assignments this may hold an option such as "-u TERM", which removes the
        // variable; an empty TERM must lead to the same message.
        const char* environment;
        // Handed over in place of program arguments, so that the pane's shell carries out the
        // redirection.
        const char* redirection;
        const char* message;
    };
    const Case cases[] = {
        {kTmuxUtf8, "> /dev/null", "braucht ein Terminal"},  // output alone redirected
        {"-u TERM LC_ALL=C.UTF-8", "", "die Umgebungsvariable TERM ist nicht gesetzt"},
        {"TERM= LC_ALL=C.UTF-8", "", "die Umgebungsvariable TERM ist nicht gesetzt"},
        {"TERM=dumb LC_ALL=C.UTF-8", "", "der Terminaltyp \"dumb\" kann den Cursor nicht setzen"},
        {"TERM=no-such-terminal LC_ALL=C.UTF-8", "", "kann mit dem Terminaltyp \"no-such-terminal\" nicht arbeiten"},
    };
    for (const auto& c : cases) {
        TmuxSession session(PaneCommand(c.environment, ORBEN_BINARY, c.redirection));
        // This text belongs to the report after the program's end, so the message and the exit
        // code can then be read from one capture.
        ASSERT_TRUE(session.WaitForText("modes:")) << session.Capture();
        const std::string screen = session.Capture();
        // The line break keeps longer codes that begin with 1, such as 139, from matching.
        EXPECT_NE(screen.find("exit=1\n"), std::string::npos) << screen;
        EXPECT_NE(screen.find(c.message), std::string::npos) << screen;
    }
}

}  // namespace
}  // namespace orben::test
