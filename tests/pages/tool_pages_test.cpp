// Test kind: script
// The main menu's button "Werkzeuge" and the second menu it opens, of the
// pages on the core model, through `orben --script`.
#include "pages/tool_pages.hpp"

#include <gtest/gtest.h>

#include <string>

#include "scenario.hpp"

namespace orben::test {
namespace {

constexpr const char* kTitle = " Werkzeuge für Ringkerne ";

std::string Press(int column, int row) {
    const std::string at = std::to_string(column) + " " + std::to_string(row) + " ";
    return "mouse " + at + "1\nmouse " + at + "0\n";
}

TEST(ToolMenu, TheButtonOpensTheSecondMenuByKeyOrPress) {
    for (const std::string& open : {std::string("type w\n"), std::string("type W\n"), Press(40, 23), Press(34, 22)}) {
        SCOPED_TRACE(open);
        Scenario scenario;
        const RunResult result = scenario.Run("screen menu.txt\n" + open + "screen tools.txt\nesc\nscreen back.txt\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen menu = scenario.ScreenFile("menu.txt");
        EXPECT_EQ(menu.Text(34, 22, 14), " ┌──────────┐ ");
        EXPECT_EQ(menu.Text(34, 23, 14), " │ Werkzeuge│ ");
        const Screen tools = scenario.ScreenFile("tools.txt");
        EXPECT_EQ(tools.Text(29, 2, 25), kTitle);
        EXPECT_NE(tools.Row(7).find(" Seite wählen "), std::string::npos) << tools.Row(7);
        EXPECT_NE(tools.Row(8).find(" Kernprüfung    eine Wicklung auf einem Kern, Band für Band"), std::string::npos)
            << tools.Row(8);
        // Every entry whole inside the box: its last word and a blank before the frame.
        for (int row = 8; row <= 12; ++row) EXPECT_EQ(tools.Text(70, row, 2), " │") << tools.Row(row);
        EXPECT_NE(tools.Row(9).find("Verlust, SWR und Kondensator"), std::string::npos) << tools.Row(9);
        // Esc in the second menu goes back to the main menu, as it was.
        EXPECT_EQ(scenario.ScreenFile("back.txt").Row(7), menu.Row(7));
    }
}

TEST(ToolMenu, EachEntryOpensItsPageAndComesBack) {
    ASSERT_FALSE(ToolPages().empty());
    for (const std::string& choose : {std::string("enter\n"), std::string("type k\nenter\n"), Press(30, 8)}) {
        SCOPED_TRACE(choose);
        Scenario scenario;
        const RunResult result =
            scenario.Run("type w\n" + choose + "screen page.txt\nesc\nscreen tools.txt\nesc\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(scenario.ScreenFile("page.txt").Contains(" Kern wählen"));
        EXPECT_TRUE(scenario.ScreenFile("tools.txt").Contains(kTitle));
    }
    // The marker in the page frame leaves the second menu too.
    Scenario scenario;
    const RunResult result = scenario.Run("type w\n" + Press(4, 1) + "screen menu.txt\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(scenario.ScreenFile("menu.txt").Contains("Magnetisch"));
}

}  // namespace
}  // namespace orben::test
