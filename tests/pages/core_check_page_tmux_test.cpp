// Test kind: tmux
// `orben check` in a real terminal: the list, a search, the prompts, the
// result table and the way back, in tmux.
#include <gtest/gtest.h>

#include "scenario.hpp"
#include "tmux_session.hpp"

namespace orben::test {
namespace {

TEST(CoreCheckInTmux, ASearchedCoreIsCheckedAndEscEndsTheProgram) {
    if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    Scenario scenario;  // a fresh working directory for the four files
    TmuxSession session("cd " + ShellQuote(scenario.Dir().string()) + " && env TERM=tmux-256color LC_ALL=C.UTF-8 " +
                        ShellQuote(ORBEN_BINARY) + " check; echo exit=$?; sleep 30");
    ASSERT_TRUE(session.WaitForRow(5, " Kern wählen")) << session.Capture();
    ASSERT_TRUE(session.WaitForText("FT240-43x2")) << session.Capture();

    // The wheel, turned down over the list, scrolls it by three lines.
    session.SendBytes("\x1b[<65;30;10M");
    ASSERT_TRUE(session.WaitForRow(6, "│ FT240-31x2 ")) << session.Capture();

    session.SendLiteral("t200-");
    ASSERT_TRUE(session.WaitForText(" Suche: T200- ")) << session.Capture();
    session.SendKeys({"Enter"});
    ASSERT_TRUE(session.WaitForText(" Eingabe Windungen 3")) << session.Capture();
    EXPECT_NE(session.Row(5).find("T200-2: Micrometals, 2 MM-2"), std::string::npos) << session.Capture();
    session.SendLiteral("12");
    session.SendKeys({"Enter", "Enter", "Enter"});
    // The mode list: S for SSB.
    ASSERT_TRUE(session.WaitForText(" Betriebsart ")) << session.Capture();
    session.SendLiteral("s");
    session.SendKeys({"Enter", "Enter"});
    ASSERT_TRUE(session.WaitForText("Urteil")) << session.Capture();
    EXPECT_NE(session.Row(5).find("T200-2: Micrometals, 2 MM-2, AL 12 nH/N²"), std::string::npos) << session.Capture();
    EXPECT_NE(session.Row(6).find("SSB (20 %)"), std::string::npos) << session.Capture();
    EXPECT_NE(session.Row(9).find("160 m"), std::string::npos) << session.Capture();
    EXPECT_NE(session.Row(19).find("6 m"), std::string::npos) << session.Capture();
    ASSERT_TRUE(session.WaitForText("│   Ende   │")) << session.Capture();

    session.SendLiteral("e");
    ASSERT_TRUE(session.WaitForRow(5, " Kern wählen")) << session.Capture();
    session.SendKeys({"Escape"});
    EXPECT_TRUE(session.WaitForText("exit=0")) << session.Capture();
}

}  // namespace
}  // namespace orben::test
