// Test kind: script
#include <gtest/gtest.h>

#include "calc/designs.hpp"
#include "page_checks.hpp"
#include "report/classic_pages.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

using namespace unun_prompts;

constexpr const char* kTitle = " Langdrahtanpassung mit UNUN Transformator ";
const std::string kAl = " AL-Wert des Ringkerns (Amidon-Tabelle)";

TEST(StandardRatiosPage, TurnPairsUnderHeadingsWithTheirRatios) {
    struct Case {
        // Three answers, not four: with no output prompt, fmin comes second and AL third, and an
        // extra blank would shift the values after it.
        std::vector<std::string> typed;  // Rin, fmin, AL
        StandardRatiosInput input;       // what the page computes with
    };
    // After the defaults, each case changes one value and leaves the other two, so a failing trace
    // names the input whose effect on the page is wrong.
    const Case cases[] = {
        {{"", "", ""}, {50, 1.81, 2150}},
        // The coupling winding and the ratios follow the input.
        {{"75", "", ""}, {75, 1.81, 2150}},
        {{"100", "", ""}, {100, 1.81, 2150}},
        {{"", "3.5", ""}, {50, 3.5, 2150}},
        {{"", "", "100"}, {50, 1.81, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed[0] + "/" + c.typed[1] + "/" + c.typed[2]);
        Scenario scenario;
        const Screen screen = ResultPageScreen(scenario, 'u', c.typed);
        ExpectResultPage(screen, StandardRatiosPage(DesignStandardRatios(c.input)));
        ExpectBar(screen, "  Ende");
    }
}

TEST(StandardRatiosPage, ThreePromptsAndNoneForTheOutput) {
    Scenario scenario;
    // The count must cover the highest index read below: prompts[2] needs three screens.
    const std::vector<Screen> prompts = PromptScreens(scenario, 'u', 3);
    for (const Screen& prompt : prompts) ExpectTitle(prompt, kTitle);
    ExpectPromptBox(prompts[0], kRin, kRinLabel, "50");
    ExpectPromptBox(prompts[1], kFmin, kFminLabel, "1.81");
    ExpectPromptBox(prompts[2], kAl, " Eingabe AL-Wert in nH/N^2 ", "2150");
}

TEST(StandardRatiosPage, ValuesOutsideTheLimitsAreAskedAgain) {
    // One blank answer leads to fmin here, where the chosen ratio page needs two, because Rout is
    // not asked. AL is tried on both sides of its range, with 2 below and 150001 above. "2E5" puts
    // an exponent into the frequency field, and the prompt must come back with 1.81.
    const Refusal refusals[] = {
        {'u', {}, "0", kRin, kRinLabel, "50"},
        {'u', {""}, "2E5", kFmin, kFminLabel, "1.81"},
        {'u', {"", ""}, "2", kAl, " Eingabe AL-Wert in nH/N^2 ", "2150"},
        {'u', {"", ""}, "150001", kAl, " Eingabe AL-Wert in nH/N^2 ", "2150"},
    };
    for (const Refusal& refusal : refusals) ExpectAskedAgain(refusal);
}

}  // namespace
}  // namespace orben::test
