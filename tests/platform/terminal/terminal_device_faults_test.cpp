// Test kind: tmux
// ORBEN in tmux under the common terminal types, in UTF-8 and in plain
// ASCII, worked as a new user would: sequences it does not know, keys of a
// terminal that does not match TERM, the mouse, a window one row short,
// and signals that end it.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tmux_session.hpp"

namespace orben::test {
namespace {

using std::chrono::milliseconds;

struct TerminalCase {
    const char* term;
    bool utf8;
    bool mouse;  // the terminal type offers mouse reports
    bool alternateScreen;
    int signalNumber;  // one of the signals that end the process by default
};

void PrintTo(const TerminalCase& c, std::ostream* out) { *out << c.term << (c.utf8 ? " UTF-8" : " ASCII"); }

class TerminalFaultsInTmux : public ::testing::TestWithParam<TerminalCase> {
protected:
    void SetUp() override {
        if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    }
    std::string Environment() const {
        return std::string("TERM=") + GetParam().term + " LC_ALL=" + (GetParam().utf8 ? "C.UTF-8" : "C");
    }
    void ExpectEnded(const TmuxSession& session, const std::string& exitLine) const {
        ExpectTerminalGivenBack(session, exitLine, GetParam().alternateScreen);
    }
    // True while ORBEN has not ended, checked for a moment.
    static bool StillRunning(const TmuxSession& session) {
        return !session.WaitForText("exit=", milliseconds(300));
    }
};

constexpr int kBarRow = 23;
constexpr int kBarColumn = 40;  // the middle of the bar's button

// The box of the reactance page after its two prompts, on the list bar.
constexpr const char* kReactanceBox = "452.39 Ohm";
constexpr const char* kBandTable = "Amateurfunkb";

TEST_P(TerminalFaultsInTmux, UnknownSequencesAndForeignKeysChooseNothing) {
    TmuxSession session(PaneCommand(Environment(), ORBEN_BINARY));
    ASSERT_TRUE(session.WaitForText("Magnetisch")) << session.Capture();
    ASSERT_TRUE(session.WaitForText("UNUN")) << session.Capture();
    // At the main menu: Meta+Up, a pasted text's start, a focus report, a
    // colour answer, and the keys tmux sends whatever TERM says.
    session.SendBytes("\x1b[1;9A\x1b[200~\x1b[I\x1b]11;rgb:0000/0000/0000\x07");
    session.SendKeys({"Home", "End", "PageUp", "F5", "F12", "C-Left"});
    ASSERT_TRUE(StillRunning(session)) << session.Capture();
    // In a prompt: F5 and the rest do not throw the calculation away.
    session.SendLiteral("k");
    ASSERT_TRUE(session.WaitForText("Eingabe")) << session.Capture();
    const std::string prompt = session.Capture();
    session.SendKeys({"F5", "Home", "End", "Insert", "F1"});
    session.SendBytes("\x1b[1;9A\x1bP1$r0m\x1b\\");
    ASSERT_TRUE(StillRunning(session)) << session.Capture();
    EXPECT_NE(session.Capture().find("Eingabe"), std::string::npos) << session.Capture();
    session.SendKeys({"Enter", "Enter"});
    ASSERT_TRUE(session.WaitForText(kReactanceBox)) << "the defaults were kept\n" << session.Capture();
    // A lone Esc is still Esc: back through the pages and out.
    session.SendLiteral("l");
    ASSERT_TRUE(session.WaitForText(kBandTable)) << session.Capture();
    session.SendLiteral("e");
    ASSERT_TRUE(session.WaitForText("Magnetisch")) << session.Capture();
    session.SendKeys({"Escape"});
    ExpectEnded(session, "exit=0");
}

TEST_P(TerminalFaultsInTmux, TheMouseIsSeenAsItIsWhileAPageWaits) {
    const TerminalCase& c = GetParam();
    TmuxSession session(PaneCommand(Environment(), ORBEN_BINARY));
    if (!c.mouse) {
        ASSERT_TRUE(session.WaitForText("Magnetisch")) << session.Capture();
        EXPECT_EQ(session.Display("#{mouse_any_flag}#{mouse_standard_flag}#{mouse_button_flag}"), "000");
        session.SendKeys({"Escape"});
        ExpectEnded(session, "exit=0");
        return;
    }
    ASSERT_TRUE(PointerWaitsInTheCorner(session)) << session.Capture();
    EXPECT_EQ(session.Display("#{mouse_any_flag} #{mouse_sgr_flag}"), "1 1");
    // The pointer follows the mouse without a button held.
    session.SendBytes(SgrReport(35, 50, 15, false));
    EXPECT_TRUE(session.WaitFor([&](const std::string&) { return CellAt(session, 50, 15) == U'?'; }))
        << session.Capture();

    // A click on the empty bar row during a prompt does not end the result page later.
    session.SendLiteral("k");
    ASSERT_TRUE(session.WaitForText("Eingabe")) << session.Capture();
    session.SendBytes(SgrReport(0, kBarColumn, kBarRow, false) + SgrReport(0, kBarColumn, kBarRow, true));
    session.SendKeys({"Enter", "Enter"});
    ASSERT_TRUE(session.WaitForText(kReactanceBox)) << session.Capture();
    EXPECT_FALSE(session.WaitForText(kBandTable, milliseconds(600))) << "the old click chose Liste\n"
                                                                      << session.Capture();

    // A double click on "Liste" shows the band table, which waits for a click of its own.
    const std::string click = SgrReport(0, kBarColumn, kBarRow, false) + SgrReport(0, kBarColumn, kBarRow, true);
    session.SendBytes(click + click);
    ASSERT_TRUE(session.WaitForText(kBandTable)) << session.Capture();
    EXPECT_FALSE(session.WaitForText("Magnetisch", milliseconds(600))) << "the band table was skipped\n"
                                                                        << session.Capture();
    session.SendBytes(click);
    ASSERT_TRUE(session.WaitForText("Magnetisch")) << session.Capture();
    session.SendKeys({"Escape"});
    ExpectEnded(session, "exit=0");
}

TEST_P(TerminalFaultsInTmux, AWindowOneRowShortSaysSoAndEscOrCtrlCEnds) {
    for (const char* key : {"Escape", "C-c"}) {
        SCOPED_TRACE(key);
        TmuxSession session(PaneCommand(Environment(), ORBEN_BINARY), 80, 24);
        ASSERT_TRUE(session.WaitForText("Terminal zu klein")) << session.Capture();
        for (const char* text : {"80 x 25", "jetzt: 80 x 24", "Esc beendet das Programm"})
            EXPECT_TRUE(session.WaitForText(text)) << text << "\n" << session.Capture();
        session.SendLiteral("k");  // other keys are dropped
        session.SendKeys({"Enter"});
        ASSERT_TRUE(StillRunning(session)) << session.Capture();
        session.SendKeys({key});
        ExpectEnded(session, "exit=0");
    }
}

TEST_P(TerminalFaultsInTmux, ASignalThatEndsTheProcessGivesTheTerminalBackFirst) {
    const int signalNumber = GetParam().signalNumber;
    SCOPED_TRACE(strsignal(signalNumber));
    TmuxSession session(PaneCommand(Environment(), ORBEN_BINARY));
    ASSERT_TRUE(session.WaitForText("Magnetisch")) << session.Capture();
    const pid_t orben = ChildOf(std::stoi(session.Display("#{pane_pid}")));
    ASSERT_GT(orben, 0);
    ASSERT_EQ(kill(orben, signalNumber), 0);
    ExpectEnded(session, "exit=" + std::to_string(128 + signalNumber));
}

std::vector<TerminalCase> AllTerminals() {
    struct Type {
        const char* term;
        bool mouse, alternateScreen;
    };
    const Type types[] = {{"xterm-256color", true, true}, {"tmux-256color", true, true}, {"screen", true, true},
                          {"linux", true, false},         {"vt100", false, false},      {"vt220", false, false}};
    // Each run ends by another of the signals besides the usual INT, TERM and
    // HUP (not the file-size limit's, which the program ignores: a write past
    // the limit fails instead).
    const int signals[] = {SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGVTALRM, SIGPROF,
                           SIGXCPU, SIGIO,   SIGSYS,  SIGTRAP, SIGILL,    SIGBUS};
    std::vector<TerminalCase> cases;
    std::size_t next = 0;
    for (const bool utf8 : {true, false})
        for (const Type& type : types) cases.push_back({type.term, utf8, type.mouse, type.alternateScreen, signals[next++]});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalFaultsInTmux, ::testing::ValuesIn(AllTerminals()),
                         [](const ::testing::TestParamInfo<TerminalCase>& param) {
                             return TerminalTestName(param.param.term, param.param.utf8);
                         });

}  // namespace
}  // namespace orben::test
