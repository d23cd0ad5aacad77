// Test kind: unit
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/designs.hpp"
#include "report/classic_pages.hpp"
#include "base/cp437.hpp"
#include "base/number_grammar.hpp"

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

// The number that follows a line's 33-character label.
double ValueAfterLabel(const std::string& cp437Line) {
    std::string_view rest = std::string_view(cp437Line).substr(33);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return ParseNumberText(rest.substr(0, rest.find(' ')));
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

TEST(UnunChosenRatio, RatioIsTruncatedWhileTheWindingsUseBothResistances) {
    struct Case {
        double rin, rout;
        const char* heading;
        double ratio, xk, xh;
    };
    const Case cases[] = {
        {60, 450, " UNUN Berechnungen für die Anpassung 1:7  ab 1.81 MHz", 7, 240, 1800},
        {500, 450, " UNUN Berechnungen für die Anpassung 1:0  ab 1.81 MHz", 0, 2000, 1800},
        {1, 5000, " UNUN Berechnungen für die Anpassung 1:5000 ab 1.81 MHz", 5000, 4, 20000},
    };
    for (const auto& c : cases) {
        const auto design = DesignUnunChosenRatio({c.rin, c.rout, 1.81, 2150});
        EXPECT_EQ(Utf8(UnunChosenRatioPage(design).heading), c.heading);
        EXPECT_EQ(design.ratio, c.ratio);
        EXPECT_EQ(design.xk, c.xk);
        EXPECT_EQ(design.xh, c.xh);
    }
}

TEST(StandardRatios, TurnPairsForEachOutputResistance) {
    struct Case {
        double rin;
        double coupling;
    };
    for (const auto& c : {Case{50, 3}, Case{75, 4}}) {
        const auto design = DesignStandardRatios({c.rin, 1.81, 2150});
        const ResultPage page = StandardRatiosPage(design);
        EXPECT_EQ(Utf8(page.heading), " UNUN Berechnung für die Anpassung 1:6 bis 1:16 ab 1.81 MHz");
        const std::string k = c.coupling == 3 ? " 3 " : " 4 ";
        const std::vector<Line> expected = {
            {2, "Daten für die Anpassung an 300 Ohm (1:6)"},
            {3, "Windungen für Koppel/Hauptspule: " + k + "/ 7 "},
            {5, "Daten für die Anpassung auf 450 Ohm (1:9)"},
            {6, "Windungen für Koppel/Hauptspule: " + k + "/ 9 "},
            {8, "Daten für die Anpassung an 600 Ohm (1:12)"},
            {9, "Windungen für Koppel/Hauptspule: " + k + "/10 "},
            {11, "Daten für die Anpassung an 800 Ohm (1:16)"},
            {12, "Windungen für Koppel/Hauptspule: " + k + "/11 "},
        };
        EXPECT_EQ(Lines(page), expected) << c.rin;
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
    struct Case {
        double rin, rout;
        double ratio;
        std::string_view multiplicity;
        bool tap;
        double turns, totalReactance, totalInductance;  // as the page shows them
    };
    const Case cases[] = {
        {50, 600, 12, "4fach", true, 3, 2400, 211.0},
        {50, 800, 16, "4fach", false, 3, 3200, 281.4},
        {100, 450, 4, "2fach", false, 4, 1600, 140.7},
        {90, 450, 5, "3fach", false, 4, 1800, 158.3},
        {1000, 450, 0, "2fach", false, 13, 0, 0},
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
        ASSERT_EQ(rows, expectedRows) << c.rin << ' ' << c.rout;
        if (c.tap) {
            EXPECT_EQ(page.lines[5].text, "Anzapfung bei der vierten Spule erforderlich");
        }
        EXPECT_EQ(page.lines[4].text.substr(0, 33), std::string(c.multiplicity) + "-Windungen auf dem Kern...: ");
        EXPECT_EQ(ValueAfterLabel(page.lines[4].text), c.turns);
        EXPECT_EQ(ValueAfterLabel(page.lines[3].text), c.totalReactance);
        EXPECT_EQ(ValueAfterLabel(page.lines[2].text), c.totalInductance);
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
    };
    for (const auto& c : cases) {
        const ResultBox box = ToroidResultBox(DesignToroid({.alNanohenry = c.al, .inductanceMicrohenry = c.inductance}));
        EXPECT_EQ(Utf8(box.caption), c.caption);
        EXPECT_EQ(Utf8(box.text), c.text);
    }
}

TEST(Conversions, ResultBoxTexts) {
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
        ASSERT_EQ(c.page.lines.size(), 9u);
        EXPECT_EQ(Utf8(c.page.lines[0].text), c.firstLine);
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(c.page.lines[i].row, static_cast<int>(i) + 2);
            EXPECT_EQ(c.page.lines[i].text.substr(0, 33), ClassicBandLabel(i));
            EXPECT_EQ(ValueAfterLabel(c.page.lines[i].text), c.values[i]) << c.heading << ' ' << i;
        }
    }
}

}  // namespace
