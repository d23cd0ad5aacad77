// Test kind: script
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/designs.hpp"
#include "page_checks.hpp"
#include "report/classic_pages.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

// Runs the page to the box on the list bar, then to the band table on the end bar.
void ExpectBoxThenBandTable(char hotkey, const std::vector<std::string>& typed, const ResultBox& box,
                            const ResultPage& bandTable) {
    // The trace names a case by its hotkey and its first two answers, so typed must hold at least
    // two entries.
    SCOPED_TRACE(std::string(1, hotkey) + " " + typed[0] + "/" + typed[1]);
    Scenario scenario;
    // Each screen is taken before the key that leaves it: l goes from the box to the table, e from
    // the table to the main menu, and the last Esc ends the program there.
    const RunResult result = scenario.Run(std::string("type ") + hotkey + "\n" + Answers(typed) +
                                          "screen box.txt\ntype l\nscreen table.txt\ntype e\nscreen menu.txt\nesc\n");
    // A failed run returns from this helper alone; the caller's loop still goes on to its next
    // case.
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const Screen boxScreen = scenario.ScreenFile("box.txt");
    ExpectResultBox(boxScreen, box);
    ExpectBar(boxScreen, "  Liste");

    const Screen table = scenario.ScreenFile("table.txt");
    ExpectResultPage(table, bandTable);
    ExpectBar(table, "  Ende");
    EXPECT_TRUE(ShowsMainMenu(scenario.ScreenFile("menu.txt")));
}

// The box answers for the values typed; the band table follows from the
// first value alone.
TEST(ReactanceToInductancePage, BoxAndBandTable) {
    struct Case {
        std::vector<std::string> typed;  // the reactance, then the frequency
        ReactanceToInductanceInput input;
    };
    // The input spells out what the page must compute with, including the 20 and 3.6 that its
    // prompts offer.
    const Case cases[] = {
        {{"", ""}, {20, 3.6}},
        {{"", "100"}, {20, 100}},
        {{"1000", "1.82"}, {1000, 1.82}},
    };
    // The expectations come from calling the calculation and report functions directly, so the
    // page's screens are compared with their result for the same input, not with fixed figures.
    for (const Case& c : cases)
        ExpectBoxThenBandTable('a', c.typed, ReactanceToInductanceBox(ConvertReactanceToInductance(c.input)),
                               InductanceBandPage(InductanceBandTable(c.input.reactanceOhm)));
}

TEST(InductanceToReactancePage, BoxAndBandTable) {
    struct Case {
        std::vector<std::string> typed;  // the inductance, then the frequency
        InductanceToReactanceInput input;
    };
    const Case cases[] = {
        {{"", ""}, {20, 3.6}},
        {{"", "100"}, {20, 100}},
        {{"0.5", ""}, {0.5, 3.6}},
    };
    // The table takes no frequency: the first two cases, at 3.6 and 100 MHz, must end in the same
    // table for 20 uH.
    for (const Case& c : cases)
        ExpectBoxThenBandTable('k', c.typed, InductanceToReactanceBox(ConvertInductanceToReactance(c.input)),
                               ReactanceBandPage(ReactanceBandTable(c.input.inductanceMicrohenry)));
}

TEST(ConversionPages, TwoPromptsEach) {
    struct Prompts {
        char hotkey;
        const char* title;
        const char* caption;
        const char* label;
    };
    const Prompts pages[] = {
        {'a', "Reaktanz einer Spule in Induktivität umwandeln ", " Blindwiderstand (Reaktanz) in JOhm ",
         " Eingabe Reaktanz "},
        {'k', "Reaktanz einer Spule aus Induktivität ", "Induktivität in uH ", " Eingabe Induktivität "},
    };
    for (const Prompts& page : pages) {
        SCOPED_TRACE(page.title);
        Scenario scenario;
        const std::vector<Screen> prompts = PromptScreens(scenario, page.hotkey, 2);
        for (const Screen& prompt : prompts) ExpectTitle(prompt, page.title);
        // The last argument is the value the prompt offers, 20 and then 3.6 on both pages; the
        // conversion tests above count on these.
        ExpectPromptBox(prompts[0], page.caption, page.label, "20");
        ExpectPromptBox(prompts[1], " Gewünschte Frequenz in MHz ", " Eingabe Frequenz in MHz ", "3.6");
    }
}

TEST(ConversionPages, ValuesOutsideTheLimitsAreAskedAgain) {
    const std::string frequency = " Gewünschte Frequenz in MHz ";
    const std::string frequencyLabel = " Eingabe Frequenz in MHz ";
    const std::string reactance = " Blindwiderstand (Reaktanz) in JOhm ";
    const std::string inductance = "Induktivität in uH ";
    // A row gives the hotkey, the answers that lead to the prompt under test, the refused value,
    // and then the caption, label and offered value of the prompt that must come up again. Rows
    // with one earlier answer reach the second prompt, the frequency.
    const Refusal refusals[] = {
        {'a', {}, "0", reactance, " Eingabe Reaktanz ", "20"},
        {'a', {}, "10001", reactance, " Eingabe Reaktanz ", "20"},
        {'a', {""}, "0.009", frequency, frequencyLabel, "3.6"},
        {'a', {""}, "10001", frequency, frequencyLabel, "3.6"},
        {'k', {}, "0", inductance, " Eingabe Induktivität ", "20"},
        {'k', {}, "1000000001", inductance, " Eingabe Induktivität ", "20"},
        {'k', {""}, "0.009", frequency, frequencyLabel, "3.6"},
    };
    for (const Refusal& refusal : refusals) ExpectAskedAgain(refusal);
}

}  // namespace
}  // namespace orben::test
