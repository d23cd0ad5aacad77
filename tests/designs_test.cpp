/*
 * Runs the calculator's design functions with fixed inputs and compares both the unrounded design
 * records and the page or box texts made from them with literal expectations. The usual path is
 * input record, design, page, then conversion from CP437 to UTF-8, so that umlauts compare equal
 * with the literals here. Further tests sweep a grid of inputs for a rounding bound, check prompt
 * defaults against their limits and widths, and fill input records by option name. The helpers at
 * the top turn page lines into comparable values; the tests share no mutable state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/designs.hpp"
#include "report/calculations.hpp"
#include "report/classic_pages.hpp"
#include "base/cp437.hpp"
#include "base/decimal_text.hpp"
#include "base/format.hpp"
#include "base/number_grammar.hpp"

namespace {

using namespace orben;

std::string Utf8(std::string_view cp437Text) { return cp437::ToUtf8(cp437Text); }

// A page line in comparable form. Its text is already converted, so it must be built from page
// text through Utf8 and not from raw CP437 bytes.
struct Line {
    int row;
    std::string text;  // UTF-8
    // Comparing whole vectors of lines with EXPECT_EQ needs this; row and text must both match.
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this operator through the argument's namespace and uses it to print a mismatch
// as row and quoted text instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Line& line) { return out << line.row << " \"" << line.text << '"'; }

// Keeps the order in which the page holds its lines, so a comparison with an expected vector also
// fails when the right lines come in the wrong order.
std::vector<Line> Lines(const ResultPage& page) {
    std::vector<Line> lines;
    for (const auto& line : page.lines) lines.push_back({line.row, Utf8(line.text)});
    return lines;
}

// The number that follows a line's 33-character label.
double ValueAfterLabel(const std::string& cp437Line) {
    // The offset counts bytes, which equal characters only in CP437. In UTF-8 the ä of
    // "Induktivität" takes two bytes and would shift the cut, so pass the raw page text. A line
    // shorter than 33 bytes makes substr throw std::out_of_range.
    std::string_view rest = std::string_view(cp437Line).substr(33);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // Stops at the first blank after the figure, which drops the unit: "200 JOhm" gives 200.
    // Without a blank, find returns npos and the whole rest is parsed.
    return ParseNumberText(rest.substr(0, rest.find(' ')));
}

TEST(UnunChosenRatio, DefaultsGiveTheFullPage) {
    // The reactances are four times the resistances: 4 x 50 = 200 and 4 x 450 = 1800. At 1.81 MHz,
    // 200 / (2 pi x 1.81) gives 17.59 microhenry; the root of 17586 nH / 2150 is 2.86, hence 3
    // turns, and 3 x sqrt(9) gives the whole winding of 9.
    const auto design = DesignUnunChosenRatio({.inputOhm = 50, .outputOhm = 450, .lowestFrequencyMegahertz = 1.81, .alNanohenry = 2150});
    const ResultPage page = UnunChosenRatioPage(design);
    EXPECT_EQ(Utf8(page.heading), " UNUN Berechnungen für die Anpassung 1:9  ab 1.81 MHz");
    EXPECT_EQ(page.frame.left, 12);
    EXPECT_EQ(page.frame.top, 7);
    EXPECT_EQ(page.frame.right, 68);
    EXPECT_EQ(page.frame.bottom, 18);
    // The blanks inside the texts are part of the expectation, as the figures are padded
    // differently from row to row. The peak voltages follow sqrt(2 x 750 x R), 273.9 for 50 Ohm,
    // and the currents sqrt(750 / R), 3.87 for 50 Ohm.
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
    EXPECT_EQ(Lines(page), expected);
    EXPECT_EQ(design.ratio, 9);
    // The record keeps the unrounded inductance; only the page shortens it to 17.6. The tolerance
    // leaves room for the last bits of floating-point arithmetic, not for a rounded value.
    EXPECT_NEAR(design.lk, 17.58618155711551, 1e-12);
    EXPECT_NEAR(design.lh, 158.27563401403958, 1e-12);
}

TEST(UnunChosenRatio, TheRatioAsItIsAndTheWholeWindingFromTheTap) {
    struct Case {
        double rin, rout;
        const char* heading;
        double xk, xh;
        double nk, nh;
    };
    // First row: 4 x 60 = 240 Ohm needs 3.13 turns, wound as 3, and 3 x sqrt(7.5) = 8.2 gives 8.
    // Last row: 4 Ohm needs only 0.40 turns, raised to 1, and sqrt(5000) = 70.7 gives 71.
    const Case cases[] = {
        {60, 450, " UNUN Berechnungen für die Anpassung 1:7.5 ab 1.81 MHz", 240, 1800, 3, 8},
        // The output the lower: the ratio the other way round.
        {500, 450, " UNUN Berechnungen für die Anpassung 1.11:1 ab 1.81 MHz", 2000, 1800, 9, 9},
        {50, 2450, " UNUN Berechnungen für die Anpassung 1:49 ab 1.81 MHz", 200, 9800, 3, 21},
        // Less than a turn is wound as one; the whole winding follows from it.
        {1, 5000, " UNUN Berechnungen für die Anpassung 1:5000 ab 1.81 MHz", 4, 20000, 1, 71},
    };
    for (const auto& c : cases) {
        // The members are filled by position: input, output, lowest frequency, AL. They are plain
        // numbers, so reordering the record would still compile and would silently swap the values
        // here.
        const auto design = DesignUnunChosenRatio({c.rin, c.rout, 1.81, 2150});
        EXPECT_EQ(Utf8(UnunChosenRatioPage(design).heading), c.heading);
        // An exact comparison: the design has to hold the plain quotient, such as 0.9 for 450 /
        // 500. Turning it round to 1.11:1 and cutting it to two decimals belong to the text alone.
        EXPECT_EQ(design.ratio, c.rout / c.rin);
        EXPECT_EQ(design.xk, c.xk);
        EXPECT_EQ(design.xh, c.xh);
        EXPECT_EQ(design.nk, c.nk) << c.rin << ' ' << c.rout;
        EXPECT_EQ(design.nh, c.nh) << c.rin << ' ' << c.rout;
    }
}

// The turns of both autotransformer pages make the ratio they name, as
// near as whole turns can: the whole winding is the tap's turns times the
// ratio's root, rounded once.
TEST(Autotransformers, TheTurnsMakeTheRatioTheyName) {
    for (const double rin : {1.0, 12.5, 50.0, 75.0, 200.0, 1000.0})
        for (const double al : {100.0, 2150.0, 150000.0})
            for (const double fmin : {1.81, 7.0, 28.0}) {
                // Names the combination in the failure message; without it a failed bound would
                // not tell which of the 54 combinations broke it.
                SCOPED_TRACE(std::to_string(rin) + " Ohm, AL " + std::to_string(al) + ", " + std::to_string(fmin));
                const auto chosen = DesignUnunChosenRatio({rin, 2450, fmin, al});
                EXPECT_GE(chosen.nk, 1);
                // Half a turn is the most that one rounding to the nearest whole turn can add. The
                // product uses the already rounded tap, so deriving the main winding from its own
                // inductance instead could exceed the bound.
                EXPECT_LE(std::abs(chosen.nh - chosen.nk * std::sqrt(chosen.ratio)), 0.5);
                const auto standard = DesignStandardRatios({rin, fmin, al});
                for (std::size_t i = 0; i < kStandardOutputResistances.size(); ++i) {
                    const TurnPair& pair = standard.turns[i];
                    // The tap depends on input resistance, frequency and AL but not on the output,
                    // so both designs must agree on it although one is made for 2450 Ohm and the
                    // other for the standard outputs.
                    EXPECT_EQ(pair.coupling, chosen.nk);
                    EXPECT_LE(std::abs(pair.main - pair.coupling * std::sqrt(kStandardOutputResistances[i] / rin)),
                              0.5)
                        << kStandardOutputResistances[i];
                }
            }
}

TEST(StandardRatios, TurnPairsForEachOutputResistance) {
    struct Case {
        double rin;
        const char* heading;
        const char* ratios[4];
        const char* pairs[4];
    };
    // For 75 Ohm the tap needs 3.50 turns, just enough to round to 4; the mains are then 4 x
    // sqrt(4) = 8, 4 x sqrt(6) = 9.8, 4 x sqrt(8) = 11.3 and 4 x sqrt(10.67) = 13.1. For 1000 Ohm
    // the outputs are partly lower than the input, so the main winding can have fewer turns than
    // the tap: 13 x sqrt(0.3) = 7.1. Each number is padded to two places.
    const Case cases[] = {
        {50, " UNUN Berechnung für die Anpassung 1:6 bis 1:16 ab 1.81 MHz", {"1:6", "1:9", "1:12", "1:16"},
         {" 3 / 7 ", " 3 / 9 ", " 3 /10 ", " 3 /12 "}},
        // The ratios follow the input: 1:6 of 50 Ohm is 1:4 of 75 Ohm.
        {75, " UNUN Berechnung für die Anpassung 1:4 bis 1:10.67 ab 1.81 MHz", {"1:4", "1:6", "1:8", "1:10.67"},
         {" 4 / 8 ", " 4 /10 ", " 4 /11 ", " 4 /13 "}},
        {1000, " UNUN Berechnung für die Anpassung 3.33:1 bis 1.25:1 ab 1.81 MHz",
         {"3.33:1", "2.22:1", "1.67:1", "1.25:1"}, {"13 / 7 ", "13 / 9 ", "13 /10 ", "13 /12 "}},
    };
    for (const auto& c : cases) {
        const auto design = DesignStandardRatios({c.rin, 1.81, 2150});
        const ResultPage page = StandardRatiosPage(design);
        EXPECT_EQ(Utf8(page.heading), c.heading);
        const std::string turns = "Windungen für Koppel/Hauptspule: ";
        // Rows 4, 7 and 10 stay unwritten and separate the four blocks. The wording is "auf" for
        // 450 Ohm and "an" for the others, so the texts can't be built from one pattern.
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
        EXPECT_EQ(Lines(page), expected) << c.rin;
        EXPECT_EQ(page.frame.top, 5);
        EXPECT_EQ(page.frame.bottom, 19);
        // The working values are those of the last row.
        EXPECT_EQ(design.r2, 800);
        // Four times the 800 Ohm of the last output; the input resistance has no part in it, so
        // one number serves the three cases.
        EXPECT_EQ(design.xh, 3200);
    }
}

TEST(TransmissionLine, DefaultsGiveTheFullPage) {
    // The same inputs as the chosen-ratio defaults, so the electrical figures agree, but the
    // layout differs: total inductance comes before total reactance, and one turn count stands for
    // the threefold winding that makes 3 x 3 = 9.
    const ResultPage page = TransmissionLinePage(DesignTransmissionLine({50, 450, 1.81, 2150}));
    EXPECT_EQ(Utf8(page.heading), " Leitungsübertrager UNUN für  die Anpassung 1:9  ab 1.81 MHz");
    EXPECT_EQ(page.frame.top, 6);
    EXPECT_EQ(page.frame.bottom, 17);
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
    // The ratios fall on both sides of the range from 4 to 16. The closest miss is 450 / 115 =
    // 3.913, which must be refused and not rounded up to 4.
    const Case cases[] = {
        {50000, 450, " Leitungsübertrager UNUN für  die Anpassung 111.11:1 ab 1.81 MHz", "111.11:1"},
        {300, 450, " Leitungsübertrager UNUN für  die Anpassung 1:1.5 ab 1.81 MHz", "1:1.5"},
        {1, 800, " Leitungsübertrager UNUN für  die Anpassung 1:800 ab 1.81 MHz", "1:800"},
        {115, 450, " Leitungsübertrager UNUN für  die Anpassung 1:3.91 ab 1.81 MHz", "1:3.91"},
    };
    for (const auto& c : cases) {
        const auto design = DesignTransmissionLine({c.rin, c.rout, 1.81, 2150});
        EXPECT_FALSE(design.makeable);
        const ResultPage page = TransmissionLinePage(design);
        EXPECT_EQ(Utf8(page.heading), c.heading);
        // A refused design still gets its usual heading with the ratio, but the page body is just
        // these two rows, with no winding figures.
        const std::vector<Line> expected = {
            {2, "Eine 2-, 3- oder 4fach-Wicklung macht 1:4 bis 1:16,"},
            {3, std::string("nicht ") + c.shown + "; dafür gibt es den UNUN für best. Z"},
        };
        EXPECT_EQ(Lines(page), expected);
    }
    // The ends of the range are made.
    for (const double rin : {112.5, 28.125})
        EXPECT_TRUE(DesignTransmissionLine({rin, 450, 1.81, 2150}).makeable) << rin;
    // An empty refusal text is the counterpart of a makeable design.
    EXPECT_TRUE(LineRatioRefusal(DesignTransmissionLine({50, 450, 1.81, 2150})).empty());
}

TEST(TransmissionLine, ArrangementAndTapFollowTheRatio) {
    struct Case {
        double rin, rout;
        double ratio;
        std::string_view multiplicity;
        bool tap;
        double turns, totalReactance, totalInductance;  // as the page shows them
    };
    // Twofold, threefold and fourfold windings make 4, 9 and 16. The ratio 4.5 still takes the
    // twofold one, while 5 already takes the threefold, although it lies nearer to 4. Only 12 asks
    // for the tap here. Turns come from the input: 4 x 100 Ohm at 1.81 MHz needs 4.04, so 4.
    const Case cases[] = {
        {50, 600, 12, "4fach", true, 3, 2400, 211.0},
        {50, 800, 16, "4fach", false, 3, 3200, 281.4},
        // 4.5 as it is: the totals reach the output's 4 x 450 Ohm.
        {100, 450, 4.5, "2fach", false, 4, 1800, 158.3},
        {90, 450, 5, "3fach", false, 4, 1800, 158.3},
        {47, 450, 450.0 / 47, "3fach", false, 3, 1800, 158.3},
    };
    for (const auto& c : cases) {
        const auto design = DesignTransmissionLine({c.rin, c.rout, 1.81, 2150});
        EXPECT_EQ(design.ratio, c.ratio) << c.rin << ' ' << c.rout;
        EXPECT_EQ(FoldText(design.fold), c.multiplicity) << c.rin << ' ' << c.rout;
        const ResultPage page = TransmissionLinePage(design);
        // The tap line is written right after row 6.
        std::vector<int> rows;
        for (const auto& line : page.lines) rows.push_back(line.row);
        const std::vector<int> expectedRows =
            c.tap ? std::vector<int>{2, 3, 4, 5, 6, 11, 7, 8, 9, 10} : std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Has to be an ASSERT: the checks below index into the lines and rely on this count and
        // order. Up to row 6 the index is the row minus 2, and with a tap its line follows at
        // index 5.
        ASSERT_EQ(rows, expectedRows) << c.rin << ' ' << c.rout;
        if (c.tap) {
            EXPECT_EQ(page.lines[5].text, "Anzapfung bei der vierten Spule erforderlich");
        }
        EXPECT_EQ(page.lines[4].text.substr(0, 33), std::string(c.multiplicity) + "-Windungen auf dem Kern...: ");
        // Compares the figure as printed, so the expectations are the rounded values: 2400 Ohm at
        // 1.81 MHz is 211.03 microhenry and shows as 211.0.
        EXPECT_EQ(ValueAfterLabel(page.lines[4].text), c.turns);
        EXPECT_EQ(ValueAfterLabel(page.lines[3].text), c.totalReactance);
        EXPECT_EQ(ValueAfterLabel(page.lines[2].text), c.totalInductance);
    }
}

// A figure that would show as zero is written in a smaller unit, and a
// winding under one turn says so.
TEST(ClassicPages, NoFigureShowsAsZero) {
    // Looks a line up by its row number, not by its position. A row the page lacks gives an empty
    // string, which then fails against the expected text instead of reading out of bounds.
    const auto line = [](const ResultPage& page, int row) {
        for (const auto& l : page.lines)
            if (l.row == row) return Utf8(l.text);
        return std::string();
    };
    struct Case {
        std::string shown;
        const char* expected;
    };
    // The extreme frequency of 150000 MHz pushes the inductances far below a microhenry: 4 Ohm
    // gives 4.2 pH and 400 Ohm gives 0.42 nH. The two lines of one page therefore show different
    // units, each figure choosing its own.
    const auto unun = DesignUnunChosenRatio({1, 100, 150000, 2150});
    const auto lineDesign = DesignTransmissionLine({50, 450, 150000, 2150});
    const auto toroid = ToroidResultBox(DesignToroid({.alNanohenry = 2150, .inductanceMicrohenry = 0.000001}));
    const auto toInductance = ReactanceToInductanceBox(ConvertReactanceToInductance({1, 10000}));
    const auto toReactance = InductanceToReactanceBox(ConvertInductanceToReactance({0.000001, 0.01}));
    // The unit changes only when the figure would vanish at the decimals its place allows. On the
    // 6 m row, 1 Ohm is 0.0031 uH and becomes 3.12 nH, while 20 Ohm is 0.062 uH and stays 0.06 uH.
    // The toroid caption has three decimals, so a millionth of a microhenry still shows there as
    // 0.001 nH.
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
    // The larger side is divided by the smaller and rounded to two decimals, then trailing zeros
    // go: 1.004 becomes "1:1" and 10.999 becomes "1:11". Below 1 the sides swap, so 0.009 reads
    // "111.11:1".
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
    // The turns are the root of inductance over AL, both in nH. 6250 / 1000 has the root 2.5 and
    // is expected as 2, 12250 / 1000 has 3.5 and is expected as 4: exact halves go to the even
    // neighbour. 1 nH at AL 2150 needs about 0.02 turns and gets the wording instead of a zero.
    const Case cases[] = {
        {2150, 15, " Windungszahl bei AL= 2150 und L= 15.000 uH ", " Die Windungszahl beträgt 3"},
        {1250, 15, " Windungszahl bei AL= 1250 und L= 15.000 uH ", " Die Windungszahl beträgt 3"},
        {1000, 6.25, " Windungszahl bei AL= 1000 und L= 6.250 uH ", " Die Windungszahl beträgt 2"},
        {1000, 12.25, " Windungszahl bei AL= 1000 und L= 12.250 uH ", " Die Windungszahl beträgt 4"},
        {1, 1e6, " Windungszahl bei AL= 1 und L= 1000000.000 uH ", " Die Windungszahl beträgt 31623"},
        {2150, 0.001, " Windungszahl bei AL= 2150 und L= 0.001 uH ", " Die Windungszahl beträgt unter 1 Windung"},
    };
    for (const auto& c : cases) {
        const ResultBox box = ToroidResultBox(DesignToroid({.alNanohenry = c.al, .inductanceMicrohenry = c.inductance}));
        EXPECT_EQ(Utf8(box.caption), c.caption);
        EXPECT_EQ(Utf8(box.text), c.text);
    }
}

TEST(Conversions, ResultBoxTexts) {
    // The two directions use the same relation: 20 / (2 pi x 3.6) = 0.88 uH and 2 pi x 3.6 x 20 =
    // 452.39 Ohm. Frequencies fill five places in the caption, so 3.6 is followed by padding and
    // 100.0 is not.
    const ResultBox toInductance = ReactanceToInductanceBox(ConvertReactanceToInductance({.reactanceOhm = 20, .frequencyMegahertz = 3.6}));
    EXPECT_EQ(Utf8(toInductance.caption), " Induktivität für 20 JOhm bei 3.6   MHz ");
    EXPECT_EQ(Utf8(toInductance.text), "Die Induktivität beträgt 0.88 uH");
    const ResultBox toReactance = InductanceToReactanceBox(ConvertInductanceToReactance({.inductanceMicrohenry = 20, .frequencyMegahertz = 3.6}));
    EXPECT_EQ(Utf8(toReactance.caption), " Reaktanz (XL) für 20.00 uH bei 3.6   MHz ");
    EXPECT_EQ(Utf8(toReactance.text), "Der Blindwiderstand beträgt  452.39 Ohm");
    const ResultBox at100 = InductanceToReactanceBox(ConvertInductanceToReactance({.inductanceMicrohenry = 20, .frequencyMegahertz = 100}));
    EXPECT_EQ(Utf8(at100.caption), " Reaktanz (XL) für 20.00 uH bei 100.0 MHz ");
    EXPECT_EQ(Utf8(at100.text), "Der Blindwiderstand beträgt  12566.37 Ohm");
}

TEST(BandTables, NineBandsAtTheirFixedFrequencies) {
    struct Case {
        ResultPage page;
        const char* heading;
        const char* firstLine;
        std::vector<double> values;
    };
    // Inductance falls and reactance rises with frequency, so the two value lists run in opposite
    // directions. With 20 as the input of both, the unrounded pair of a band multiplies to 400;
    // 1.75 x 228.7 comes close to that after rounding.
    const Case cases[] = {
        {InductanceBandPage(InductanceBandTable(20)), " Induktivitätswerte der Reaktanz 20.0 JOhm Amateurfunkbänder ",
         " 160 m bei 1.82 MHz............: 1.75   uH",
         {1.75, 0.88, 0.45, 0.32, 0.23, 0.15, 0.13, 0.11, 0.06}},
        {ReactanceBandPage(ReactanceBandTable(20)), " Reaktanzwerte für 20.0 uH Amateurfunkbänder ",
         " 160 m bei 1.82 MHz............: 228.7 JOhm",
         {228.7, 452.4, 879.6, 1269.2, 1759.3, 2638.9, 3129.0, 3581.4, 6408.8}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(c.page.heading), c.heading);
        EXPECT_EQ(c.page.frame.top, 6);
        EXPECT_EQ(c.page.frame.bottom, 16);
        // Stops the case on a wrong count, since the loop below indexes nine lines.
        ASSERT_EQ(c.page.lines.size(), 9u);
        EXPECT_EQ(Utf8(c.page.lines[0].text), c.firstLine);
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(c.page.lines[i].row, static_cast<int>(i) + 2);
            // Both sides are raw page text, so no conversion is needed; the label must be exactly
            // 33 bytes long for the value behind it to be found.
            EXPECT_EQ(c.page.lines[i].text.substr(0, 33), ClassicBandLabel(i));
            EXPECT_EQ(ValueAfterLabel(c.page.lines[i].text), c.values[i]) << c.heading << ' ' << i;
        }
    }
}

// The prompts of every calculation, as its page asks them.
std::vector<std::pair<std::string_view, std::vector<ParameterPrompt>>> PagePrompts() {
    std::vector<std::pair<std::string_view, std::vector<ParameterPrompt>>> pages;
    // A generic lambda, because the calculations have different input and design types and can't
    // share one parameter type. A calculation has to be added to the list below to be covered by
    // the limit and width checks.
    const auto add = [&](const auto& calculation) {
        std::vector<ParameterPrompt> prompts;
        for (const auto& field : calculation.fields) prompts.push_back(field.prompt.Shown());
        pages.emplace_back(calculation.name, std::move(prompts));
    };
    add(UnunChosenRatioCalculation);
    add(StandardRatiosCalculation);
    add(TransmissionLineCalculation);
    add(ToroidCalculation);
    add(ReactanceToInductanceCalculation);
    add(InductanceToReactanceCalculation);
    return pages;
}

TEST(Prompts, EveryDefaultFitsItsFieldAndLimits) {
    for (const auto& [name, prompts] : PagePrompts())
        for (const auto& p : prompts) {
            EXPECT_LE(p.minimum, p.defaultValue) << name << Utf8(p.label);
            EXPECT_LE(p.defaultValue, p.maximum) << name << Utf8(p.label);
            // The default is measured in its shortest plain form, without padding or exponent,
            // since it has to fit the entry field.
            EXPECT_LE(ShortestPlainText(p.defaultValue).size(), static_cast<std::size_t>(p.width)) << name;
            // The limits fit written out, as a user types them.
            EXPECT_LE(ShortestPlainText(p.minimum).size(), static_cast<std::size_t>(p.width)) << name << Utf8(p.label);
            EXPECT_LE(ShortestPlainText(p.maximum).size(), static_cast<std::size_t>(p.width)) << name << Utf8(p.label);
            EXPECT_LE(p.caption.size(), 80u);
            EXPECT_LE(p.label.size(), 80u);
        }
}

// Pins details that look like duplicates but are not, such as "n^2" against "N^2". Fields are
// addressed by position: AL is number 3 where an output resistance is asked for and number 2 for
// the standard ratios, which ask for none. Inserting a field shifts these indexes.
TEST(Prompts, PagesDifferWhereTheyShould) {
    EXPECT_EQ(Utf8(UnunChosenRatioCalculation.fields[3].prompt.Shown().label), " Eingabe AL-Wert in nH/n^2 ");
    EXPECT_EQ(Utf8(StandardRatiosCalculation.fields[2].prompt.Shown().label), " Eingabe AL-Wert in nH/N^2 ");
    EXPECT_EQ(Utf8(TransmissionLineCalculation.fields[3].prompt.Shown().caption), " AL-Wert des Ringkerns");
    EXPECT_EQ(Utf8(ToroidCalculation.fields[0].prompt.Shown().caption), " AL-Wert des Ringkerns (Amidon Tabelle) ");
    const ParameterPrompt lineOutput = TransmissionLineCalculation.fields[1].prompt.Shown();
    // Three places are enough because the highest output of this page is 800; the chosen-ratio
    // page goes up to 5000.
    EXPECT_EQ(lineOutput.width, 3);
    EXPECT_EQ(lineOutput.minimum, 450);
    EXPECT_EQ(lineOutput.maximum, 800);
    EXPECT_EQ(UnunChosenRatioCalculation.fields[1].prompt.minimum, 100);
    EXPECT_EQ(UnunChosenRatioCalculation.fields[1].prompt.maximum, 5000);
    EXPECT_EQ(Utf8(ToroidCalculation.fields[1].prompt.Shown().caption), " Gewünschte Induktivität ");
}

// Each prompt fills the member of the input record its option names: the
// values given by name reach the design under the right names.
TEST(Calculations, FieldsFillTheMembersTheirOptionsName) {
    // The values differ from each other, so two swapped members would show. Following the record
    // into the design also catches a mix-up between input and design.
    const ToroidInput toroid = ToroidCalculation.InputFrom({{"al", 1250}, {"l", 3.3}});
    EXPECT_EQ(toroid.alNanohenry, 1250);
    EXPECT_EQ(toroid.inductanceMicrohenry, 3.3);
    const ToroidDesign design = ToroidCalculation.design(toroid);
    EXPECT_EQ(design.al, 1250);
    EXPECT_EQ(design.inductance, 3.3);

    const TransmissionLineInput input =
        TransmissionLineCalculation.InputFrom({{"rin", 40}, {"rout", 500}, {"fmin", 3.5}, {"al", 800}});
    EXPECT_EQ(input.inputOhm, 40);
    EXPECT_EQ(input.outputOhm, 500);
    EXPECT_EQ(input.lowestFrequencyMegahertz, 3.5);
    EXPECT_EQ(input.alNanohenry, 800);
}

}  // namespace
