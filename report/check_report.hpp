// The core check as every output shows it. One column model, a list of
// the table's columns, is what the text table, the JSON rows, the screen
// page and the picture draw from: a new column is one entry there. The
// lines around the table (the title, the conditions, the legend, the wire)
// are each written once here, in the wording of each form.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/core_check.hpp"
#include "report/forms.hpp"
#include "report/text_table.hpp"

namespace orben {

// What was checked: a winding on a core, under conditions, and the wire
// the winding is wound with.
struct CheckSetup {
    const Core* core;
    int turns;
    CheckConditions conditions;
    double wireDiameter = kDefaultWireDiameter;  // mm
    int fold = 1;                                // wires laid side by side
};

// "gut", "warm", "heiß" (UTF-8): the German words.
std::string_view VerdictText(Verdict verdict);
// "ok", "warm", "hot": the JSON names.
std::string_view VerdictName(Verdict verdict);

// ---------------------------------------------------------------- the column model

// What one cell of the table holds: a figure, a word, or neither (the
// figure is missing, as the insertion loss of a winding that cannot carry
// the power).
struct CheckCell {
    std::optional<double> figure;
    std::string_view word;      // UTF-8
    std::string_view jsonWord;  // the word in JSON, where it differs
    bool marked = false;        // the figure falls short of a rule
};

// A sign in the table in each form, and what the legend line says of it
// (empty: the legend leaves it out).
struct CellSign {
    std::string text;
    std::string screen;
    std::string textLegend;
    std::string screenLegend;
};

// Where a column stands on the screen; width 0: not on the screen.
struct ScreenColumn {
    std::string heading;  // UTF-8, where it differs from the text's
    std::size_t width = 0;
    bool inVerdictColour = false;  // drawn in the colour of the row's verdict
};

inline constexpr int kShortestDecimals = -1;  // the shortest digits that read back

struct CheckColumn {
    std::string_view key;  // the member of a JSON row
    std::string heading;   // the text table's, UTF-8; empty: JSON only
    std::string unit;      // after the heading in the text
    int decimals;          // or kShortestDecimals
    Align align;
    CheckCell (*cell)(const CheckRow& row);
    ScreenColumn screen;
    CellSign mark;     // after a marked figure; empty: the column marks nothing
    CellSign missing;  // in place of a missing figure
};

// Every column, in the order of the JSON row; the text and the screen show
// theirs in the same order.
std::span<const CheckColumn> CheckColumns();
// The column of that JSON member (it must be one).
const CheckColumn& CheckColumnFor(std::string_view key);
// The cell as the text table writes it (UTF-8).
std::string CheckCellText(const CheckColumn& column, const CheckRow& row);

// ---------------------------------------------------------------- the lines around the table

// "Kernprüfung: 3 Windungen auf FT240-43x2 an 50 Ω, 300 W, Tastverhältnis
// 100 %": `title`, then the winding and the conditions (UTF-8).
std::string CheckTitle(std::string_view title, const CheckSetup& setup);
// The wire the winding takes, and whether it fits in one layer: two lines
// of text, or one line on the screen.
std::vector<std::string> WireLines(const CheckSetup& setup, Form form);

// ---------------------------------------------------------------- the forms

// The check as text: the title line, the core, the table, its legend and
// the wire (UTF-8).
std::vector<std::string> CheckText(std::string_view title, const CheckSetup& setup, const std::vector<CheckRow>& rows);
// {"core","turns","r","power","duty","rows":[...],"wire":{"perWinding","layerPlaces"}}
std::string CheckJson(const CheckSetup& setup, const std::vector<CheckRow>& rows);

// A piece of a screen line (CP437), in the page's colour or the verdict's.
struct ScreenSegment {
    std::string text;
    bool inVerdictColour;
};
struct CheckScreenRow {
    std::vector<ScreenSegment> segments;
    Verdict verdict;
};
// The check page's lines, in CP437; the page places and colours them.
struct CheckScreen {
    std::string coreLine;
    std::string conditionsLine;
    std::string legend;  // empty when nothing is marked or missing
    std::string heading;
    std::vector<CheckScreenRow> rows;
    std::string wireLine;
};
CheckScreen CheckScreenLines(const CheckSetup& setup, const std::vector<CheckRow>& rows);

}  // namespace orben
