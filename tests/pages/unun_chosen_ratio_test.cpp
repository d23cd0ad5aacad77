// Test kind: script
#include <gtest/gtest.h>

#include "page_checks.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

using namespace unun_prompts;

constexpr const char* kTitle = " Langdrahtanpassung mit UNUN Transformator ";
const std::string kAl = " AL-Wert des Ringkerns (Amidon-Tabelle)";

// A formatted number takes width + decimals + 1 characters at least, so a
// short one is followed by blanks: "1:9  ab", "17.6  micro Henry".
TEST(ChosenRatioPage, AllDefaultsFillTheWholePage) {
    Scenario scenario;
    const Screen screen = ResultPageScreen(scenario, 'n', {"", "", "", ""});
    ExpectTitle(screen, " UNUN Berechnungen für die Anpassung 1:9  ab 1.81 MHz");
    ExpectFramedPage(screen, 7, 18,
                     {
                         {8, "Reaktanz der Koppelspule.......: 200 JOhm"},
                         {9, "Reaktanz der Hauptspule........: 1800 JOhm"},
                         {10, "Induktivität Koppelspule.......: 17.6  micro Henry"},
                         {11, "Induktivität Hauptspule........: 158.3 micro Henry"},
                         {12, "Windungsanzahl Koppelspule.....: 3"},
                         {13, "Windungsanzahl Hauptspule......:  9"},
                         {14, "HF-Uspitze Eingang bei 750 Watt: 274  Volt"},
                         {15, "HF-Uspitze Ausgang bei 750 Watt: 822  Volt"},
                         {16, "HF-Ieff Eingang bei 750 Watt...: 3.87  Ampere"},
                         {17, "HF-Ieff Ausgang bei 750 Watt...: 1.29  Ampere"},
                     });
    ExpectBar(screen, "  Ende");
}

TEST(ChosenRatioPage, HeadingAndLinesFollowTheValuesGiven) {
    struct Case {
        std::vector<std::string> typed;  // Rin, Rout, fmin, AL
        const char* heading;
        std::vector<FramedLine> lines;
    };
    const Case cases[] = {
        // 7.5 as it is; the windings use 60 Ohm.
        {{"60", "", "", ""},
         " UNUN Berechnungen für die Anpassung 1:7.5 ab 1.81 MHz",
         {{8, "Reaktanz der Koppelspule.......: 240 JOhm"},
          {10, "Induktivität Koppelspule.......: 21.1  micro Henry"},
          {13, "Windungsanzahl Hauptspule......:  8"},
          {14, "HF-Uspitze Eingang bei 750 Watt: 300  Volt"},
          {16, "HF-Ieff Eingang bei 750 Watt...: 3.54  Ampere"}}},
        // An output below the input: the ratio the other way round.
        {{"500", "", "", ""},
         " UNUN Berechnungen für die Anpassung 1.11:1 ab 1.81 MHz",
         {{8, "Reaktanz der Koppelspule.......: 2000 JOhm"},
          {9, "Reaktanz der Hauptspule........: 1800 JOhm"}}},
        {{"", "3200", "3.5", "1000"},
         " UNUN Berechnungen für die Anpassung 1:64 ab 3.50 MHz",
         {{9, "Reaktanz der Hauptspule........: 12800 JOhm"},
          {11, "Induktivität Hauptspule........: 582.1 micro Henry"},
          {12, "Windungsanzahl Koppelspule.....: 3"},
          {13, "Windungsanzahl Hauptspule......: 24"},
          {15, "HF-Uspitze Ausgang bei 750 Watt: 2191 Volt"},
          {17, "HF-Ieff Ausgang bei 750 Watt...: 0.48  Ampere"}}},
        // 1:49: the whole winding from the tap's 3 turns, 21 (not 20, which make 1:44).
        {{"", "2450", "", ""},
         " UNUN Berechnungen für die Anpassung 1:49 ab 1.81 MHz",
         {{12, "Windungsanzahl Koppelspule.....: 3"}, {13, "Windungsanzahl Hauptspule......: 21"}}},
        // The lowest frequency as typed: every digit the field holds is used and shown.
        {{"", "", "1.825", ""},
         " UNUN Berechnungen für die Anpassung 1:9  ab 1.825 MHz",
         {{10, "Induktivität Koppelspule.......: 17.4  micro Henry"}}},
        // The highest AL the field takes, and a tap under one turn wound as one.
        {{"1", "", "", "150000"},
         " UNUN Berechnungen für die Anpassung 1:450 ab 1.81 MHz",
         {{10, "Induktivität Koppelspule.......: 0.4   micro Henry"},
          {12, "Windungsanzahl Koppelspule.....: 1"},
          {13, "Windungsanzahl Hauptspule......: 21"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Scenario scenario;
        const Screen screen = ResultPageScreen(scenario, 'n', c.typed);
        ExpectTitle(screen, c.heading);
        ExpectFramedLines(screen, c.lines);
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
    ExpectPromptBox(prompts[3], kAl, " Eingabe AL-Wert in nH/n^2 ", "2150");
}

TEST(ChosenRatioPage, ValuesOutsideTheLimitsAreAskedAgain) {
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
