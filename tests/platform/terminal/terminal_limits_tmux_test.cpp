// Test kind: tmux
// ORBEN on a real terminal at what the system does to it. Stopped by a
// signal and continued from a shell with job control, as a user at an
// interactive shell meets it (kill -TSTP, then fg): while it is stopped the
// shell has its terminal back (its own screen, a visible cursor, mouse
// reporting off, its modes), `bg` leaves it stopped without drawing, and
// `fg` gives it the terminal again, drawn whole. Under a file-size limit
// it runs, without the files it cannot write.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.hpp"
#include "scenario.hpp"
#include "tmux_session.hpp"

namespace orben::test {
namespace {

using std::chrono::milliseconds;

struct StopCase {
    const char* term;
    bool utf8;
    const char* running;  // kFlags while the program runs there
    int stopSignal;
};

// The alternate screen, the cursor shown, mouse reports on.
constexpr const char* kFlags = "#{alternate_on} #{cursor_flag} #{mouse_any_flag}";
constexpr const char* kShellHasIt = "0 1 0";

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.term << (c.utf8 ? " UTF-8 " : " ASCII ") << strsignal(c.stopSignal);
}

// The process's state letter in /proc: T while it is stopped.
char StateOf(pid_t process) {
    const std::string text = ProcessFileText(process, "stat");
    const std::size_t end = text.rfind(')');
    return end != std::string::npos && end + 2 < text.size() ? text[end + 2] : '?';
}

bool WaitForState(pid_t process, char state) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (StateOf(process) == state) return true;
        std::this_thread::sleep_for(milliseconds(20));
    }
    return false;
}

// The screen below the header's clock line, which moves on by itself.
std::string BelowTheClock(const TmuxSession& session) {
    std::string rows;
    for (int row = 4; row <= 25; ++row) rows += session.Row(row) + "\n";
    return rows;
}

bool HasMode(const std::string& stty, const std::string& mode) {
    std::istringstream words(stty);
    for (std::string word; words >> word;)
        if (word == mode) return true;
    return false;
}

class StopAndContinueInTmux : public ::testing::TestWithParam<StopCase> {
protected:
    void SetUp() override {
        if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    }
    std::string Running() const { return GetParam().running; }
    bool Mouse() const { return Running().back() == '1'; }
};

TEST_P(StopAndContinueInTmux, TheShellHasTheTerminalWhileItIsStopped) {
    const StopCase& c = GetParam();
    // An interactive shell with job control; it reads no start-up file.
    TmuxSession session(std::string("env TERM=") + c.term + " LC_ALL=" + (c.utf8 ? "C.UTF-8" : "C") +
                        " ENV= PS1='prompt$ ' sh -i");
    ASSERT_TRUE(session.WaitForText("prompt$")) << session.Capture();
    session.SendLiteral(ShellQuote(ORBEN_BINARY));
    session.SendKeys({"Enter"});
    ASSERT_TRUE(Mouse() ? PointerWaitsInTheCorner(session) : session.WaitForText("Magnetisch")) << session.Capture();
    ASSERT_TRUE(session.WaitFor([&](const std::string&) { return session.Display(kFlags) == Running(); }));
    const std::string menu = BelowTheClock(session);
    const pid_t orben = ChildOf(std::stoi(session.Display("#{pane_pid}")));
    ASSERT_GT(orben, 0);
    const std::string tty = session.Display("#{pane_tty}");

    ASSERT_EQ(kill(orben, c.stopSignal), 0);
    ASSERT_TRUE(WaitForState(orben, 'T')) << "state " << StateOf(orben);
    ASSERT_TRUE(session.WaitForText("prompt$")) << "the shell's prompt\n" << session.Capture();
    EXPECT_EQ(session.Display(kFlags), kShellHasIt) << session.Capture();
    const std::string modes = RunCommand({"stty", "-F", tty, "-a"}).output;
    for (const char* mode : {"icanon", "echo", "isig", "icrnl"})
        EXPECT_TRUE(HasMode(modes, mode)) << mode << "\n" << modes;

    // In the background it does not take the terminal: stopped again, nothing drawn.
    session.SendLiteral("bg");
    session.SendKeys({"Enter"});
    std::this_thread::sleep_for(milliseconds(300));
    EXPECT_TRUE(WaitForState(orben, 'T')) << "state " << StateOf(orben);
    EXPECT_EQ(session.Display(kFlags), kShellHasIt) << session.Capture();

    // In the foreground again: the terminal is the program's, drawn whole.
    session.SendLiteral("fg");
    session.SendKeys({"Enter"});
    EXPECT_TRUE(session.WaitFor([&](const std::string&) { return BelowTheClock(session) == menu; }))
        << "the menu drawn whole\n" << session.Capture();
    EXPECT_EQ(session.Display(kFlags), Running());
    EXPECT_NE(StateOf(orben), 'T');

    // And it goes on as before: Esc ends it, the shell's terminal as it was.
    session.SendKeys({"Escape"});
    ASSERT_TRUE(session.WaitFor([&](const std::string&) { return StateOf(orben) == '?'; })) << session.Capture();
    // (The quotes keep the typed line from reading as what it prints.)
    session.SendLiteral("echo \"ex\"\"it=$?\"; echo \"mo\"\"des: $(stty -a | tr ' ;' '\\n\\n' | "
                        "grep -xE -- '-?(icanon|echo|isig)' | tr '\\n' ' ')\"");
    session.SendKeys({"Enter"});
    ExpectTerminalGivenBack(session, "exit=0", false);
}

// Under `ulimit -f 0` no file can be written: the start-up goes on without
// its files, where the signal of the limit used to end it at the first.
TEST(FileSizeLimitInTmux, TheFullScreenProgramRunsWithoutItsFiles) {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    Scenario scenario;
    // A coverage build's counts, which the limit would cut short, go aside.
    const std::filesystem::path counts = scenario.Dir().string() + ".counts";
    TmuxSession session("cd " + ShellQuote(scenario.Dir().string()) + " && ulimit -f 0 && " +
                        PaneCommand("TERM=tmux-256color LC_ALL=C.UTF-8 GCOV_PREFIX=" + ShellQuote(counts.string()),
                                    ORBEN_BINARY));
    ASSERT_TRUE(session.WaitForText("Magnetisch")) << session.Capture();
    session.SendKeys({"Escape"});
    ExpectTerminalGivenBack(session, "exit=0");
    EXPECT_TRUE(std::filesystem::is_empty(scenario.Dir()));
    std::filesystem::remove_all(counts);
}

std::vector<StopCase> StopCases() {
    struct Type {
        const char* term;
        const char* running;
    };
    // vt100 cannot hide its cursor; linux, vt100 and vt220 have no alternate screen.
    const Type types[] = {{"xterm-256color", "1 0 1"}, {"tmux-256color", "1 0 1"}, {"screen", "1 0 1"},
                          {"linux", "0 0 1"},          {"vt100", "0 1 0"},         {"vt220", "0 0 0"}};
    const int stops[] = {SIGTSTP, SIGTTIN, SIGTTOU};
    std::vector<StopCase> cases;
    std::size_t next = 0;
    for (const Type& type : types) {
        cases.push_back({type.term, next % 2 == 0, type.running, stops[next % 3]});
        ++next;
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Terminals, StopAndContinueInTmux, ::testing::ValuesIn(StopCases()),
                         [](const ::testing::TestParamInfo<StopCase>& param) {
                             return TerminalTestName(param.param.term, param.param.utf8);
                         });

}  // namespace
}  // namespace orben::test
