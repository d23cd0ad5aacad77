// Test kind: tmux
// ORBEN itself, waiting in its main menu on the terminal device, must give
// the terminal back whatever signal ends it: the shell that started it finds
// cooked mode with echo and a visible cursor. The pane runs a plain sh, which
// (unlike an interactive shell with job control) does not repair the
// terminal after its child, so what stty shows is what ORBEN left.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "scenario.hpp"
#include "tmux_session.hpp"

namespace orben::test {
namespace {

std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        while (!word.empty() && word.back() == ';') word.pop_back();
        words.insert(word);
    }
    return words;
}

TEST(SignalsInTmux, WaitingOrbenGivesTheTerminalBack) {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGSEGV}) {
        SCOPED_TRACE(strsignal(signalNumber));
        Scenario scenario;  // the working directory, for the files ORBEN creates
        const std::string stty = (scenario.Dir() / "stty.txt").string();
        TmuxSession session("cd " + ShellQuote(scenario.Dir().string()) +
                            " && ulimit -c 0; env TERM=tmux-256color LC_ALL=C.UTF-8 " + ShellQuote(ORBEN_BINARY) +
                            "; echo \"exit=$?\"; stty -a > " + ShellQuote(stty) + "; echo stty-done; exec sleep 600");
        ASSERT_TRUE(session.WaitForText("Torvalin ORBEN, Version 1.0")) << session.Capture();
        const pid_t orben = ChildOf(std::stoi(session.Display("#{pane_pid}")));
        ASSERT_GT(orben, 0);
        ASSERT_EQ(kill(orben, signalNumber), 0);

        ASSERT_TRUE(session.WaitForText("exit=")) << session.Capture();
        EXPECT_NE(session.Capture().find("exit=" + std::to_string(128 + signalNumber)), std::string::npos)
            << session.Capture();
        ASSERT_TRUE(session.WaitForText("stty-done")) << session.Capture();
        std::ifstream file(stty);
        const std::string modes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto words = Words(modes);
        for (const char* mode : {"icanon", "echo", "isig", "icrnl", "opost"})
            EXPECT_TRUE(words.count(mode)) << mode << " is off:\n" << modes;
        EXPECT_EQ(session.Display("#{cursor_flag} #{alternate_on}"), "1 0");
    }
}

}  // namespace
}  // namespace orben::test
