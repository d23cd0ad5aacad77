// Test kind: script
#include <gtest/gtest.h>

#include "calc/designs.hpp"
#include "page_checks.hpp"
#include "report/classic_pages.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

constexpr const char* kTitle = " Berechnung der Windungszahl bei Ringkernen ";

TEST(ToroidPage, TurnsForTheValuesGiven) {
    struct Case {
        std::vector<std::string> typed;  // AL, inductance
        ToroidInput input;               // what the page computes with
    };
    // Turns are the root of inductance over AL: 6.25 uH is 6250 nH, over 1000 gives 6.25, so 2.5
    // turns, which round to 2; 12.25 uH gives 3.5 and rounds to 4. Rounding halves up would differ
    // only in the first of these.
    const Case cases[] = {
        {{"", ""}, {2150, 15}},
        {{"1250", ""}, {1250, 15}},
        // 2.5 and 3.5 exactly: halves go to the even neighbour.
        {{"1000", "6.25"}, {1000, 6.25}},
        {{"1000", "12.25"}, {1000, 12.25}},
        {{"1", "1E6"}, {1, 1e6}},
        {{"2150", "0.001"}, {2150, 0.001}},
        // The fields hold their limits written out: AL 100000 (a seventh
        // character is not taken) and the least inductance.
        {{"1000009", "250"}, {100000, 250}},
        {{"", "0.000001"}, {2150, 0.000001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed[0] + "/" + c.typed[1]);
        Scenario scenario;
        // The result is taken before e leaves it for the main menu, where the last Esc ends the
        // program.
        const RunResult result =
            scenario.Run("type r\n" + Answers(c.typed) + "screen result.txt\ntype e\nscreen menu.txt\nesc\n");
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        const Screen screen = scenario.ScreenFile("result.txt");
        ExpectTitle(screen, kTitle);
        ExpectResultBox(screen, ToroidResultBox(DesignToroid(c.input)));
        ExpectBar(screen, "  Ende");
        EXPECT_TRUE(ShowsMainMenu(scenario.ScreenFile("menu.txt")));
    }
}

TEST(ToroidPage, TheTwoPromptsInOrder) {
    Scenario scenario;
    // The second Enter already leads on to the result, so e has to leave that before Esc can end
    // the program from the menu.
    ASSERT_EQ(scenario.Run("type r\nscreen al.txt\nenter\nscreen l.txt\nenter\ntype e\nesc\n").exitCode, 0);
    const Screen al = scenario.ScreenFile("al.txt");
    ExpectTitle(al, kTitle);
    ExpectPromptBox(al, " AL-Wert des Ringkerns (Amidon Tabelle) ", " Eingabe AL-Wert in nH/N^2 ", "2150");
    const Screen inductance = scenario.ScreenFile("l.txt");
    ExpectTitle(inductance, kTitle);
    ExpectPromptBox(inductance, " Gewünschte Induktivität ", " Eingabe Induktivität in uH ", "15");
}

TEST(ToroidPage, ValuesOutsideTheLimitsAreAskedAgain) {
    const std::string al = " AL-Wert des Ringkerns (Amidon Tabelle) ";
    const std::string alLabel = " Eingabe AL-Wert in nH/N^2 ";
    const std::string l = " Gewünschte Induktivität ";
    const std::string lLabel = " Eingabe Induktivität in uH ";
    // AL 100001 is one above the 100000 that the test above accepts, and it still fits the
    // six-character field. 2E5 is short but too large, so the value counts and not the length
    // typed. Rows with one earlier answer test the inductance, where 1E6 is accepted above and 2E6
    // is not.
    const Refusal refusals[] = {
        {'r', {}, "0", al, alLabel, "2150"},
        {'r', {}, "2E5", al, alLabel, "2150"},
        {'r', {}, "100001", al, alLabel, "2150"},
        {'r', {}, ".", al, alLabel, "2150"},  // no digit: reads as 0
        {'r', {""}, "2E6", l, lLabel, "15"},
        {'r', {""}, "-1", l, lLabel, "15"},
    };
    for (const Refusal& refusal : refusals) ExpectAskedAgain(refusal);
}

// A refused value is not used: the value given next is.
TEST(ToroidPage, TheValueAfterARefusalCounts) {
    Scenario scenario;
    // Three answers serve two prompts: 0 is refused, 1000 answers the same prompt again, and 6.25
    // goes to the inductance. Were 0 taken, 1000 would land in the inductance and the result would
    // differ.
    const std::string script = "type r\n" + Answers({"0", "1000", "6.25"}) + "screen result.txt\ntype e\nesc\n";
    ASSERT_EQ(scenario.Run(script).exitCode, 0);
    ExpectResultBox(scenario.ScreenFile("result.txt"), ToroidResultBox(DesignToroid({1000, 6.25})));
}

}  // namespace
}  // namespace orben::test
