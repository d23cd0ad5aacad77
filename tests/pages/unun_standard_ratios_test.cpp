// Test kind: script
#include <gtest/gtest.h>

#include "page_checks.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

using namespace unun_prompts;

constexpr const char* kTitle = " Langdrahtanpassung mit UNUN Transformator ";
const std::string kAl = " AL-Wert des Ringkerns (Amidon-Tabelle)";

TEST(StandardRatiosPage, TurnPairsUnderHeadingsWithTheirRatios) {
    struct Case {
        std::vector<std::string> typed;  // Rin, fmin, AL
        const char* fmin;                // as the heading shows it
        const char* ratios[4];           // as the headings show them
        const char* pairs[4];
    };
    const Case cases[] = {
        // Each count of width 2 takes three characters, so a blank stands before the slash.
        {{"", "", ""}, "1.81", {"1:6", "1:9", "1:12", "1:16"}, {" 3 / 7", " 3 / 9", " 3 /10", " 3 /12"}},
        // The coupling winding and the ratios follow the input.
        {{"75", "", ""}, "1.81", {"1:4", "1:6", "1:8", "1:10.67"}, {" 4 / 8", " 4 /10", " 4 /11", " 4 /13"}},
        {{"100", "", ""}, "1.81", {"1:3", "1:4.5", "1:6", "1:8"}, {" 4 / 7", " 4 / 8", " 4 /10", " 4 /11"}},
        {{"", "3.5", ""}, "3.50", {"1:6", "1:9", "1:12", "1:16"}, {" 2 / 5", " 2 / 6", " 2 / 7", " 2 / 8"}},
        {{"", "", "100"}, "1.81", {"1:6", "1:9", "1:12", "1:16"}, {"13 /32", "13 /39", "13 /45", "13 /52"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs[0]);
        Scenario scenario;
        const Screen screen = ResultPageScreen(scenario, 'u', c.typed);
        ExpectTitle(screen, std::string(" UNUN Berechnung für die Anpassung ") + c.ratios[0] + " bis " + c.ratios[3] +
                                " ab " + c.fmin + " MHz");
        const std::string turns = "Windungen für Koppel/Hauptspule: ";
        const auto heading = [&](const char* output, std::size_t i) {
            return std::string("Daten für die Anpassung ") + output + " Ohm (" + c.ratios[i] + ")";
        };
        ExpectFramedPage(screen, 5, 19,
                         {
                             {6, heading("an 300", 0)},
                             {7, turns + c.pairs[0]},
                             {9, heading("auf 450", 1)},
                             {10, turns + c.pairs[1]},
                             {12, heading("an 600", 2)},
                             {13, turns + c.pairs[2]},
                             {15, heading("an 800", 3)},
                             {16, turns + c.pairs[3]},
                         });
        ExpectBar(screen, "  Ende");
    }
}

TEST(StandardRatiosPage, ThreePromptsAndNoneForTheOutput) {
    Scenario scenario;
    const std::vector<Screen> prompts = PromptScreens(scenario, 'u', 3);
    for (const Screen& prompt : prompts) ExpectTitle(prompt, kTitle);
    ExpectPromptBox(prompts[0], kRin, kRinLabel, "50");
    ExpectPromptBox(prompts[1], kFmin, kFminLabel, "1.81");
    ExpectPromptBox(prompts[2], kAl, " Eingabe AL-Wert in nH/N^2 ", "2150");
}

TEST(StandardRatiosPage, ValuesOutsideTheLimitsAreAskedAgain) {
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
