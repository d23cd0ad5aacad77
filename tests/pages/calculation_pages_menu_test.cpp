// Test kind: script
#include <gtest/gtest.h>

#include <string>

#include "scenario.hpp"

namespace orben::test {
namespace {

struct ButtonOnScreen {
    int column, row;
    const char* firstLine;
    const char* secondLine;
    int hotkeyPosition;
    char32_t hotkey;
};
const ButtonOnScreen kButtons[] = {
    {5, 6, " UNUN für ", " best. Z", 3, U'N'},  {5, 14, " UNUN für", " alle Z", 2, U'U'},
    {33, 6, " Ringkern", " Windung", 2, U'R'},  {33, 14, " Reaktanz ", "  in L", 4, U'a'},
    {61, 6, " Reaktanz ", "  aus L", 5, U'k'}, {61, 14, "Magnetisch", "  UNUN", 1, U'M'},
};

// A press and its release: the release keeps the next key out of the pass
// of the wait that sees the press.
std::string Press(int column, int row, int buttons = 1) {
    const std::string at = std::to_string(column) + " " + std::to_string(row) + " ";
    return "mouse " + at + std::to_string(buttons) + "\nmouse " + at + "0\n";
}

// The backgrounds of the six buttons' top-left frame corners.
std::vector<int> ButtonAttributes(const Attributes& attrs) {
    std::vector<int> found;
    for (const auto& b : kButtons) found.push_back(attrs.At(b.column + 1, b.row));
    return found;
}

TEST(MainMenuScenario, PageCaptionAndButtons) {
    Scenario scenario;
    const RunResult result = scenario.Run("screen menu.txt\nattrs menu.attrs\nesc\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen screen = scenario.ScreenFile("menu.txt");
    const Attributes attrs = scenario.AttrsFile("menu.attrs");

    // Page header: frame with its marker, date and time, the two rulers.
    EXPECT_EQ(screen.Text(1, 1, 7), "┌──[■]─");
    EXPECT_EQ(screen.Text(3, 3, 11), "05.Mrz 2024");
    EXPECT_EQ(screen.Text(71, 3, 6), "10:20:");
    EXPECT_EQ(screen.Text(1, 4, 2), "├─");
    EXPECT_EQ(screen.Text(79, 21, 2), "─┤");

    // The caption centred on row 2 in white on red, with a blank either side.
    EXPECT_EQ(screen.Text(26, 2, 31), "  Torvalin ORBEN, Version 1.0  ");
    for (int column = 26; column <= 56; ++column) EXPECT_EQ(attrs.At(column, 2), 0x4F) << column;
    EXPECT_EQ(attrs.At(25, 2), 0x1F);  // the page inside its frame
    EXPECT_EQ(attrs.At(57, 2), 0x1F);

    for (const auto& b : kButtons) {
        SCOPED_TRACE(b.firstLine);
        EXPECT_EQ(screen.Text(b.column, b.row, 15), " ╔═══════════╗ ");
        EXPECT_EQ(screen.Text(b.column, b.row + 2, 15), " ║           ║ ");
        EXPECT_EQ(screen.Text(b.column, b.row + 4, 15), " ╚═══════════╝ ");
        const std::string first = b.firstLine;
        EXPECT_EQ(screen.Text(b.column + 3, b.row + 1, 10).substr(0, first.size()), first);
        EXPECT_EQ(screen.Text(b.column + 3, b.row + 3, 8).substr(0, std::string(b.secondLine).size()),
                  b.secondLine);
        EXPECT_EQ(screen.Cell(b.column + 2 + b.hotkeyPosition, b.row + 1), b.hotkey);

        const int frame = attrs.At(b.column + 1, b.row);
        const int background = frame >> 4;
        EXPECT_EQ(frame & 0x0F, 11);
        EXPECT_TRUE(background >= 1 && background <= 9 && background != 7 && background != 8 && background != 1)
            << background;
        EXPECT_EQ(attrs.At(b.column + 2 + b.hotkeyPosition, b.row + 1), background * 16 + 14);
        EXPECT_EQ(attrs.At(b.column + 14, b.row + 4), frame);
    }
    // The pointer waits on column 1, row 25, over the frame's corner.
    EXPECT_EQ(screen.Cell(1, 25), U'?');
}

TEST(MainMenuScenario, ButtonColoursRepeatForAFixedClock) {
    std::vector<int> first, second;
    for (auto* colours : {&first, &second}) {
        Scenario scenario;
        ASSERT_EQ(scenario.Run("attrs menu.attrs\nesc\n").exitCode, 0);
        *colours = ButtonAttributes(scenario.AttrsFile("menu.attrs"));
    }
    EXPECT_EQ(first, second);
}

TEST(MainMenuScenario, ButtonsAvoidThePageBackground) {
    Scenario scenario;
    scenario.WriteFile("farben.col", std::string("\x0e\x03", 2));
    std::string script;
    // Each page left with Esc in its first prompt redraws the menu with new colours.
    for (int i = 0; i < 8; ++i) script += "attrs menu" + std::to_string(i) + ".attrs\ntype n\nesc\n";
    ASSERT_EQ(scenario.Run(script + "esc\n").exitCode, 0);
    for (int i = 0; i < 8; ++i) {
        const Attributes attrs = scenario.AttrsFile("menu" + std::to_string(i) + ".attrs");
        EXPECT_EQ(attrs.At(40, 12) >> 4, 3);  // the page background
        for (const int frame : ButtonAttributes(attrs)) {
            const int background = frame >> 4;
            EXPECT_TRUE(background != 3 && background != 7 && background != 8 && background >= 1 && background <= 9)
                << background;
        }
    }
}

TEST(MainMenuScenario, LcdButtonsAreBlackOnGreyWithWhiteHotkeys) {
    Scenario scenario;
    ASSERT_EQ(scenario.Run("attrs menu.attrs\nesc\n", {"lcd"}).exitCode, 0);
    const Attributes attrs = scenario.AttrsFile("menu.attrs");
    for (const auto& b : kButtons) {
        EXPECT_EQ(attrs.At(b.column + 1, b.row), 0x70);
        EXPECT_EQ(attrs.At(b.column + 5, b.row + 3), 0x70);
        EXPECT_EQ(attrs.At(b.column + 2 + b.hotkeyPosition, b.row + 1), 0x0F);
    }
    EXPECT_EQ(attrs.At(30, 2), 0x70);
}

TEST(MainMenuScenario, EscEndsTheProgramWithTheExitScreen) {
    Scenario scenario;
    const RunResult result = scenario.Run("esc\nscreen exit.txt\nattrs exit.attrs\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen screen = scenario.ScreenFile("exit.txt");
    const Attributes attrs = scenario.AttrsFile("exit.attrs");
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(screen.Row(row), std::string(80, ' ')) << row;
        for (int column = 1; column <= 80; ++column) ASSERT_EQ(attrs.At(column, row), 0x07);
    }
}

TEST(MainMenuScenario, AScriptThatRunsDryAtTheMenuExitsThree) {
    Scenario scenario;
    EXPECT_EQ(scenario.Run("").exitCode, 3);
}

// A choice shows up as a fresh drawing with new colours; an ignored key or
// press leaves the first drawing standing. A second Esc ends the program
// also when the choice has opened a page.
TEST(MainMenuScenario, KeysAndPressesThatChooseAndThatDoNot) {
    struct Case {
        std::string input;
        bool chooses;
    };
    const Case cases[] = {
        {"type n\n", true},
        {"key 97\n", true},  // a
        {"type K\n", true},
        {"type E\n", false},
        {"type e\n", false},
        {"ext 75\n", false},  // left arrow, whose code is K
        {"enter\n", false},
        {Press(17, 7), true},
        {Press(18, 7), false},
        {Press(72, 16), true},
        {Press(73, 16), false},
        {Press(4, 8), true},  // left of the left-hand frames counts for that button
        {Press(40, 12), false},
        {Press(17, 7, 2), false},
        {Press(17, 7, 3), false},
    };
    for (const Case& c : cases) {
        Scenario scenario;
        const RunResult result = scenario.Run("attrs before.attrs\n" + c.input + "attrs after.attrs\nesc\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << c.input << result.errors;
        const bool redrawn = ButtonAttributes(scenario.AttrsFile("before.attrs")) !=
                             ButtonAttributes(scenario.AttrsFile("after.attrs"));
        EXPECT_EQ(redrawn, c.chooses) << c.input;
    }
}

TEST(MainMenuScenario, PressOnTheTopLineEndsTheProgram) {
    struct Case {
        std::string press;
        int exitCode;  // 3: the press was ignored and the script ran dry
    };
    const Case cases[] = {
        {Press(40, 1), 0}, {Press(3, 1), 0},     {Press(72, 1), 0},
        {Press(25, 1), 3}, {Press(40, 1, 2), 3}, {Press(40, 1, 3), 3},
    };
    for (const Case& c : cases) {
        Scenario scenario;
        EXPECT_EQ(scenario.Run(c.press + "screen after.txt\n").exitCode, c.exitCode) << c.press;
    }
}

TEST(MainMenuScenario, WithoutAMouseThePointerNeverShowsAndPressesDoNothing) {
    const std::vector<std::vector<std::string>> runs = {{"x"}, {"--no-mouse-driver"}, {"lcd", "X"}};
    for (const auto& arguments : runs) {
        Scenario scenario;
        const RunResult result = scenario.Run("screen menu.txt\n" + Press(40, 1) + "screen after.txt\n", arguments);
        EXPECT_EQ(result.exitCode, 3) << arguments.front();
        EXPECT_EQ(scenario.ScreenFile("menu.txt").Cell(1, 25), U'└') << arguments.front();
    }
}

}  // namespace
}  // namespace orben::test
