// Test kind: script
#include <gtest/gtest.h>

#include "calc/designs.hpp"
#include "page_checks.hpp"
#include "report/classic_pages.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

using namespace unun_prompts;

// The title is checked on the prompts only; the result page is compared through ExpectResultPage.
constexpr const char* kTitle = " Langdrahtanpassung mit UNUN Transformator ";
const std::string kAl = " AL-Wert des Ringkerns (Amidon-Tabelle)";

TEST(ChosenRatioPage, AllDefaultsFillTheWholePage) {
    Scenario scenario;
    const Screen screen = ResultPageScreen(scenario, 'n', {"", "", "", ""});
    ExpectResultPage(screen, UnunChosenRatioPage(DesignUnunChosenRatio({50, 450, 1.81, 2150})));
    ExpectBar(screen, "  Ende");
}

TEST(ChosenRatioPage, HeadingAndLinesFollowTheValuesGiven) {
    struct Case {
        std::vector<std::string> typed;  // Rin, Rout, fmin, AL
        UnunChosenRatioInput input;      // what the page computes with
    };
    // Rout/Rin runs from 450/500 = 0.9, where the output is below the input, over 2450/50 = 49 and
    // 3200/50 = 64 up to 450/1 = 450. Unlike the magnetic balun's page, this one takes outputs far
    // above 800.
    const Case cases[] = {
        {{"60", "", "", ""}, {60, 450, 1.81, 2150}},
        {{"500", "", "", ""}, {500, 450, 1.81, 2150}},
        {{"", "3200", "3.5", "1000"}, {50, 3200, 3.5, 1000}},
        {{"", "2450", "", ""}, {50, 2450, 1.81, 2150}},
        // The lowest frequency as typed: every digit the field holds is used and shown.
        {{"", "", "1.825", ""}, {50, 450, 1.825, 2150}},
        // The highest AL the field takes.
        {{"1", "", "", "150000"}, {1, 450, 1.81, 150000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed[0] + "/" + c.typed[1] + "/" + c.typed[2] + "/" + c.typed[3]);
        // A new scenario for each case, as the blank answers count on the program's own defaults
        // and not on values typed in the case before.
        Scenario scenario;
        const Screen screen = ResultPageScreen(scenario, 'n', c.typed);
        ExpectResultPage(screen, UnunChosenRatioPage(DesignUnunChosenRatio(c.input)));
    }
}

TEST(ChosenRatioPage, TheFourPromptsInOrder) {
    Scenario scenario;
    const std::vector<Screen> prompts = PromptScreens(scenario, 'n', 4);
    for (const Screen& prompt : prompts) ExpectTitle(prompt, kTitle);
    ExpectPromptBox(prompts[0], kRin, kRinLabel, "50");
    ExpectPromptBox(prompts[1], kRout, kRoutLabel, "450");
    // The default as it is used: 1.81, not 1.8.
    ExpectPromptBox(prompts[2], kFmin, kFminLabel, "1.81");
    // The label is spelled with a small n here and a capital N on the standard ratios page, though
    // both share the box title, so the two texts cannot be merged into one constant.
    ExpectPromptBox(prompts[3], kAl, " Eingabe AL-Wert in nH/n^2 ", "2150");
}

TEST(ChosenRatioPage, ValuesOutsideTheLimitsAreAskedAgain) {
    // The list before the refused value holds one blank answer for each prompt passed: none for
    // Rin, one for Rout, two for fmin, three for AL. Rin, Rout and fmin are tried below and above
    // their range; the top of the AL range is met by the 150000 case above, which must be
    // accepted.
    const Refusal refusals[] = {
        {'n', {}, "0", kRin, kRinLabel, "50"},
        {'n', {}, "50001", kRin, kRinLabel, "50"},
        {'n', {""}, "99", kRout, kRoutLabel, "450"},
        {'n', {""}, "5001", kRout, kRoutLabel, "450"},
        {'n', {"", ""}, "0.9", kFmin, kFminLabel, "1.81"},
        {'n', {"", ""}, "150001", kFmin, kFminLabel, "1.81"},
        {'n', {"", "", ""}, "2", kAl, " Eingabe AL-Wert in nH/n^2 ", "2150"},
    };
    for (const Refusal& refusal : refusals) ExpectAskedAgain(refusal);
}

}  // namespace
}  // namespace orben::test
