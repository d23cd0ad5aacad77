// Test kind: script
#include <gtest/gtest.h>

#include "page_checks.hpp"
#include "scenario.hpp"

namespace orben::test {
namespace {

using namespace unun_prompts;

const std::string kAl = " AL-Wert des Ringkerns";
const std::string kAlLabel = " Eingabe AL-Wert in nH/N^2 ";
const std::string kTap = "Anzapfung bei der vierten Spule erforderlich";

TEST(TransmissionLinePage, AllDefaultsFillTheWholePage) {
    Scenario scenario;
    const Screen screen = ResultPageScreen(scenario, 'm', {"", "", "", ""});
    // The lowest frequency as it is used: 1.81.
    ExpectTitle(screen, " Leitungsübertrager UNUN für  die Anpassung 1:9  ab 1.81 MHz");
    ExpectFramedPage(screen, 6, 17,
                     {
                         {7, "Reaktanz der ersten Spule......: 200 JOhm"},
                         {8, "Induktivität 1.Spule...........: 17.6  micro Henry"},
                         {9, "Gesamt Induktivität............: 158.3 micro Henry"},
                         {10, "Gesamt Reaktanz................: 1800 JOhm"},
                         {11, "3fach-Windungen auf dem Kern...:   3"},
                         {12, "HF-Uspitze Eingang bei 750 Watt: 274   Volt"},
                         {13, "HF-Uspitze Ausgang bei 750 Watt:  822  Volt"},
                         {14, "HF-Ieff Eingang bei 750 Watt...: 3.87  Ampere"},
                         {15, "HF-Ieff Ausgang bei 750 Watt...: 1.29  Ampere"},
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
         " Leitungsübertrager UNUN für  die Anpassung 1:12 ab 1.81 MHz",
         {{9, "Gesamt Induktivität............: 211.0 micro Henry"},
          {10, "Gesamt Reaktanz................: 2400 JOhm"},
          {11, "4fach-Windungen auf dem Kern...:   3"},
          {13, "HF-Uspitze Ausgang bei 750 Watt:  949  Volt"},
          {15, "HF-Ieff Ausgang bei 750 Watt...: 1.12  Ampere"},
          {16, kTap}}},
        // The output field holds three characters.
        {{"", "6009", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:12 ab 1.81 MHz",
         {{11, "4fach-Windungen auf dem Kern...:   3"}, {16, kTap}}},
        {{"", "800", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:16 ab 1.81 MHz",
         {{9, "Gesamt Induktivität............: 281.4 micro Henry"},
          {10, "Gesamt Reaktanz................: 3200 JOhm"},
          {11, "4fach-Windungen auf dem Kern...:   3"},
          {13, "HF-Uspitze Ausgang bei 750 Watt: 1095  Volt"},
          {16, ""}}},
        // 4.5 as it is: the totals reach 4 x 450 Ohm.
        {{"100", "", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:4.5 ab 1.81 MHz",
         {{7, "Reaktanz der ersten Spule......: 400 JOhm"},
          {8, "Induktivität 1.Spule...........: 35.2  micro Henry"},
          {9, "Gesamt Induktivität............: 158.3 micro Henry"},
          {10, "Gesamt Reaktanz................: 1800 JOhm"},
          {11, "2fach-Windungen auf dem Kern...:   4"},
          {12, "HF-Uspitze Eingang bei 750 Watt: 387   Volt"},
          {14, "HF-Ieff Eingang bei 750 Watt...: 2.74  Ampere"},
          {16, ""}}},
        {{"90", "", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:5  ab 1.81 MHz",
         {{11, "3fach-Windungen auf dem Kern...:   4"}, {16, ""}}},
        // Ratios a two- to four-fold winding cannot make: a message, no design.
        {{"1000", "", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 2.22:1 ab 1.81 MHz",
         {{7, "Eine 2-, 3- oder 4fach-Wicklung macht 1:4 bis 1:16,"},
          {8, "nicht 2.22:1; dafür gibt es den UNUN für best. Z"},
          {9, ""},
          {11, ""}}},
        {{"300", "", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:1.5 ab 1.81 MHz",
         {{8, "nicht 1:1.5; dafür gibt es den UNUN für best. Z"}}},
        {{"1", "800", "", ""},
         " Leitungsübertrager UNUN für  die Anpassung 1:800 ab 1.81 MHz",
         {{8, "nicht 1:800; dafür gibt es den UNUN für best. Z"}, {11, ""}}},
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
                    "1.81");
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
