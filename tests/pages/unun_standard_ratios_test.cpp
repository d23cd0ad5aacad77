// Test kind: script
#include <gtest/gtest.h>

#include "page_checks.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

constexpr const char* kTitle = " Langdrahtanpassung mit UNUN Transformator ";
const std::string kRin = "Eingangswiderstand des UNUN ";
const std::string kRinLabel = " Eingabe Eingangswiderstand in Ohm ";
const std::string kFmin = " Unterste Betriebs QRG des Langdrahts ";
const std::string kFminLabel = " Eingabe kleinste Betriebsfrequenz MHz ";
const std::string kAl = " AL-Wert des Ringkerns (Amidon-Tabelle)";

TEST(StandardRatiosPage, TurnPairsUnderTheFixedHeadings) {
    struct Case {
        std::vector<std::string> typed;  // Rin, fmin, AL
        const char* fmin;                // as the heading shows it
        const char* pairs[4];
    };
    const Case cases[] = {
        // Each count of width 2 takes three characters, so a blank stands before the slash.
        {{"", "", ""}, "1.81", {" 3 / 7", " 3 / 9", " 3 /10", " 3 /11"}},
        // The coupling winding follows the input; the headings do not.
        {{"75", "", ""}, "1.81", {" 4 / 7", " 4 / 9", " 4 /10", " 4 /11"}},
        {{"", "3.5", ""}, "3.50", {" 2 / 5", " 2 / 6", " 2 / 7", " 2 / 8"}},
        {{"", "", "100"}, "1.81", {"13 /32", "13 /40", "13 /46", "13 /53"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs[0]);
        Scenario scenario;
        const Screen screen = ResultPageScreen(scenario, 'u', c.typed);
        ExpectTitle(screen, std::string(" UNUN Berechnung für die Anpassung 1:6 bis 1:16 ab ") + c.fmin + " MHz");
        const std::string turns = "Windungen für Koppel/Hauptspule: ";
        ExpectFramedPage(screen, 5, 19,
                         {
                             {6, "Daten für die Anpassung an 300 Ohm (1:6)"},
                             {7, turns + c.pairs[0]},
                             {9, "Daten für die Anpassung auf 450 Ohm (1:9)"},
                             {10, turns + c.pairs[1]},
                             {12, "Daten für die Anpassung an 600 Ohm (1:12)"},
                             {13, turns + c.pairs[2]},
                             {15, "Daten für die Anpassung an 800 Ohm (1:16)"},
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
    ExpectPromptBox(prompts[1], kFmin, kFminLabel, "1.8");
    ExpectPromptBox(prompts[2], kAl, " Eingabe AL-Wert in nH/N^2 ", "2150");
}

TEST(StandardRatiosPage, ValuesOutsideTheLimitsAreAskedAgain) {
    const Refusal refusals[] = {
        {'u', {}, "0", kRin, kRinLabel, "50"},
        {'u', {""}, "2E5", kFmin, kFminLabel, "1.8"},  // four characters: only an exponent reaches past 150000
        {'u', {"", ""}, "2", kAl, " Eingabe AL-Wert in nH/N^2 ", "2150"},
        {'u', {"", ""}, "150001", kAl, " Eingabe AL-Wert in nH/N^2 ", "2150"},
    };
    for (const Refusal& refusal : refusals) ExpectAskedAgain(refusal);
}

}  // namespace
}  // namespace orben::test
