// Test kind: unit
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/designs.hpp"
#include "report/calculations.hpp"
#include "report/classic_pages.hpp"
#include "base/cp437.hpp"

namespace {

using namespace orben;

std::string Utf8(std::string_view cp437Text) { return cp437::ToUtf8(cp437Text); }

struct Line {
    int row;
    std::string text;  // UTF-8
    bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Line& line) { return out << line.row << " \"" << line.text << '"'; }

std::vector<Line> Lines(const ResultPage& page) {
    std::vector<Line> lines;
    for (const auto& line : page.lines) lines.push_back({line.row, Utf8(line.text)});
    return lines;
}

// Of the page's lines, those on the rows the expected lines name.
std::vector<Line> LinesOnRowsOf(const ResultPage& page, const std::vector<Line>& expected) {
    std::vector<Line> found;
    for (const Line& want : expected)
        for (const auto& line : page.lines)
            if (line.row == want.row) found.push_back({line.row, Utf8(line.text)});
    return found;
}

TEST(UnunChosenRatio, DefaultsGiveTheFullPage) {
    const auto design = DesignUnunChosenRatio({.inputOhm = 50, .outputOhm = 450, .lowestFrequencyMegahertz = 1.81, .alNanohenry = 2150});
    const ResultPage page = UnunChosenRatioPage(design);
    EXPECT_EQ(Utf8(page.heading), " UNUN Berechnungen für die Anpassung 1:9  ab 1.81 MHz");
    EXPECT_EQ(page.frame.left, 12);
    EXPECT_EQ(page.frame.top, 7);
    EXPECT_EQ(page.frame.right, 68);
    EXPECT_EQ(page.frame.bottom, 18);
    const std::vector<Line> expected = {
        {2, "Reaktanz der Koppelspule.......: 200 JOhm"},
        {3, "Reaktanz der Hauptspule........: 1800 JOhm"},
        {4, "Induktivität Koppelspule.......: 17.6  micro Henry"},
        {5, "Induktivität Hauptspule........: 158.3 micro Henry"},
        {6, "Windungsanzahl Koppelspule.....: 3 "},
        {7, "Windungsanzahl Hauptspule......:  9 "},
        {8, "HF-Uss im Eingang bei 750 Watt.: 274  Volt"},
        {9, "HF-Uss im Ausgang bei 750 Watt.: 822  Volt"},
        {10, "HF-Strom Eingang bei 750 Watt..: 5.48  Ampere"},
        {11, "HF-Strom Ausgang bei 750 Watt..: 1.83  Ampere"},
    };
    EXPECT_EQ(Lines(page), expected);
    EXPECT_EQ(design.ratio, 9);
    EXPECT_NEAR(design.lk, 17.58618155711551, 1e-12);
    EXPECT_NEAR(design.lh, 158.27563401403958, 1e-12);
}

// A formatted number takes width + decimals + 1 characters at least, so a
// short one is followed by blanks: "1:9  ab", "17.6  micro Henry".
TEST(UnunChosenRatio, RatioIsTruncatedWhileTheWindingsUseBothResistances) {
    struct Case {
        UnunChosenRatioInput input;
        const char* heading;
        double ratio, xk, xh;
        std::vector<Line> lines;  // those the case is about
    };
    const Case cases[] = {
        // 7.5 truncated; the windings still use 60 Ohm.
        {{60, 450, 1.81, 2150},
         " UNUN Berechnungen für die Anpassung 1:7  ab 1.81 MHz",
         7,
         240,
         1800,
         {{2, "Reaktanz der Koppelspule.......: 240 JOhm"},
          {4, "Induktivität Koppelspule.......: 21.1  micro Henry"},
          {8, "HF-Uss im Eingang bei 750 Watt.: 300  Volt"},
          {10, "HF-Strom Eingang bei 750 Watt..: 5.00  Ampere"}}},
        // An output below the input: ratio 0, the windings as usual.
        {{500, 450, 1.81, 2150},
         " UNUN Berechnungen für die Anpassung 1:0  ab 1.81 MHz",
         0,
         2000,
         1800,
         {{2, "Reaktanz der Koppelspule.......: 2000 JOhm"}, {3, "Reaktanz der Hauptspule........: 1800 JOhm"}}},
        {{1, 5000, 1.81, 2150}, " UNUN Berechnungen für die Anpassung 1:5000 ab 1.81 MHz", 5000, 4, 20000, {}},
        {{50, 3200, 3.5, 1000},
         " UNUN Berechnungen für die Anpassung 1:64 ab 3.50 MHz",
         64,
         200,
         12800,
         {{3, "Reaktanz der Hauptspule........: 12800 JOhm"},
          {5, "Induktivität Hauptspule........: 582.1 micro Henry"},
          {6, "Windungsanzahl Koppelspule.....: 3 "},
          {7, "Windungsanzahl Hauptspule......: 24 "},
          {9, "HF-Uss im Ausgang bei 750 Watt.: 2191 Volt"},
          {11, "HF-Strom Ausgang bei 750 Watt..: 0.68  Ampere"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const auto design = DesignUnunChosenRatio(c.input);
        const ResultPage page = UnunChosenRatioPage(design);
        EXPECT_EQ(Utf8(page.heading), c.heading);
        EXPECT_EQ(LinesOnRowsOf(page, c.lines), c.lines);
        EXPECT_EQ(design.ratio, c.ratio);
        EXPECT_EQ(design.xk, c.xk);
        EXPECT_EQ(design.xh, c.xh);
    }
}

TEST(StandardRatios, TurnPairsForEachOutputResistance) {
    struct Case {
        StandardRatiosInput input;
        const char* fmin;      // as the heading shows it
        const char* pairs[4];  // coupling and main turns, one pair per ratio
    };
    const Case cases[] = {
        // Each count of width 2 takes three characters, so a blank stands before the slash.
        {{50, 1.81, 2150}, "1.81", {" 3 / 7 ", " 3 / 9 ", " 3 /10 ", " 3 /11 "}},
        // The coupling winding follows the input; the headings do not.
        {{75, 1.81, 2150}, "1.81", {" 4 / 7 ", " 4 / 9 ", " 4 /10 ", " 4 /11 "}},
        {{50, 3.5, 2150}, "3.50", {" 2 / 5 ", " 2 / 6 ", " 2 / 7 ", " 2 / 8 "}},
        {{50, 1.81, 100}, "1.81", {"13 /32 ", "13 /40 ", "13 /46 ", "13 /53 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pairs[0]);
        const auto design = DesignStandardRatios(c.input);
        const ResultPage page = StandardRatiosPage(design);
        EXPECT_EQ(Utf8(page.heading), std::string(" UNUN Berechnung für die Anpassung 1:6 bis 1:16 ab ") + c.fmin + " MHz");
        const std::string turns = "Windungen für Koppel/Hauptspule: ";
        const std::vector<Line> expected = {
            {2, "Daten für die Anpassung an 300 Ohm (1:6)"},
            {3, turns + c.pairs[0]},
            {5, "Daten für die Anpassung auf 450 Ohm (1:9)"},
            {6, turns + c.pairs[1]},
            {8, "Daten für die Anpassung an 600 Ohm (1:12)"},
            {9, turns + c.pairs[2]},
            {11, "Daten für die Anpassung an 800 Ohm (1:16)"},
            {12, turns + c.pairs[3]},
        };
        EXPECT_EQ(Lines(page), expected);
        EXPECT_EQ(page.frame.top, 5);
        EXPECT_EQ(page.frame.bottom, 19);
        // The working values are those of the last row.
        EXPECT_EQ(design.r2, 800);
        EXPECT_EQ(design.xh, 3200);
    }
}

TEST(TransmissionLine, DefaultsGiveTheFullPage) {
    const ResultPage page = TransmissionLinePage(DesignTransmissionLine({50, 450, 1.81, 2150}));
    EXPECT_EQ(Utf8(page.heading), " Leitungsübertrager UNUN für  die Anpassung 1:9  ab 1.8 MHz");
    EXPECT_EQ(page.frame.top, 6);
    EXPECT_EQ(page.frame.bottom, 17);
    const std::vector<Line> expected = {
        {2, "Reaktanz der ersten Spule......: 200 JOhm"},
        {3, "Induktivität 1.Spule...........: 17.6  micro Henry"},
        {4, "Gesamt Induktivität............: 158.3 micro Henry"},
        {5, "Gesamt Reaktanz................: 1800 JOhm"},
        {6, "3fach-Windungen auf dem Kern...:   3 "},
        {7, "HF-Uss Eingang bei 750 Watt....: 274   Volt"},
        {8, "HF-Uss Ausgang bei 750 Watt....:  822  Volt"},
        {9, "HF-Strom Eingang bei 750 Watt..: 5.48  Ampere"},
        {10, "HF-Strom Ausgang bei 750 Watt..: 1.83  Ampere"},
    };
    EXPECT_EQ(Lines(page), expected);
}

TEST(TransmissionLine, ArrangementAndTapFollowTheRatio) {
    const std::string tap = "Anzapfung bei der vierten Spule erforderlich";
    struct Case {
        TransmissionLineInput input;
        double ratio;
        std::string_view multiplicity;
        bool tap;
        const char* heading;
        std::vector<Line> lines;  // those the case is about
    };
    const Case cases[] = {
        {{50, 600, 1.81, 2150},
         12,
         "4fach",
         true,
         " Leitungsübertrager UNUN für  die Anpassung 1:12 ab 1.8 MHz",
         {{4, "Gesamt Induktivität............: 211.0 micro Henry"},
          {5, "Gesamt Reaktanz................: 2400 JOhm"},
          {6, "4fach-Windungen auf dem Kern...:   3 "},
          {8, "HF-Uss Ausgang bei 750 Watt....:  949  Volt"},
          {10, "HF-Strom Ausgang bei 750 Watt..: 1.58  Ampere"},
          {11, tap}}},
        {{50, 800, 1.81, 2150},
         16,
         "4fach",
         false,
         " Leitungsübertrager UNUN für  die Anpassung 1:16 ab 1.8 MHz",
         {{4, "Gesamt Induktivität............: 281.4 micro Henry"},
          {5, "Gesamt Reaktanz................: 3200 JOhm"},
          {6, "4fach-Windungen auf dem Kern...:   3 "},
          {8, "HF-Uss Ausgang bei 750 Watt....: 1095  Volt"}}},
        // 4.5 truncated.
        {{100, 450, 1.81, 2150},
         4,
         "2fach",
         false,
         " Leitungsübertrager UNUN für  die Anpassung 1:4  ab 1.8 MHz",
         {{2, "Reaktanz der ersten Spule......: 400 JOhm"},
          {3, "Induktivität 1.Spule...........: 35.2  micro Henry"},
          {4, "Gesamt Induktivität............: 140.7 micro Henry"},
          {5, "Gesamt Reaktanz................: 1600 JOhm"},
          {6, "2fach-Windungen auf dem Kern...:   4 "},
          {7, "HF-Uss Eingang bei 750 Watt....: 387   Volt"},
          {9, "HF-Strom Eingang bei 750 Watt..: 3.87  Ampere"}}},
        {{90, 450, 1.81, 2150},
         5,
         "3fach",
         false,
         " Leitungsübertrager UNUN für  die Anpassung 1:5  ab 1.8 MHz",
         {{4, "Gesamt Induktivität............: 158.3 micro Henry"},
          {5, "Gesamt Reaktanz................: 1800 JOhm"},
          {6, "3fach-Windungen auf dem Kern...:   4 "}}},
        // An input above the output: no ratio, no totals.
        {{1000, 450, 1.81, 2150},
         0,
         "2fach",
         false,
         " Leitungsübertrager UNUN für  die Anpassung 1:0  ab 1.8 MHz",
         {{2, "Reaktanz der ersten Spule......: 4000 JOhm"},
          {4, "Gesamt Induktivität............: 0.0   micro Henry"},
          {5, "Gesamt Reaktanz................:   0  JOhm"},
          {6, "2fach-Windungen auf dem Kern...:  13 "}}},
        // One decimal of the frequency in this heading.
        {{50, 450, 3.5, 2150},
         9,
         "3fach",
         false,
         " Leitungsübertrager UNUN für  die Anpassung 1:9  ab 3.5 MHz",
         {{3, "Induktivität 1.Spule...........: 9.1   micro Henry"},
          {4, "Gesamt Induktivität............: 81.9  micro Henry"},
          {6, "3fach-Windungen auf dem Kern...:   2 "}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const auto design = DesignTransmissionLine(c.input);
        EXPECT_EQ(design.ratio, c.ratio);
        EXPECT_EQ(FoldText(design.fold), c.multiplicity);
        const ResultPage page = TransmissionLinePage(design);
        EXPECT_EQ(Utf8(page.heading), c.heading);
        EXPECT_EQ(LinesOnRowsOf(page, c.lines), c.lines);
        // The tap line is written right after row 6, and printed in row order, last.
        std::vector<int> rows;
        for (const auto& line : page.lines) rows.push_back(line.row);
        const std::vector<int> expectedRows =
            c.tap ? std::vector<int>{2, 3, 4, 5, 6, 11, 7, 8, 9, 10} : std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10};
        ASSERT_EQ(rows, expectedRows);
        const std::vector<std::string> text = TransmissionLineCalculation.text(design);
        ASSERT_EQ(text.size(), page.lines.size() + 1);
        EXPECT_EQ(text.front(), page.heading);
        if (c.tap) {
            EXPECT_EQ(page.lines[5].text, tap);
            EXPECT_EQ(text.back(), tap);
        }
    }
}

TEST(Toroid, ResultBoxTexts) {
    struct Case {
        double al, inductance;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {2150, 15, " Windungszahl bei AL= 2150 und L= 15.000 uH ", " Die Windungszahl beträgt 3"},
        {1250, 15, " Windungszahl bei AL= 1250 und L= 15.000 uH ", " Die Windungszahl beträgt 3"},
        {1000, 6.25, " Windungszahl bei AL= 1000 und L= 6.250 uH ", " Die Windungszahl beträgt 2"},
        {1000, 12.25, " Windungszahl bei AL= 1000 und L= 12.250 uH ", " Die Windungszahl beträgt 4"},
        {1, 1e6, " Windungszahl bei AL= 1 und L= 1000000.000 uH ", " Die Windungszahl beträgt 31623"},
        {2150, 0.001, " Windungszahl bei AL= 2150 und L= 0.001 uH ", " Die Windungszahl beträgt 0"},
        {25000, 250, " Windungszahl bei AL= 25000 und L= 250.000 uH ", " Die Windungszahl beträgt 3"},
    };
    for (const auto& c : cases) {
        const ResultBox box = ToroidResultBox(DesignToroid({.alNanohenry = c.al, .inductanceMicrohenry = c.inductance}));
        EXPECT_EQ(Utf8(box.caption), c.caption);
        EXPECT_EQ(Utf8(box.text), c.text);
    }
}

TEST(Conversions, ResultBoxTexts) {
    struct Case {
        double value, frequency;  // Ohm or uH, MHz
        const char* caption;
        const char* text;
    };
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
    for (const Case& c : toReactance) {
        const ResultBox box = InductanceToReactanceBox(ConvertInductanceToReactance({c.value, c.frequency}));
        EXPECT_EQ(Utf8(box.caption), c.caption);
        EXPECT_EQ(Utf8(box.text), c.text);
    }
}

// One decimal of the value in each heading.
TEST(BandTables, NineBandsAtTheirFixedFrequencies) {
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
        ASSERT_EQ(c.page.lines.size(), 9u);
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(c.page.lines[i].row, static_cast<int>(i) + 2);
            EXPECT_EQ(Utf8(c.page.lines[i].text), bands[i] + c.values[i]);
            EXPECT_EQ(c.page.lines[i].text.substr(0, 33), ClassicBandLabel(i));
        }
    }
}

}  // namespace
