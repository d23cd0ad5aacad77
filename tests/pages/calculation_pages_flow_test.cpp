// Test kind: script
// How the calculations sit in the main loop: Esc in a prompt, the bars,
// values that do not survive a run, and a whole run from start to exit.
#include <gtest/gtest.h>

#include "calc/designs.hpp"
#include "page_checks.hpp"
#include "report/classic_pages.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

std::string Choose(char hotkey) { return std::string("type ") + hotkey + "\n"; }

TEST(CalculationFlow, EscInAPromptReturnsToTheMenu) {
    struct Case {
        char hotkey;
        int answered;  // prompts answered before Esc
    };
    const Case cases[] = {
        {'n', 0}, {'u', 0}, {'r', 0}, {'a', 0}, {'k', 0}, {'m', 0},  // the first prompt
        {'n', 3}, {'u', 2}, {'r', 1}, {'a', 1}, {'k', 1}, {'m', 3},  // the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.hotkey) + " after " + std::to_string(c.answered));
        Scenario scenario;
        const RunResult result = scenario.Run(Choose(c.hotkey) + Answers(std::vector<std::string>(c.answered, "")) +
                                              "esc\nscreen menu.txt\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(ShowsMainMenu(scenario.ScreenFile("menu.txt")));
    }
}

// A value typed before an abort is gone: the page chosen again computes from its defaults.
TEST(CalculationFlow, AChosenPageStartsAgainFromItsDefaults) {
    struct Case {
        char hotkey;
        int prompts;
        const char* typed;        // into the first prompt, before Esc in the second
        const char* defaultText;  // on the result screen of an all-default run
    };
    const Case cases[] = {
        {'n', 4, "60", " UNUN Berechnungen für die Anpassung 1:9  ab 1.81 MHz "},
        {'u', 3, "75", "Windungen für Koppel/Hauptspule:  3 / 7"},
        {'r', 2, "1250", " Windungszahl bei AL= 2150 und L= 15.000 uH "},
        {'a', 2, "1000", " Induktivität für 20 JOhm bei 3.6   MHz "},
        {'k', 2, "0.5", " Reaktanz (XL) für 20.00 uH bei 3.6   MHz "},
        {'m', 4, "100", " Leitungsübertrager UNUN für  die Anpassung 1:9  ab 1.81 MHz "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaultText);
        Scenario scenario;
        const RunResult result =
            scenario.Run(Choose(c.hotkey) + Answers({c.typed}) + "esc\n" + Choose(c.hotkey) + "screen first.txt\n" +
                         Answers(std::vector<std::string>(c.prompts, "")) +
                         "screen result.txt\ntype l\ntype e\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_FALSE(scenario.ScreenFile("first.txt").Contains(c.typed));
        EXPECT_TRUE(scenario.ScreenFile("result.txt").Contains(c.defaultText));
    }
}

TEST(CalculationFlow, AbortsInARowAllReturnToTheMenu) {
    std::string script;
    for (const char hotkey : std::string("nurakm")) script += Choose(hotkey) + "esc\n";
    script += "screen menu.txt\n" + Choose('r') + Answers({"", ""}) + "screen result.txt\ntype e\nesc\n";
    Scenario scenario;
    const RunResult result = scenario.Run(script);
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(ShowsMainMenu(scenario.ScreenFile("menu.txt")));
    // The loop still runs a whole calculation afterwards.
    ExpectResultBox(scenario.ScreenFile("result.txt"), ToroidResultBox(DesignToroid({2150, 15})));
}

// Esc on a bar is taken like its button: the end bar returns to the menu,
// the list bar goes on to the band table.
TEST(CalculationFlow, EscOnTheBars) {
    struct Case {
        char hotkey;
        int prompts;
        const char* shownAfterEsc;
    };
    const Case cases[] = {
        {'n', 4, "Torvalin ORBEN, Version 1.0"},
        {'r', 2, "Torvalin ORBEN, Version 1.0"},
        {'a', 2, " Induktivitätswerte der Reaktanz 20.0 JOhm Amateurfunkbänder "},
        {'k', 2, " Reaktanzwerte für 20.0 uH Amateurfunkbänder "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownAfterEsc);
        Scenario scenario;
        // After the band table's end bar a last Esc is needed at the menu.
        const RunResult result = scenario.Run(Choose(c.hotkey) + Answers(std::vector<std::string>(c.prompts, "")) +
                                              "esc\nscreen after.txt\nesc\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_TRUE(scenario.ScreenFile("after.txt").Contains(c.shownAfterEsc));
    }
}

TEST(CalculationFlow, ResultColours) {
    struct Cell {
        int column, row;
        std::uint8_t attribute;
    };
    struct Case {
        std::string script;  // up to the result screen
        std::vector<Cell> cells;
    };
    constexpr std::uint8_t kHeading = 0x4F, kFrame = 0x9F, kBox = 0xCF;
    const Case cases[] = {
        {Choose('n') + Answers({"", "", "", ""}),
         {{40, 2, kHeading}, {12, 7, kFrame}, {15, 8, kFrame}, {68, 18, kFrame}}},
        {Choose('u') + Answers({"", "", ""}), {{40, 2, kHeading}, {12, 5, kFrame}, {40, 16, kFrame}}},
        {Choose('m') + Answers({"", "", "", ""}), {{40, 2, kHeading}, {12, 6, kFrame}, {15, 16, kFrame}}},
        {Choose('r') + Answers({"", ""}), {{40, 2, kHeading}, {10, 10, kBox}, {30, 12, kBox}, {70, 14, kBox}}},
        {Choose('a') + Answers({"", ""}) + "type l\n", {{40, 2, kHeading}, {12, 6, kFrame}, {15, 15, kFrame}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Scenario scenario;
        ASSERT_EQ(scenario.Run(c.script + "attrs result.attrs\ntype e\nesc\n").exitCode, 0);
        const Attributes attrs = scenario.AttrsFile("result.attrs");
        for (const Cell& cell : c.cells)
            EXPECT_EQ(attrs.At(cell.column, cell.row), cell.attribute) << cell.column << "," << cell.row;
    }
}

// R, 1250, Enter, Enter, E, Esc: from the files created at start-up to the
// cleared screen at the end.
TEST(CalculationFlow, TheTypicalRun) {
    Scenario scenario;
    const RunResult result = scenario.Run(
        "type R\nscreen al.txt\ntype 1250\nenter\nenter\nscreen result.txt\ntype E\nscreen menu.txt\nesc\n"
        "screen exit.txt\nattrs exit.attrs\n");
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    for (const char* file : {"Rotor.cfg", "ao40.cfg", "farben.col", "time.cfg"})
        EXPECT_TRUE(std::filesystem::exists(scenario.Dir() / file)) << file;

    const Screen al = scenario.ScreenFile("al.txt");
    EXPECT_EQ(al.Text(3, 3, 11), "05.Mrz 2024");
    ExpectTitle(al, " Berechnung der Windungszahl bei Ringkernen ");
    const Screen page = scenario.ScreenFile("result.txt");
    ExpectResultBox(page, ToroidResultBox(DesignToroid({1250, 15})));
    ExpectBar(page, "  Ende");
    EXPECT_TRUE(ShowsMainMenu(scenario.ScreenFile("menu.txt")));

    const Screen exit = scenario.ScreenFile("exit.txt");
    const Attributes attrs = scenario.AttrsFile("exit.attrs");
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(exit.Row(row), std::string(80, ' ')) << row;
        for (int column = 1; column <= 80; ++column) ASSERT_EQ(attrs.At(column, row), 0x07) << column << "," << row;
    }
}

}  // namespace
}  // namespace orben::test
