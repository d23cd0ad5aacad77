// Test kind: unit
// The core check's column model as the text and the screen lay it out:
// marks and missing figures with their legends, figures rounded into their
// columns, and the screen's code page.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "report/check_report.hpp"
#include "report/forms.hpp"

namespace orben {
namespace {

// A row with ordinary figures; the cases change what they are about.
CheckRow Row(double margin, std::optional<double> lossDb, Verdict verdict = Verdict::Ok) {
    CheckResult r{};
    r.frequency = 7;
    r.muReal = 399.3;
    r.muImag = 396.5;
    r.impedance = 610.1;
    r.margin = margin;
    r.flux = 41.6;
    r.fluxLimit = 57;
    r.coreLoss = 17.32;
    r.lossDb = lossDb;
    r.rise = 64.9;
    r.verdict = verdict;
    return {"40 m", r};
}

const CheckSetup& ACheck() {
    static const CheckSetup setup{FindCore("FT240-43x2"), 3, {}};
    return setup;
}

// The text's lines that explain a sign: those after the table that start with one.
std::vector<std::string> TextLegend(const std::vector<CheckRow>& rows) {
    std::vector<std::string> legend;
    for (const std::string& line : CheckText("Kernprüfung", ACheck(), rows))
        if (line.starts_with("* ") || line.starts_with("-- ") || line.starts_with("trägt nicht ")) legend.push_back(line);
    return legend;
}

TEST(CheckLegend, ExplainsWhatTheRowsMarkOrMissInEachForm) {
    const std::string lowText = "* |Z| unter 4 · R: zu wenig Windungen für diese Frequenz";
    const std::string lowScreen = "* |Z| unter 4 R";
    const std::string notCarried = "-- mehr Kernverlust als Leistung: trägt sie nicht";
    struct Case {
        const char* what;
        std::vector<CheckRow> rows;
        std::vector<std::string> text;
        std::string screen;  // UTF-8
    };
    const Case cases[] = {
        {"nothing to explain", {Row(5.2, 0.16), Row(4, 0.2)}, {}, ""},
        {"a margin under the rule", {Row(5.2, 0.16), Row(3.99, 0.2)}, {lowText}, lowScreen},
        {"a winding that cannot carry", {Row(5.2, std::nullopt)}, {}, notCarried},
        {"both, in the order of the columns", {Row(0.5, 0.3), Row(4.5, std::nullopt)}, {lowText},
         lowScreen + "; " + notCarried},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TextLegend(c.rows), c.text);
        EXPECT_EQ(cp437::ToUtf8(CheckScreenLines(ACheck(), c.rows).legend), c.screen);
    }
}

TEST(CheckCells, MarksAndMissingFiguresInEachForm) {
    struct Case {
        const char* key;
        CheckRow row;
        std::string text;
        std::string screen;  // as the cell stands in its screen column
    };
    const Case cases[] = {
        {"margin", Row(5.2071, 0.16), "5.21 ", "  5.21 "},
        {"margin", Row(3.996, 0.16), "4.00*", "  4.00*"},
        {"margin", Row(0.004, 0.16), "0.00*", "  0.00*"},
        {"lossDb", Row(5.2, 0.1649), "0.16", "  0.16"},
        {"lossDb", Row(5.2, std::nullopt), "trägt nicht", "    --"},
        {"verdict", Row(5.2, 0.1, Verdict::Hot), "heiß", " heiß "},
        {"band", Row(5.2, 0.1), "40 m", "40 m  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (" " + c.text));
        EXPECT_EQ(CheckCellText(CheckColumnFor(c.key), c.row), c.text);
        // The screen line holds the cell where the column stands.
        std::size_t at = 0;
        for (const CheckColumn& column : CheckColumns()) {
            if (column.key == c.key) break;
            at += column.screen.width;
        }
        const CheckScreen screen = CheckScreenLines(ACheck(), {c.row});
        std::string line;
        for (const ScreenSegment& segment : screen.rows.at(0).segments) line += segment.text;
        EXPECT_EQ(cp437::ToUtf8(line.substr(at, CheckColumnFor(c.key).screen.width)), c.screen);
    }
}

// However large or small a figure, it is rounded into its column: every
// row is as wide as the columns, each column ends where its heading does,
// and only the verdict takes the verdict's colour.
TEST(CheckScreen, FiguresStayInTheirColumns) {
    const auto extreme = [](double scale) {
        CheckRow row = Row(144.6 * scale, std::nullopt, Verdict::Hot);
        CheckResult& r = row.result;
        r.muReal = -8.22996 * scale;
        r.muImag = 10.9 * scale;
        r.impedance = 1.4e7 * scale;
        r.flux = 54652 * scale;
        r.fluxLimit = 121.6 * scale;
        r.coreLoss = 6713.57 * scale;
        r.rise = 223638 * scale;
        return row;
    };
    const std::vector<CheckRow> rows = {Row(5.2, 0.16), extreme(1), extreme(1e6), extreme(-1e6), extreme(1e-9)};
    const CheckScreen screen = CheckScreenLines(ACheck(), rows);
    std::size_t width = 0;
    for (const CheckColumn& column : CheckColumns()) width += column.screen.width;
    ASSERT_EQ(width, 76u) << "the columns fill the page between its frame's edges";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& segments = screen.rows[i].segments;
        ASSERT_EQ(segments.size(), 2u);
        EXPECT_FALSE(segments[0].inVerdictColour);
        EXPECT_TRUE(segments[1].inVerdictColour);
        EXPECT_EQ(segments[0].text.size() + segments[1].text.size(), width) << segments[0].text;
        // Right-aligned columns end where their headings do, a mark's
        // place aside.
        std::size_t end = 0;
        for (const CheckColumn& column : CheckColumns()) {
            end += column.screen.width;
            if (column.screen.width == 0 || column.align != Align::Right) continue;
            EXPECT_NE(segments[0].text[end - 1 - column.mark.screen.size()], ' ') << column.key;
            EXPECT_NE(screen.heading[end - 1], ' ') << column.key;
        }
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
        {"× ′ Δ", "? ? ?"},          // not in the code page
        {"a\xC3", "a?"},             // a character cut off
        {"\xFF\xFE", "??"},          // not UTF-8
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
