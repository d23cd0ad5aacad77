// Test kind: script
#include <gtest/gtest.h>

#include "page_checks.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

const std::string kRin = "Eingangswiderstand des UNUN ";
const std::string kRinLabel = " Eingabe Eingangswiderstand in Ohm ";
const std::string kRout = "Ausgangswiderstand des UNUN ";
const std::string kRoutLabel = " Eingabe Ausgangswiderstand in Ohm ";
const std::string kAl = " AL-Wert des Ringkerns";
const std::string kAlLabel = " Eingabe AL-Wert in nH/N^2 ";
const std::string kTap = "Anzapfung bei der vierten Spule erforderlich";

TEST(TransmissionLinePage, AllDefaultsFillTheWholePage) {
    Scenario scenario;
    const Screen screen = ResultPageScreen(scenario, 'm', {"", "", "", ""});
    ExpectTitle(screen, " Leitungsübertrager UNUN für  die Anpassung 1:9  ab 1.8 MHz");
    ExpectFramedPage(screen, 6, 17,
                     {
                         {7, "Reaktanz der ersten Spule......: 200 JOhm"},
                         {8, "Induktivität 1.Spule...........: 17.6  micro Henry"},
                         {9, "Gesamt Induktivität............: 158.3 micro Henry"},
                         {10, "Gesamt Reaktanz................: 1800 JOhm"},
                         {11, "3fach-Windungen auf dem Kern...:   3"},
                         {12, "HF-Uss Eingang bei 750 Watt....: 274   Volt"},
                         {13, "HF-Uss Ausgang bei 750 Watt....:  822  Volt"},
                         {14, "HF-Strom Eingang bei 750 Watt..: 5.48  Ampere"},
                         {15, "HF-Strom Ausgang bei 750 Watt..: 1.83  Ampere"},
                     });
    ExpectBar(screen, "  Ende");
}

TEST(TransmissionLinePage, FoldTapAndTotalsFollowTheRatio) {
    struct Case {
        std::vector<std::string> typed;  // Rin, Rout, fmin, AL
        const char* heading;
        std::vector<FramedLine> lines;   // row 16 is the tap line's place
    };
    const Case cases[] = {
        {{"", "600", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:12 ab 1.8 MHz",
         {{9, "Gesamt Induktivität............: 211.0 micro Henry"},
          {10, "Gesamt Reaktanz................: 2400 JOhm"},
          {11, "4fach-Windungen auf dem Kern...:   3"},
          {13, "HF-Uss Ausgang bei 750 Watt....:  949  Volt"},
          {15, "HF-Strom Ausgang bei 750 Watt..: 1.58  Ampere"},
          {16, kTap}}},
        // The output field holds three characters.
        {{"", "6009", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:12 ab 1.8 MHz",
         {{11, "4fach-Windungen auf dem Kern...:   3"}, {16, kTap}}},
        {{"", "800", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:16 ab 1.8 MHz",
         {{9, "Gesamt Induktivität............: 281.4 micro Henry"},
          {10, "Gesamt Reaktanz................: 3200 JOhm"},
          {11, "4fach-Windungen auf dem Kern...:   3"},
          {13, "HF-Uss Ausgang bei 750 Watt....: 1095  Volt"},
          {16, ""}}},
        // 4.5 truncated.
        {{"100", "", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:4  ab 1.8 MHz",
         {{7, "Reaktanz der ersten Spule......: 400 JOhm"},
          {8, "Induktivität 1.Spule...........: 35.2  micro Henry"},
          {9, "Gesamt Induktivität............: 140.7 micro Henry"},
          {10, "Gesamt Reaktanz................: 1600 JOhm"},
          {11, "2fach-Windungen auf dem Kern...:   4"},
          {12, "HF-Uss Eingang bei 750 Watt....: 387   Volt"},
          {14, "HF-Strom Eingang bei 750 Watt..: 3.87  Ampere"},
          {16, ""}}},
        {{"90", "", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:5  ab 1.8 MHz",
         {{11, "3fach-Windungen auf dem Kern...:   4"}, {16, ""}}},
        // An input above the output: no ratio, no totals.
        {{"1000", "", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:0  ab 1.8 MHz",
         {{7, "Reaktanz der ersten Spule......: 4000 JOhm"},
          {9, "Gesamt Induktivität............: 0.0   micro Henry"},
          {10, "Gesamt Reaktanz................:   0  JOhm"},
          {11, "2fach-Windungen auf dem Kern...:  13"},
          {16, ""}}},
        // One decimal of the frequency in this heading.
        {{"", "", "3.5", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:9  ab 3.5 MHz",
         {{8, "Induktivität 1.Spule...........: 9.1   micro Henry"},
          {9, "Gesamt Induktivität............: 81.9  micro Henry"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Scenario scenario;
        const Screen screen = ResultPageScreen(scenario, 'm', c.typed);
        ExpectTitle(screen, c.heading);
        ExpectFramedLines(screen, c.lines);
    }
}

TEST(TransmissionLinePage, TheFourPromptsInOrder) {
    Scenario scenario;
    const std::vector<Screen> prompts = PromptScreens(scenario, 'm', 4);
    for (const Screen& prompt : prompts) ExpectTitle(prompt, " Langdrahtanpassung mit Magnetischem Balun ");
    ExpectPromptBox(prompts[0], kRin, kRinLabel, "50");
    ExpectPromptBox(prompts[1], kRout, kRoutLabel, "450");
    ExpectPromptBox(prompts[2], " Unterste Betriebs QRG des Langdrahts ", " Eingabe kleinste Betriebsfrequenz MHz ",
                    "1.8");
    ExpectPromptBox(prompts[3], kAl, kAlLabel, "2150");
}

TEST(TransmissionLinePage, ValuesOutsideTheLimitsAreAskedAgain) {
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
