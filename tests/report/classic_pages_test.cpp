// Test kind: unit
#include "report/classic_pages.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp437.hpp"
#include "base/number_grammar.hpp"
#include "calc/designs.hpp"
#include "report/calculations.hpp"

namespace {

using namespace orben;

// The pages hold their text in code page 437, while the expected strings here are UTF-8.
// Converting the page's side keeps the expectations readable and lets a failure print properly.
std::string Utf8(std::string_view cp437Text) { return cp437::ToUtf8(cp437Text); }

// The page's line in UTF-8, for comparing and printing only.
struct Line {
    int row;
    std::string text;  // UTF-8
    // Row and text must both agree. The comparison of whole vectors in EXPECT_EQ rests on this
    // operator.
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this operator through the namespace of Line and prints row and text with it;
// otherwise a failed comparison would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Line& line) { return out << line.row << " \"" << line.text << '"'; }

std::vector<Line> Lines(const ResultPage& page) {
    std::vector<Line> lines;
    // Keeps the order in which the page wrote its lines, which need not be the order of the rows.
    for (const auto& line : page.lines) lines.push_back({line.row, Utf8(line.text)});
    return lines;
}

// Of the page's lines, those on the rows the expected lines name.
std::vector<Line> LinesOnRowsOf(const ResultPage& page, const std::vector<Line>& expected) {
    // The result follows the order of the expected lines. A row the page lacks adds nothing and a
    // row it holds twice adds both, so either one makes the comparison fail on the length.
    std::vector<Line> found;
    for (const Line& want : expected)
        for (const auto& line : page.lines)
            if (line.row == want.row) found.push_back({line.row, Utf8(line.text)});
    return found;
}

// The number that follows a line's 33-character label.
double ValueAfterLabel(const std::string& cp437Line) {
    // Takes the page's own bytes, not the UTF-8 text: there an umlaut in the label takes two bytes
    // and would move the cut. The line must have at least 33 characters, as substr throws beyond
    // the end.
    std::string_view rest = std::string_view(cp437Line).substr(33);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // Reads up to the next blank, so the unit is left out: "274   Volt" gives 274. Without a blank
    // find returns npos and the rest is taken whole.
    return ParseNumberText(rest.substr(0, rest.find(' ')));
}

TEST(UnunChosenRatio, DefaultsGiveTheFullPage) {
    // The tap's reactance is 4 x 50 = 200 Ohm and the whole winding's 4 x 450 = 1800. At 1.81 MHz,
    // 200 Ohm make 17.586 uH; with AL 2150 the root of 17586 / 2150 is 2.86, wound as 3 turns. The
    // ratio 9 has the root 3, so the whole winding gets 9.
    const auto design = DesignUnunChosenRatio({.inputOhm = 50, .outputOhm = 450, .lowestFrequencyMegahertz = 1.81, .alNanohenry = 2150});
    const ResultPage page = UnunChosenRatioPage(design);
    EXPECT_EQ(Utf8(page.heading), " UNUN Berechnungen für die Anpassung 1:9  ab 1.81 MHz");
    EXPECT_EQ(page.frame.left, 12);
    EXPECT_EQ(page.frame.top, 7);
    EXPECT_EQ(page.frame.right, 68);
    EXPECT_EQ(page.frame.bottom, 18);
    // The peak voltage is the root of 2 x 750 W x R, 273.9 V at 50 Ohm, and the current the root
    // of 750 W / R, 3.87 A. The blanks belong to the expected text, since the page is compared
    // character by character.
    const std::vector<Line> expected = {
        {2, "Reaktanz der Koppelspule.......: 200 JOhm"},
        {3, "Reaktanz der Hauptspule........: 1800 JOhm"},
        {4, "Induktivität Koppelspule.......: 17.6  micro Henry"},
        {5, "Induktivität Hauptspule........: 158.3 micro Henry"},
        {6, "Windungsanzahl Koppelspule.....: 3 "},
        {7, "Windungsanzahl Hauptspule......:  9 "},
        {8, "HF-Uspitze Eingang bei 750 Watt: 274  Volt"},
        {9, "HF-Uspitze Ausgang bei 750 Watt: 822  Volt"},
        {10, "HF-Ieff Eingang bei 750 Watt...: 3.87  Ampere"},
        {11, "HF-Ieff Ausgang bei 750 Watt...: 1.29  Ampere"},
    };
    // Compares the whole page, so an added line fails as well as a changed one.
    EXPECT_EQ(Lines(page), expected);
    EXPECT_EQ(design.ratio, 9);
    // The design keeps its figures unrounded; only the page cuts them to 17.6 and 158.3.
    EXPECT_NEAR(design.lk, 17.58618155711551, 1e-12);
    EXPECT_NEAR(design.lh, 158.27563401403958, 1e-12);
}

// A formatted number takes width + decimals + 1 characters at least, so a
// short one is followed by blanks: "1:9  ab", "17.6  micro Henry".
TEST(UnunChosenRatio, TheRatioAsItIsAndTheWholeWindingFromTheTap) {
    struct Case {
        UnunChosenRatioInput input;
        const char* heading;
        double xk, xh;
        double nk, nh;
        std::vector<Line> lines;  // those the case is about
    };
    // First row: 4 x 60 = 240 Ohm make 21.1 uH, the root of 21103 / 2150 is 3.13, so 3 turns, and
    // 3 x root of 7.5 = 8.2 gives 8. With the output the lower, the whole winding is the shorter
    // or equal one: at 50000 Ohm the tap has 90 turns, and 90 x root of 0.009 = 8.5 gives 9.
    const Case cases[] = {
        // 7.5 as it is; the windings use 60 Ohm.
        {{60, 450, 1.81, 2150},
         " UNUN Berechnungen für die Anpassung 1:7.5 ab 1.81 MHz",
         240,
         1800,
         3,
         8,
         {{2, "Reaktanz der Koppelspule.......: 240 JOhm"},
          {4, "Induktivität Koppelspule.......: 21.1  micro Henry"},
          {7, "Windungsanzahl Hauptspule......:  8 "},
          {8, "HF-Uspitze Eingang bei 750 Watt: 300  Volt"},
          {10, "HF-Ieff Eingang bei 750 Watt...: 3.54  Ampere"}}},
        // The output the lower: the ratio the other way round.
        {{500, 450, 1.81, 2150},
         " UNUN Berechnungen für die Anpassung 1.11:1 ab 1.81 MHz",
         2000,
         1800,
         9,
         9,
         {{2, "Reaktanz der Koppelspule.......: 2000 JOhm"}, {3, "Reaktanz der Hauptspule........: 1800 JOhm"}}},
        {{50000, 450, 1.81, 2150},
         " UNUN Berechnungen für die Anpassung 111.11:1 ab 1.81 MHz",
         200000,
         1800,
         90,
         9,
         {{7, "Windungsanzahl Hauptspule......:  9 "}}},
        // 1:49: the whole winding from the tap's 3 turns, 21 (not 20, which make 1:44).
        {{50, 2450, 1.81, 2150},
         " UNUN Berechnungen für die Anpassung 1:49 ab 1.81 MHz",
         200,
         9800,
         3,
         21,
         {{6, "Windungsanzahl Koppelspule.....: 3 "}, {7, "Windungsanzahl Hauptspule......: 21 "}}},
        // Less than a turn is wound as one; the whole winding follows from it.
        {{1, 5000, 1.81, 2150}, " UNUN Berechnungen für die Anpassung 1:5000 ab 1.81 MHz", 4, 20000, 1, 71, {}},
        // The highest AL a prompt takes, and a tap under one turn wound as one.
        {{1, 450, 1.81, 150000},
         " UNUN Berechnungen für die Anpassung 1:450 ab 1.81 MHz",
         4,
         1800,
         1,
         21,
         {{4, "Induktivität Koppelspule.......: 0.4   micro Henry"},
          {6, "Windungsanzahl Koppelspule.....: 1 "},
          {7, "Windungsanzahl Hauptspule......: 21 "}}},
        {{50, 3200, 3.5, 1000},
         " UNUN Berechnungen für die Anpassung 1:64 ab 3.50 MHz",
         200,
         12800,
         3,
         24,
         {{3, "Reaktanz der Hauptspule........: 12800 JOhm"},
          {5, "Induktivität Hauptspule........: 582.1 micro Henry"},
          {6, "Windungsanzahl Koppelspule.....: 3 "},
          {7, "Windungsanzahl Hauptspule......: 24 "},
          {9, "HF-Uspitze Ausgang bei 750 Watt: 2191 Volt"},
          {11, "HF-Ieff Ausgang bei 750 Watt...: 0.48  Ampere"}}},
        // The lowest frequency as given: every digit is used and shown.
        {{50, 450, 1.825, 2150},
         " UNUN Berechnungen für die Anpassung 1:9  ab 1.825 MHz",
         200,
         1800,
         3,
         9,
         {{4, "Induktivität Koppelspule.......: 17.4  micro Henry"}}},
        {{50, 450, 1.8123456789, 2150}, " UNUN Berechnungen für die Anpassung 1:9  ab 1.8123456789 MHz", 200, 1800, 3, 9, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const auto design = DesignUnunChosenRatio(c.input);
        const ResultPage page = UnunChosenRatioPage(design);
        EXPECT_EQ(Utf8(page.heading), c.heading);
        // Where a case lists no lines, both sides are empty and this passes; such a case rests on
        // its heading and the design's values.
        EXPECT_EQ(LinesOnRowsOf(page, c.lines), c.lines);
        // The ratio in the design is the plain quotient of output and input, below 1 when the
        // output is the lower. Rounding and turning it round happen only in the heading.
        EXPECT_EQ(design.ratio, c.input.outputOhm / c.input.inputOhm);
        EXPECT_EQ(design.xk, c.xk);
        EXPECT_EQ(design.xh, c.xh);
        EXPECT_EQ(design.nk, c.nk);
        EXPECT_EQ(design.nh, c.nh);
    }
}

// The turns of both autotransformer pages make the ratio they name, as
// near as whole turns can: the whole winding is the tap's turns times the
// ratio's root, rounded once.
TEST(Autotransformers, TheTurnsMakeTheRatioTheyName) {
    // The inputs span from far less than one turn (1 Ohm, AL 150000, 28 MHz) to windings of many
    // turns (1000 Ohm, AL 100, 1.81 MHz), so the rule is tried where the limit of one turn takes
    // hold and where it does not.
    for (const double rin : {1.0, 12.5, 50.0, 75.0, 200.0, 1000.0})
        for (const double al : {100.0, 2150.0, 150000.0})
            for (const double fmin : {1.81, 7.0, 28.0}) {
                SCOPED_TRACE(std::to_string(rin) + " Ohm, AL " + std::to_string(al) + ", " + std::to_string(fmin));
                const auto chosen = DesignUnunChosenRatio({rin, 2450, fmin, al});
                EXPECT_GE(chosen.nk, 1);
                // One rounding can be off by half a turn at most. Turns worked out from the whole
                // winding's own inductance would break this: for 1:49 at 50 Ohm, 861.7 uH with AL
                // 2150 give 20.02, so 20 turns, a full turn away from 3 x 7 = 21.
                EXPECT_LE(std::abs(chosen.nh - chosen.nk * std::sqrt(chosen.ratio)), 0.5);
                const auto standard = DesignStandardRatios({rin, fmin, al});
                for (std::size_t i = 0; i < kStandardOutputResistances.size(); ++i) {
                    const TurnPair& pair = standard.turns[i];
                    // The tap depends on the input, AL and frequency alone, so each output
                    // resistance shares it, and it equals the tap of the chosen-ratio design
                    // above, whatever output that one was given.
                    EXPECT_EQ(pair.coupling, chosen.nk);
                    EXPECT_LE(std::abs(pair.main - pair.coupling * std::sqrt(kStandardOutputResistances[i] / rin)),
                              0.5)
                        << kStandardOutputResistances[i];
                }
            }
}

TEST(StandardRatios, TurnPairsForEachOutputResistance) {
    struct Case {
        StandardRatiosInput input;
        const char* heading;
        const char* ratios[4];
        const char* pairs[4];  // each count of width 2 takes three characters: a blank before the slash
    };
    // With 75 Ohm the tap comes to 3.503, just over the half, and is wound as 4; 4 x root of 4 = 8
    // and 4 x root of 10.67 = 13.06 give 8 and 13. With 1000 Ohm each output is the lower, so the
    // ratios turn round and the main count, 7 to 12, stays under the coupling's 13.
    const Case cases[] = {
        {{50, 1.81, 2150}, " UNUN Berechnung für die Anpassung 1:6 bis 1:16 ab 1.81 MHz", {"1:6", "1:9", "1:12", "1:16"},
         {" 3 / 7 ", " 3 / 9 ", " 3 /10 ", " 3 /12 "}},
        // The ratios follow the input: 1:6 of 50 Ohm is 1:4 of 75 Ohm.
        {{75, 1.81, 2150}, " UNUN Berechnung für die Anpassung 1:4 bis 1:10.67 ab 1.81 MHz", {"1:4", "1:6", "1:8", "1:10.67"},
         {" 4 / 8 ", " 4 /10 ", " 4 /11 ", " 4 /13 "}},
        {{100, 1.81, 2150}, " UNUN Berechnung für die Anpassung 1:3 bis 1:8 ab 1.81 MHz", {"1:3", "1:4.5", "1:6", "1:8"},
         {" 4 / 7 ", " 4 / 8 ", " 4 /10 ", " 4 /11 "}},
        {{1000, 1.81, 2150}, " UNUN Berechnung für die Anpassung 3.33:1 bis 1.25:1 ab 1.81 MHz",
         {"3.33:1", "2.22:1", "1.67:1", "1.25:1"}, {"13 / 7 ", "13 / 9 ", "13 /10 ", "13 /12 "}},
        {{50, 3.5, 2150}, " UNUN Berechnung für die Anpassung 1:6 bis 1:16 ab 3.50 MHz", {"1:6", "1:9", "1:12", "1:16"},
         {" 2 / 5 ", " 2 / 6 ", " 2 / 7 ", " 2 / 8 "}},
        {{50, 1.81, 100}, " UNUN Berechnung für die Anpassung 1:6 bis 1:16 ab 1.81 MHz", {"1:6", "1:9", "1:12", "1:16"},
         {"13 /32 ", "13 /39 ", "13 /45 ", "13 /52 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const auto design = DesignStandardRatios(c.input);
        const ResultPage page = StandardRatiosPage(design);
        EXPECT_EQ(Utf8(page.heading), c.heading);
        const std::string turns = "Windungen für Koppel/Hauptspule: ";
        // The resistances 300, 450, 600 and 800 are fixed; only the ratio in brackets and the
        // turns follow the input. The pairs stand three rows apart, with rows 4, 7 and 10 left
        // empty.
        const std::vector<Line> expected = {
            {2, std::string("Daten für die Anpassung an 300 Ohm (") + c.ratios[0] + ")"},
            {3, turns + c.pairs[0]},
            {5, std::string("Daten für die Anpassung auf 450 Ohm (") + c.ratios[1] + ")"},
            {6, turns + c.pairs[1]},
            {8, std::string("Daten für die Anpassung an 600 Ohm (") + c.ratios[2] + ")"},
            {9, turns + c.pairs[2]},
            {11, std::string("Daten für die Anpassung an 800 Ohm (") + c.ratios[3] + ")"},
            {12, turns + c.pairs[3]},
        };
        EXPECT_EQ(Lines(page), expected);
        EXPECT_EQ(page.frame.top, 5);
        EXPECT_EQ(page.frame.bottom, 19);
        // The working values are those of the last row.
        EXPECT_EQ(design.r2, 800);
        // 4 x 800 Ohm, the same for each case, because it hangs on the output and not on the
        // input.
        EXPECT_EQ(design.xh, 3200);
    }
}

TEST(TransmissionLine, DefaultsGiveTheFullPage) {
    const ResultPage page = TransmissionLinePage(DesignTransmissionLine({50, 450, 1.81, 2150}));
    EXPECT_EQ(Utf8(page.heading), " Leitungsübertrager UNUN für  die Anpassung 1:9  ab 1.81 MHz");
    EXPECT_EQ(page.frame.top, 6);
    EXPECT_EQ(page.frame.bottom, 17);
    // The numbers are those of the chosen-ratio page for the same input, but the padding is not:
    // "274   Volt" has one more blank here, and the turns are set wider. Expected lines can't be
    // carried over from one page to the other.
    const std::vector<Line> expected = {
        {2, "Reaktanz der ersten Spule......: 200 JOhm"},
        {3, "Induktivität 1.Spule...........: 17.6  micro Henry"},
        {4, "Gesamt Induktivität............: 158.3 micro Henry"},
        {5, "Gesamt Reaktanz................: 1800 JOhm"},
        {6, "3fach-Windungen auf dem Kern...:   3 "},
        {7, "HF-Uspitze Eingang bei 750 Watt: 274   Volt"},
        {8, "HF-Uspitze Ausgang bei 750 Watt:  822  Volt"},
        {9, "HF-Ieff Eingang bei 750 Watt...: 3.87  Ampere"},
        {10, "HF-Ieff Ausgang bei 750 Watt...: 1.29  Ampere"},
    };
    EXPECT_EQ(Lines(page), expected);
}

// A ratio no two- to four-fold line winding makes gets no design, and says so.
TEST(TransmissionLine, RatiosTheWindingCannotMakeAreRefused) {
    struct Case {
        double rin, rout;
        const char* heading;
        const char* shown;  // the ratio in the refusal
    };
    // The cases lie on both sides of 1:4 to 1:16, two of them with the output the lower. 450 / 115
    // = 3.91 is just under the lower end. The ends themselves are tried further down with inputs
    // that divide exactly: 450 / 112.5 = 4 and 450 / 28.125 = 16.
    const Case cases[] = {
        {50000, 450, " Leitungsübertrager UNUN für  die Anpassung 111.11:1 ab 1.81 MHz", "111.11:1"},
        {300, 450, " Leitungsübertrager UNUN für  die Anpassung 1:1.5 ab 1.81 MHz", "1:1.5"},
        {1, 800, " Leitungsübertrager UNUN für  die Anpassung 1:800 ab 1.81 MHz", "1:800"},
        {115, 450, " Leitungsübertrager UNUN für  die Anpassung 1:3.91 ab 1.81 MHz", "1:3.91"},
        {1000, 450, " Leitungsübertrager UNUN für  die Anpassung 2.22:1 ab 1.81 MHz", "2.22:1"},
    };
    for (const auto& c : cases) {
        const auto design = DesignTransmissionLine({c.rin, c.rout, 1.81, 2150});
        EXPECT_FALSE(design.makeable);
        const ResultPage page = TransmissionLinePage(design);
        // A refused design still gets its heading with the ratio asked for; only the figures give
        // way to the two lines below.
        EXPECT_EQ(Utf8(page.heading), c.heading);
        const std::vector<Line> expected = {
            {2, "Eine 2-, 3- oder 4fach-Wicklung macht 1:4 bis 1:16,"},
            {3, std::string("nicht ") + c.shown + "; dafür gibt es den UNUN für best. Z"},
        };
        EXPECT_EQ(Lines(page), expected);
    }
    // The ends of the range are made.
    for (const double rin : {112.5, 28.125})
        EXPECT_TRUE(DesignTransmissionLine({rin, 450, 1.81, 2150}).makeable) << rin;
    // The other side of the same rule: a ratio that can be made has no refusal text, so an empty
    // text means that the design holds.
    EXPECT_TRUE(LineRatioRefusal(DesignTransmissionLine({50, 450, 1.81, 2150})).empty());
}

TEST(TransmissionLine, ArrangementAndTapFollowTheRatio) {
    // Plain ASCII, the same bytes in code page 437 and in UTF-8, so it can be compared below with
    // the page's text without converting.
    const std::string tap = "Anzapfung bei der vierten Spule erforderlich";
    struct Case {
        TransmissionLineInput input;
        double ratio;
        std::string_view multiplicity;
        bool tap;
        double turns, totalReactance, totalInductance;  // as the page shows them
        const char* heading;
        std::vector<Line> lines;  // those the case is about
    };
    // Four-fold goes with 12 and 16 and only 12 needs the tap; three-fold goes with 5, 9 and 9.57,
    // two-fold with 4.5. The totals come from the output, not from the fold: 4 x 600 = 2400 Ohm at
    // 1.81 MHz is 211.0 uH. The turns come from the first coil alone: 100 Ohm give 35.2 uH and
    // 4.04, so 4.
    const Case cases[] = {
        {{50, 600, 1.81, 2150},
         12,
         "4fach",
         true,
         3,
         2400,
         211.0,
         " Leitungsübertrager UNUN für  die Anpassung 1:12 ab 1.81 MHz",
         {{4, "Gesamt Induktivität............: 211.0 micro Henry"},
          {5, "Gesamt Reaktanz................: 2400 JOhm"},
          {6, "4fach-Windungen auf dem Kern...:   3 "},
          {7, "HF-Uspitze Eingang bei 750 Watt: 274   Volt"},
          {8, "HF-Uspitze Ausgang bei 750 Watt:  949  Volt"},
          {10, "HF-Ieff Ausgang bei 750 Watt...: 1.12  Ampere"},
          {11, tap}}},
        {{50, 800, 1.81, 2150},
         16,
         "4fach",
         false,
         3,
         3200,
         281.4,
         " Leitungsübertrager UNUN für  die Anpassung 1:16 ab 1.81 MHz",
         {{4, "Gesamt Induktivität............: 281.4 micro Henry"},
          {5, "Gesamt Reaktanz................: 3200 JOhm"},
          {6, "4fach-Windungen auf dem Kern...:   3 "},
          {8, "HF-Uspitze Ausgang bei 750 Watt: 1095  Volt"}}},
        // 4.5 as it is: the totals reach the output's 4 x 450 Ohm.
        {{100, 450, 1.81, 2150},
         4.5,
         "2fach",
         false,
         4,
         1800,
         158.3,
         " Leitungsübertrager UNUN für  die Anpassung 1:4.5 ab 1.81 MHz",
         {{2, "Reaktanz der ersten Spule......: 400 JOhm"},
          {3, "Induktivität 1.Spule...........: 35.2  micro Henry"},
          {4, "Gesamt Induktivität............: 158.3 micro Henry"},
          {5, "Gesamt Reaktanz................: 1800 JOhm"},
          {6, "2fach-Windungen auf dem Kern...:   4 "},
          {7, "HF-Uspitze Eingang bei 750 Watt: 387   Volt"},
          {9, "HF-Ieff Eingang bei 750 Watt...: 2.74  Ampere"}}},
        {{90, 450, 1.81, 2150},
         5,
         "3fach",
         false,
         4,
         1800,
         158.3,
         " Leitungsübertrager UNUN für  die Anpassung 1:5  ab 1.81 MHz",
         {{6, "3fach-Windungen auf dem Kern...:   4 "}}},
        {{47, 450, 1.81, 2150}, 450.0 / 47, "3fach", false, 3, 1800, 158.3,
         " Leitungsübertrager UNUN für  die Anpassung 1:9.57 ab 1.81 MHz", {}},
        // One decimal of the frequency in this heading.
        {{50, 450, 3.5, 2150},
         9,
         "3fach",
         false,
         2,
         1800,
         81.9,
         " Leitungsübertrager UNUN für  die Anpassung 1:9  ab 3.5 MHz",
         {{3, "Induktivität 1.Spule...........: 9.1   micro Henry"},
          {4, "Gesamt Induktivität............: 81.9  micro Henry"}}},
        {{100, 450, 3.5, 2150},
         4.5,
         "2fach",
         false,
         3,
         1800,
         81.9,
         " Leitungsübertrager UNUN für  die Anpassung 1:4.5 ab 3.5 MHz",
         {{5, "Gesamt Reaktanz................: 1800 JOhm"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const auto design = DesignTransmissionLine(c.input);
        // Exact comparison works for 450.0 / 47 too, as the same division gives the same double on
        // both sides.
        EXPECT_EQ(design.ratio, c.ratio);
        EXPECT_EQ(FoldText(design.fold), c.multiplicity);
        const ResultPage page = TransmissionLinePage(design);
        EXPECT_EQ(Utf8(page.heading), c.heading);
        EXPECT_EQ(LinesOnRowsOf(page, c.lines), c.lines);
        // The tap line is written right after row 6, and printed in row order, last.
        std::vector<int> rows;
        for (const auto& line : page.lines) rows.push_back(line.row);
        // Row 11 stands sixth in the order of writing but is the lowest on the page. A reader of
        // page.lines must therefore go by the row and not by the position.
        const std::vector<int> expectedRows =
            c.tap ? std::vector<int>{2, 3, 4, 5, 6, 11, 7, 8, 9, 10} : std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10};
        // ASSERT, as the fixed positions 2 to 5 are read below; this also shows that row 6 is at
        // index 4.
        ASSERT_EQ(rows, expectedRows);
        // The printed form of the same page: the heading first, then one string for each line,
        // sorted by row. Hence the size is that of the lines plus one.
        const std::vector<std::string> text = kTransmissionLineCalculation.text(design);
        ASSERT_EQ(text.size(), page.lines.size() + 1);
        EXPECT_EQ(text.front(), page.heading);
        if (c.tap) {
            // The same line at two places: index 5 as written, right after the turns, and last in
            // the printed text.
            EXPECT_EQ(page.lines[5].text, tap);
            EXPECT_EQ(text.back(), tap);
        }
        // The label starts with the fold and is exactly 33 characters long, which is the length
        // ValueAfterLabel relies on in the next lines.
        EXPECT_EQ(page.lines[4].text.substr(0, 33), std::string(c.multiplicity) + "-Windungen auf dem Kern...: ");
        // Reads the figures back from the page, so they are the rounded ones: 211.0, not the
        // design's 211.03. Taken from the bottom up, the indices 4, 3 and 2 are rows 6, 5 and 4.
        EXPECT_EQ(ValueAfterLabel(page.lines[4].text), c.turns);
        EXPECT_EQ(ValueAfterLabel(page.lines[3].text), c.totalReactance);
        EXPECT_EQ(ValueAfterLabel(page.lines[2].text), c.totalInductance);
    }
}

// A figure that would show as zero is written in a smaller unit, and a
// winding under one turn says so.
TEST(ClassicPages, NoFigureShowsAsZero) {
    // Gives the first line on a row, or an empty text if there is none, so a missing row shows up
    // as a plain mismatch in the table below.
    const auto line = [](const ResultPage& page, int row) {
        for (const auto& l : page.lines)
            if (l.row == row) return Utf8(l.text);
        return std::string();
    };
    struct Case {
        std::string shown;
        const char* expected;
    };
    // The frequency of 150000 MHz is there only to make the inductances tiny: 4 Ohm come to
    // 0.00000424 uH, which is 4.2 pH, and the whole winding to a hundred times that, 0.4 nH. Both
    // windings would need less than a turn, so the tap is held at 1.
    const auto unun = DesignUnunChosenRatio({1, 100, 150000, 2150});
    const auto lineDesign = DesignTransmissionLine({50, 450, 150000, 2150});
    const auto toroid = ToroidResultBox(DesignToroid({.alNanohenry = 2150, .inductanceMicrohenry = 0.000001}));
    const auto toInductance = ReactanceToInductanceBox(ConvertReactanceToInductance({1, 10000}));
    const auto toReactance = InductanceToReactanceBox(ConvertInductanceToReactance({0.000001, 0.01}));
    // How far the unit steps down depends on the decimals of the place. 0.000001 uH reads "0.001
    // nH" with the toroid's three decimals, but would be 0.00 nH with two, so the reactance
    // caption goes on to "1.00 pH". In the same way 0.01 MHz would show as 0.0 and becomes 10.0
    // kHz.
    const Case cases[] = {
        {line(UnunChosenRatioPage(unun), 4), "Induktivität Koppelspule.......: 4.2   pico Henry"},
        {line(UnunChosenRatioPage(unun), 5), "Induktivität Hauptspule........: 0.4   nano Henry"},
        {line(UnunChosenRatioPage(unun), 6), "Windungsanzahl Koppelspule.....: 1 "},
        {line(TransmissionLinePage(lineDesign), 3), "Induktivität 1.Spule...........: 0.2   nano Henry"},
        {line(TransmissionLinePage(lineDesign), 6), "3fach-Windungen auf dem Kern...:   1 "},
        {Utf8(toroid.caption), " Windungszahl bei AL= 2150 und L= 0.001 nH "},
        {Utf8(toroid.text), " Die Windungszahl beträgt unter 1 Windung"},
        {Utf8(toInductance.text), "Die Induktivität beträgt 0.02 nH"},
        {Utf8(toReactance.caption), " Reaktanz (XL) für 1.00 pH bei 10.0  kHz "},
        {Utf8(toReactance.text), "Der Blindwiderstand beträgt  0.06 uOhm"},
        {line(InductanceBandPage(InductanceBandTable(1)), 10), " 6 m bei 51.0 MHz..............: 3.12   nH"},
        {line(ReactanceBandPage(ReactanceBandTable(0.000001)), 2), " 160 m bei 1.82 MHz............: 11.4  JuOhm"},
        {Utf8(ReactanceBandPage(ReactanceBandTable(0.000001)).heading), " Reaktanzwerte für 1.0 pH Amateurfunkbänder "},
        // A figure that shows is left in its unit.
        {line(InductanceBandPage(InductanceBandTable(20)), 10), " 6 m bei 51.0 MHz..............: 0.06   uH"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
}

TEST(ClassicPages, RatiosAsTheyAre) {
    struct Case {
        double ratio;
        const char* text;
    };
    // Two decimals with trailing zeros dropped: 1.004 becomes 1.00 and reads "1:1", 10.999 becomes
    // 11.00 and reads "1:11". Below 1 the inverse is taken before the rounding: 1 / 0.009 = 111.11
    // goes in front of the colon.
    const Case cases[] = {
        {9, "1:9"},        {7.5, "1:7.5"},     {450.0 / 47, "1:9.57"}, {1, "1:1"},
        {1.004, "1:1"},    {0.9, "1.11:1"},    {0.009, "111.11:1"},    {0.5, "2:1"},
        {5000, "1:5000"},  {10.999, "1:11"},
    };
    for (const Case& c : cases) EXPECT_EQ(RatioText(c.ratio), c.text) << c.ratio;
}

TEST(Toroid, ResultBoxTexts) {
    struct Case {
        double al, inductance;
        const char* caption;
        const char* text;
    };
    // The turns are the root of L / AL, both in nH: 15000 / 2150 gives 2.64 and so 3. Exact halves
    // go to the even number: 6250 / 1000 gives 2.5 and so 2, 12250 / 1000 gives 3.5 and so 4.
    // Rounding halves up would break the first of these two. Under one turn words take the place
    // of a number.
    const Case cases[] = {
        {2150, 15, " Windungszahl bei AL= 2150 und L= 15.000 uH ", " Die Windungszahl beträgt 3"},
        {1250, 15, " Windungszahl bei AL= 1250 und L= 15.000 uH ", " Die Windungszahl beträgt 3"},
        {1000, 6.25, " Windungszahl bei AL= 1000 und L= 6.250 uH ", " Die Windungszahl beträgt 2"},
        {1000, 12.25, " Windungszahl bei AL= 1000 und L= 12.250 uH ", " Die Windungszahl beträgt 4"},
        {1, 1e6, " Windungszahl bei AL= 1 und L= 1000000.000 uH ", " Die Windungszahl beträgt 31623"},
        {2150, 0.001, " Windungszahl bei AL= 2150 und L= 0.001 uH ", " Die Windungszahl beträgt unter 1 Windung"},
        {100000, 250, " Windungszahl bei AL= 100000 und L= 250.000 uH ", " Die Windungszahl beträgt 2"},
    };
    for (const auto& c : cases) {
        const ResultBox box = ToroidResultBox(DesignToroid({.alNanohenry = c.al, .inductanceMicrohenry = c.inductance}));
        EXPECT_EQ(Utf8(box.caption), c.caption);
        EXPECT_EQ(Utf8(box.text), c.text);
    }
}

TEST(Conversions, ResultBoxTexts) {
    struct Case {
        // The first value means Ohm in the first table and uH in the second, the frequency MHz in
        // both.
        double value, frequency;  // Ohm or uH, MHz
        const char* caption;
        const char* text;
    };
    // The caption rounds, the calculation does not: 1.82 MHz is shown as 1.8, yet 87.45 uH follows
    // from 1.82, where 1.8 would give 88.42.
    const Case toInductance[] = {
        {20, 3.6, " Induktivität für 20 JOhm bei 3.6   MHz ", "Die Induktivität beträgt 0.88 uH"},
        {20, 100, " Induktivität für 20 JOhm bei 100.0 MHz ", "Die Induktivität beträgt 0.03 uH"},
        {1000, 1.82, " Induktivität für 1000 JOhm bei 1.8   MHz ", "Die Induktivität beträgt 87.45 uH"},
    };
    for (const Case& c : toInductance) {
        const ResultBox box = ReactanceToInductanceBox(ConvertReactanceToInductance({c.value, c.frequency}));
        EXPECT_EQ(Utf8(box.caption), c.caption);
        EXPECT_EQ(Utf8(box.text), c.text);
    }
    // Two decimals of the inductance in the box.
    const Case toReactance[] = {
        {20, 3.6, " Reaktanz (XL) für 20.00 uH bei 3.6   MHz ", "Der Blindwiderstand beträgt  452.39 Ohm"},
        {20, 100, " Reaktanz (XL) für 20.00 uH bei 100.0 MHz ", "Der Blindwiderstand beträgt  12566.37 Ohm"},
        {0.5, 3.6, " Reaktanz (XL) für 0.50 uH bei 3.6   MHz ", "Der Blindwiderstand beträgt  11.31 Ohm"},
    };
    // The reactance is 2 pi x f x L, with MHz and uH cancelling to Ohm: 6.2832 x 3.6 x 20 =
    // 452.39. This text has two blanks before the number, the inductance box one.
    for (const Case& c : toReactance) {
        const ResultBox box = InductanceToReactanceBox(ConvertInductanceToReactance({c.value, c.frequency}));
        EXPECT_EQ(Utf8(box.caption), c.caption);
        EXPECT_EQ(Utf8(box.text), c.text);
    }
}

// One decimal of the value in each heading.
TEST(BandTables, NineBandsAtTheirFixedFrequencies) {
    // Each label is filled with dots to the same 33 characters, so the values line up. They are
    // plain ASCII, so their length is the same in both encodings.
    const std::string bands[9] = {
        " 160 m bei 1.82 MHz............: ", " 80 m bei 3.6 MHz..............: ",
        " 40 m bei 7.0 MHz..............: ", " 30 m bei 10.1 MHz.............: ",
        " 20 m bei 14.0 MHz.............: ", " 15 m bei 21.0 MHz.............: ",
        " 12 m bei 24.9 MHz.............: ", " 10 m bei 28.5 MHz.............: ",
        " 6 m bei 51.0 MHz..............: ",
    };
    struct Case {
        ResultPage page;
        const char* heading;
        std::array<const char*, 9> values;  // each with its unit
    };
    // The two kinds of page run in opposite directions for the same 20: inductance falls as the
    // frequency rises, from 1.75 uH at 1.82 MHz to 0.06 uH at 51 MHz, while reactance climbs from
    // 228.7 to 6408.8 Ohm. Short values are padded before the unit, longer ones push it to the
    // right.
    const Case cases[] = {
        {InductanceBandPage(InductanceBandTable(20)),
         " Induktivitätswerte der Reaktanz 20.0 JOhm Amateurfunkbänder ",
         {"1.75   uH", "0.88   uH", "0.45   uH", "0.32   uH", "0.23   uH", "0.15   uH", "0.13   uH", "0.11   uH",
          "0.06   uH"}},
        {InductanceBandPage(InductanceBandTable(1000)),
         " Induktivitätswerte der Reaktanz 1000.0 JOhm Amateurfunkbänder ",
         {"87.45  uH", "44.21  uH", "22.74  uH", "15.76  uH", "11.37  uH", "7.58   uH", "6.39   uH", "5.58   uH",
          "3.12   uH"}},
        {ReactanceBandPage(ReactanceBandTable(20)),
         " Reaktanzwerte für 20.0 uH Amateurfunkbänder ",
         {"228.7 JOhm", "452.4 JOhm", "879.6 JOhm", "1269.2 JOhm", "1759.3 JOhm", "2638.9 JOhm", "3129.0 JOhm",
          "3581.4 JOhm", "6408.8 JOhm"}},
        {ReactanceBandPage(ReactanceBandTable(0.5)),
         " Reaktanzwerte für 0.5 uH Amateurfunkbänder ",
         {"5.7   JOhm", "11.3  JOhm", "22.0  JOhm", "31.7  JOhm", "44.0  JOhm", "66.0  JOhm", "78.2  JOhm",
          "89.5  JOhm", "160.2 JOhm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(Utf8(c.page.heading), c.heading);
        EXPECT_EQ(c.page.frame.top, 6);
        EXPECT_EQ(c.page.frame.bottom, 16);
        // Stops before the loop if the number of bands changes, as bands, values and page lines
        // are read there by one shared index.
        ASSERT_EQ(c.page.lines.size(), 9u);
        for (std::size_t i = 0; i < 9; ++i) {
            // Row 1 stays free under the heading, so band i stands on row i + 2 and the last one
            // on row 10.
            EXPECT_EQ(c.page.lines[i].row, static_cast<int>(i) + 2);
            EXPECT_EQ(Utf8(c.page.lines[i].text), bands[i] + c.values[i]);
            // Ties ClassicBandLabel to the pages: its text for index i has to be the very label
            // the page prints, in the page's own bytes and without conversion.
            EXPECT_EQ(c.page.lines[i].text.substr(0, 33), ClassicBandLabel(i));
        }
    }
}

}  // namespace
