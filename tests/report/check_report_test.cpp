// Test kind: unit
// The core check's column model as the text and the screen lay it out:
// figures in their ranges, the weakest core's figure where it decides,
// marks and missing figures with their legends, every line inside the
// page's frame, and the screen's code page.
#include "report/check_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "calc/catalogue.hpp"
#include "report/core_report.hpp"
#include "report/forms.hpp"

namespace orben {
namespace {

struct Winding {
    const char* core;
    int turns;
    double resistance;
    double power;
    double duty = 1;
};

CheckReport Check(const Winding& w, std::vector<BandFrequency> places = {kBandEdges.begin(), kBandEdges.end()}) {
    CheckSetup setup;
    setup.input.core = FindToroid(w.core);
    setup.input.turns = w.turns;
    setup.input.resistance = w.resistance;
    setup.input.power = w.power;
    setup.input.duty = w.duty;
    setup.duty = {w.duty == 1 ? std::optional<TransmitMode>(TransmitMode::Key) : std::nullopt, w.duty};
    setup.places = std::move(places);
    Result<CheckReport> report = RunCheck(setup);
    if (!report) throw std::runtime_error(report.failure().message);
    return std::move(report).value();
}

// Whether a line shows a figure as NaN or infinity.
bool ShowsNoNumber(const std::string& line) {
    std::istringstream words(line);
    for (std::string word; words >> word;)
        if (word == "nan" || word == "-nan" || word == "inf" || word == "-inf") return true;
    return false;
}

// The text's cells of a row, in the order of the text's columns.
std::vector<std::string> TextCells(const CheckReport& report, std::size_t row) {
    std::vector<std::string> cells;
    const CheckRow r = RowsOf(report).at(row);
    for (const CheckColumn& column : CheckColumns())
        if (!column.heading.empty() && column.key != "riseAfter") cells.push_back(CheckCellText(column, r, Form::Text));
    return cells;
}

// The worked example's row at 160 m, 750 W key-down, as the text prints it.
TEST(CheckCells, TheWorkedExampleAsPrinted) {
    const CheckReport report = Check({"FT240-43x2", 3, 50, 750});
    EXPECT_EQ(TextCells(report, 0),
              (std::vector<std::string>{"160 m", "1.81", "911", "180", "262", "5.2 ", "1.21", "254+", "122", "28",
                                        "0.16", "96/116", "13", "heiß: Curie, Wärme"}));
    // 100 W SSB: cool, and the weakest core decides nothing.
    const CheckReport ssb = Check({"FT240-43x2", 3, 50, 100, 0.2});
    EXPECT_EQ(TextCells(ssb, 0),
              (std::vector<std::string>{"160 m", "1.81", "911", "180", "262", "5.2 ", "1.21", "93 ", "122", "3.7",
                                        "0.16", "5", "23", "gut"}));
    // Iron powder and the match: the worked example (b).
    const CheckReport iron = Check({"T200-2", 10, 50, 100}, {{"f", 1.81}});
    EXPECT_EQ(TextCells(iron, 0),
              (std::vector<std::string>{"f", "1.81", "10", "0.033", "14", "0.28*", "14.6", "69 ", "122", "1.2",
                                        "0.05", "12", "14", "schlecht: Anpassung"}));
}

TEST(CheckCells, MarksMissingFiguresAndTheWeakestCoreInEachForm) {
    struct Case {
        const char* what;
        Winding winding;
        double frequency;
        const char* key;
        const char* text;
        const char* screen;
    };
    const Case cases[] = {
        {"a margin below 4", {"FT240-61", 3, 50, 100}, 1.81, "margin", "0.35*", "0.35*"},
        {"more loss than power", {"FT37-43", 1, 1000, 100}, 200, "lossDb", "trägt nicht", "--"},
        {"the loss bounded by the power", {"FT37-43", 1, 1000, 100}, 200, "coreLoss", "> 100", "> 100"},
        {"ΔT beyond its range", {"FT140-43", 2, 50, 1500}, 3.5, "rise", "> 999", "> 999"},
        {"the weakest core decides the match", {"FT240-43", 1, 50, 100, 0.01}, 28, "swr", "1.88/2.11", "1.88/2.11"},
        {"the weakest core decides the heat", {"FT240-43x2", 3, 50, 300}, 14, "rise", "57/68", "57/68"},
        {"the words on the screen", {"FT240-43x2", 3, 50, 750}, 1.81, "verdict", "heiß: Curie, Wärme",
         "heiß: Curie, Wärme"},
        {"reasons at and below the level", {"FT240-43", 2, 50, 300}, 1.81, "verdict", "heiß: Curie, Wärme, Anpassung",
         "heiß: Curie,Wärme+1"},
        {"more reasons than room", {"FT37-43", 1, 1000, 100}, 200, "verdict",
         "heiß: trägt nicht, Curie, Wärme, Anpassung", "heiß: trägt n.+3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckReport report = Check(c.winding, {{"f", c.frequency}});
        const CheckRow row = RowsOf(report).at(0);
        const CheckColumn& column = CheckColumnFor(c.key);
        EXPECT_EQ(CheckCellText(column, row, Form::Text), c.text);
        std::string screen = CheckCellText(column, row, Form::Screen);
        EXPECT_EQ(screen.substr(0, screen.find_last_not_of(' ') + 1), c.screen);
    }
}

// The legend explains what the rows mark, miss or show of the weakest core,
// in the order of the columns, each sign once.
TEST(CheckLegend, ExplainsWhatTheRowsShowInEachForm) {
    struct Case {
        const char* what;
        Winding winding;
        std::vector<std::string> screen;  // UTF-8
    };
    const Case cases[] = {
        {"nothing to explain", {"FT240-43x2", 3, 50, 100, 0.2}, {}},
        {"a low margin", {"T200-2", 10, 50, 100}, {"* |Z| unter 4 R"}},
        {"above the guideline, the weakest core", {"FT240-43x2", 3, 50, 300},
         {"+ B über dem Richtwert", "a/b: b beim schwächsten Kern"}},
        {"no carrying", {"FT37-43", 1, 1000, 100},
         {"* |Z| unter 4 R", "+ B über dem Richtwert", "-- trägt die Leistung nicht"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckScreen screen = CheckScreenLines(Check(c.winding));
        std::vector<std::string> legend;
        for (const std::string& entry : screen.legend) legend.push_back(cp437::ToUtf8(entry));
        EXPECT_EQ(legend, c.screen);
        for (const std::string& entry : screen.legend) EXPECT_LE(entry.size(), 31u) << entry;
    }
    const auto text = CheckText("Kernprüfung", Check({"T200-2", 10, 50, 100}));
    EXPECT_NE(std::find(text.begin(), text.end(), "* |Z| unter 4 · R: zu wenig Windungen für diese Frequenz"),
              text.end());
}

// However large or small a figure, it stays in its column: every row is as
// wide as the page between its frame's edges, each right-aligned column
// ends where its heading does, only the verdict takes the verdict's colour,
// and no line runs past the frame, the longest conditions among them.
TEST(CheckScreen, EveryLineFitsThePage) {
    const Winding cases[] = {
        {"FT240-43x2", 3, 50, 300},       // an ordinary check
        {"FT240-43", 1000, 100000, 100000},  // the longest conditions
        {"FT23-61", 1, 1, 0.1},           // tiny
        {"FT37-43", 1, 100000, 100000},   // beyond every range
        {"T400A-2", 1000, 1, 100000},
        {"FT400-31x2", 1, 100000, 100000, 0.01},
    };
    std::size_t width = 0;
    for (const CheckColumn& column : CheckColumns()) width += column.screen.width;
    ASSERT_EQ(width, 76u) << "the columns fill the page between its frame's edges";
    for (const Winding& w : cases) {
        SCOPED_TRACE(std::string(w.core) + " " + std::to_string(w.turns));
        const CheckScreen screen = CheckScreenLines(Check(w));
        for (const std::string& line : {screen.coreLine, screen.conditionsLine, screen.resonanceLine, screen.wireLine,
                                        screen.heading}) {
            EXPECT_LE(line.size(), 76u) << cp437::ToUtf8(line);
            EXPECT_FALSE(ShowsNoNumber(line)) << cp437::ToUtf8(line);
        }
        for (const CheckScreenRow& row : screen.rows) {
            ASSERT_EQ(row.segments.size(), 2u);
            EXPECT_FALSE(row.segments[0].inVerdictColour);
            EXPECT_TRUE(row.segments[1].inVerdictColour);
            const std::string line = row.segments[0].text + row.segments[1].text;
            EXPECT_EQ(line.size(), width) << cp437::ToUtf8(line);
            EXPECT_FALSE(ShowsNoNumber(line)) << cp437::ToUtf8(line);
            std::size_t end = 0;
            for (const CheckColumn& column : CheckColumns()) {
                end += column.screen.width;
                if (column.screen.width == 0 || column.align != Align::Right) continue;
                const std::size_t markWidth = column.mark.screen.size();
                EXPECT_NE(line[end - 1 - markWidth], ' ') << column.key << ": " << cp437::ToUtf8(line);
                EXPECT_NE(screen.heading[end - 1], ' ') << column.key;
                // A blank keeps each column apart from the one before.
                const std::size_t start = end - column.screen.width;
                EXPECT_TRUE(line[start] == ' ' || line[start - 1] == ' ') << column.key << ": " << cp437::ToUtf8(line);
            }
        }
    }
    // The conditions that ran past the frame are whole now.
    const CheckScreen longest = CheckScreenLines(Check({"FT240-43", 1000, 100000, 100000}));
    EXPECT_EQ(cp437::ToUtf8(longest.conditionsLine),
              "1000 Windungen an 100000 Ω, 100000 W, Dauerträger (100 %), Umgebung 25 °C");
}

// The core's lines of every core, with every revision of its material: on
// the screen within the frame, in the list within the list box.
TEST(CheckScreen, EveryCoresLinesFit) {
    for (const ToroidCore& core : ToroidCores()) {
        SCOPED_TRACE(std::string(core.name));
        for (const MaterialRevision* revision : RevisionsOf(core.material)) {
            const std::string line = CoreIdentity(core, *revision, Form::Screen) + ", " + AlText(core, Form::Screen);
            EXPECT_LE(line.size(), 76u) << cp437::ToUtf8(line);
        }
        EXPECT_LE(CoreSize(core, Form::Screen).size(), 76u);
        EXPECT_LE(MaterialLine(core, *core.revision, Form::Screen).size(), 76u);
        EXPECT_LE(CoreListEntry(core).size(), 74u) << cp437::ToUtf8(CoreListEntry(core));
    }
}

TEST(ScreenBytes, TheCodePageOfTheScreen) {
    struct Case {
        const char* utf8;
        std::string cp437;
    };
    const Case cases[] = {
        {"Band f", "Band f"},
        {"µ' Ω ä ß ²", "\xE6' \xEA \x84 \xE1 \xFD"},
        {"× ′ Δ", "? ? ?"},  // not in the code page
        {"a\xC3", "a?"},     // a character cut off
        {"\xFF\xFE", "??"},  // not UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(ScreenBytes(c.utf8), c.cp437) << c.utf8;
}

TEST(Figures, InTheTextInFullOnTheScreenRounded) {
    struct Case {
        double value;
        const char* text;
        const char* screen;
    };
    const Case cases[] = {
        {35.55, "35.55", "35.55"}, {25.4, "25.4", "25.4"}, {2150, "2150", "2150"},
        {0.125, "0.125", "0.13"},  {0.001, "0.001", "0"},  {99.999, "99.999", "100"},
        {1e20, "100000000000000000000", "1e+20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Figure(c.value, Form::Text), c.text) << c.value;
        EXPECT_EQ(Figure(c.value, Form::Screen), c.screen) << c.value;
    }
    struct FitCase {
        double value;
        int decimals;
        std::size_t width;
        const char* fitted;
    };
    const FitCase fits[] = {
        {911.443, 1, 6, "911.4"}, {54652.04, 1, 7, "54652.0"}, {150908.3, 1, 6, "150908"},
        {1.4e7, 1, 7, "1.4E7"},   {-8.22996, 1, 6, "-8.2"},     {0.004, 2, 5, "0.00"},
    };
    for (const FitCase& f : fits) EXPECT_EQ(Fitted(f.value, f.decimals, f.width), f.fitted) << f.value;
}

}  // namespace
}  // namespace orben
