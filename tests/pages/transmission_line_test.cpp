// Test kind: script
#include <gtest/gtest.h>

#include "calc/designs.hpp"
#include "page_checks.hpp"
#include "report/classic_pages.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

using namespace unun_prompts;

const std::string kAl = " AL-Wert des Ringkerns";
const std::string kAlLabel = " Eingabe AL-Wert in nH/N^2 ";

// Blank answers take the prompts' defaults, so the expected design must be given those same values
// in prompt order: Rin, Rout, fmin, AL. A new default has to be entered here, in the cases and in
// the prompt test.
TEST(TransmissionLinePage, AllDefaultsFillTheWholePage) {
    Scenario scenario;
    const Screen screen = ResultPageScreen(scenario, 'm', {"", "", "", ""});
    ExpectResultPage(screen, TransmissionLinePage(DesignTransmissionLine({50, 450, 1.81, 2150})));
    ExpectBar(screen, "  Ende");
}

TEST(TransmissionLinePage, FoldTapAndTotalsFollowTheRatio) {
    struct Case {
        std::vector<std::string> typed;  // Rin, Rout, fmin, AL
        TransmissionLineInput input;     // what the page computes with
    };
    // Rout/Rin is 4.5, 5, 9, 12 or 16 where a design is due, and 0.45, 1.5 or 800 where the
    // message is. Impedance goes with the square of the turns, so two- to four-fold means 4 to 16,
    // and 800/50 = 16 sits on the upper edge.
    const Case cases[] = {
        {{"", "600", "", ""}, {50, 600, 1.81, 2150}},   // with the tap line
        {{"", "6009", "", ""}, {50, 600, 1.81, 2150}},  // the output field holds three characters
        {{"", "800", "", ""}, {50, 800, 1.81, 2150}},
        {{"100", "", "", ""}, {100, 450, 1.81, 2150}},
        {{"90", "", "", ""}, {90, 450, 1.81, 2150}},
        // Ratios a two- to four-fold winding cannot make: a message, no design.
        {{"1000", "", "", ""}, {1000, 450, 1.81, 2150}},
        {{"300", "", "", ""}, {300, 450, 1.81, 2150}},
        {{"1", "800", "", ""}, {1, 800, 1.81, 2150}},
        {{"", "", "3.5", ""}, {50, 450, 3.5, 2150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed[0] + "/" + c.typed[1] + "/" + c.typed[2]);
        Scenario scenario;
        const Screen screen = ResultPageScreen(scenario, 'm', c.typed);
        // The expected page is built from c.input, not from the typed text: for "6009" it is the
        // page for 600, which matches only if the field dropped the fourth character.
        ExpectResultPage(screen, TransmissionLinePage(DesignTransmissionLine(c.input)));
    }
}

TEST(TransmissionLinePage, TheFourPromptsInOrder) {
    Scenario scenario;
    const std::vector<Screen> prompts = PromptScreens(scenario, 'm', 4);
    for (const Screen& prompt : prompts) ExpectTitle(prompt, " Langdrahtanpassung mit Magnetischem Balun ");
    ExpectPromptBox(prompts[0], kRin, kRinLabel, "50");
    ExpectPromptBox(prompts[1], kRout, kRoutLabel, "450");
    ExpectPromptBox(prompts[2], " Unterste Betriebs QRG des Langdrahts ", " Eingabe kleinste Betriebsfrequenz MHz ",
                    "1.81");
    ExpectPromptBox(prompts[3], kAl, kAlLabel, "2150");
}

TEST(TransmissionLinePage, ValuesOutsideTheLimitsAreAskedAgain) {
    // The blank answers before the refused value decide which prompt it meets: one leads to Rout,
    // three to AL. 449 and 801 lie just outside 450 and 800, which the cases above use as valid
    // outputs.
    const Refusal refusals[] = {
        {'m', {}, "0", kRin, kRinLabel, "50"},
        {'m', {""}, "449", kRout, kRoutLabel, "450"},
        {'m', {""}, "801", kRout, kRoutLabel, "450"},
        {'m', {"", "", ""}, "2", kAl, kAlLabel, "2150"},
    };
    for (const Refusal& refusal : refusals) ExpectAskedAgain(refusal);
}

}  // namespace
}  // namespace orben::test
