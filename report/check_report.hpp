// The core check as every output shows it. One column model, a list of
// the table's columns, is what the text table, the JSON rows, the screen
// page and the picture draw from: a new column is one entry there. The
// lines around the table (the title, the core, the self-resonance, the
// voltage, the legend, the wire) are each written once here, in the wording
// of each form. Every figure is printed in its range (report/figures.hpp).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "calc/bands.hpp"
#include "calc/core_model.hpp"
#include "report/check_words.hpp"
#include "report/figures.hpp"
#include "report/forms.hpp"
#include "report/text_table.hpp"

namespace orben {

// What is checked: a winding on a core under conditions, and where.
struct CheckSetup {
    CoreCheckInput input;               // the winding, the conditions, the wire
    DutyChoice duty;                    // how input.duty was given
    std::vector<BandFrequency> places;  // one row each: a band, "f" or "fmin"
};

// A check done: what was asked and the model's figures, one point a place.
struct CheckReport {
    CheckSetup setup;
    CoreCheck check;
};
// The model's check of the setup; refused as CheckCore refuses (a core
// without permeability table among them).
Result<CheckReport> RunCheck(const CheckSetup& setup);

// One row of the table.
struct CheckRow {
    std::string_view band;
    const CheckPoint* point;
    const CheckReport* report;
};
std::vector<CheckRow> RowsOf(const CheckReport& report);

// ---------------------------------------------------------------- the column model

// What one cell of the table holds: a figure, words, or neither (the
// figure is missing, as the insertion loss of a winding that cannot carry
// the power).
struct CheckCell {
    std::optional<double> figure;
    // The weakest core's figure, shown after the figure ("96/116") where it
    // gives its reason a higher level than the nominal figure does.
    std::optional<double> worst;
    std::optional<double> largest;  // the range's bound for this row, where not the column's
    std::string word;               // words instead of a figure (UTF-8)
    std::string screenWord;         // the words on the screen, where they differ
    std::string json;               // the JSON value, where it is neither the figure nor the word
    bool marked = false;            // the figure falls short of a rule, or passes a guideline
};

// A sign in the table in each form, and what the legend says of it (empty:
// the legend leaves it out).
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

struct CheckColumn {
    std::string_view key;  // the member of a JSON row
    std::string heading;   // the text table's, UTF-8; empty: JSON only
    std::string unit;      // after the heading in the text
    FigureRange range;
    Align align;
    CheckCell (*cell)(const CheckRow& row);
    ScreenColumn screen;
    CellSign mark;     // after a marked figure; empty: the column marks nothing
    CellSign missing;  // in place of a missing figure
    CellSign worst;    // between the figure and the weakest core's
    // Whether the text and the screen show the column for this check
    // (null: always); the JSON always holds it.
    bool (*shown)(const CheckSetup& setup) = nullptr;
};

// Every column, in the order of the JSON row; the text and the screen show
// theirs in the same order.
std::span<const CheckColumn> CheckColumns();
// The column of that JSON member (it must be one).
const CheckColumn& CheckColumnFor(std::string_view key);
// The cell as the form writes it (UTF-8): the figure in its range, the
// weakest core's after it, the mark, or the sign of a missing figure.
std::string CheckCellText(const CheckColumn& column, const CheckRow& row, Form form);

// ---------------------------------------------------------------- the lines around the table

// "Kernprüfung: 3 Windungen auf FT240-43x2 an 50 Ω, 300 W, Dauerträger
// (Tastverhältnis 100 %), Umgebung 25 °C": `title`, then the winding and
// the conditions (UTF-8).
std::string CheckTitle(std::string_view title, const CheckSetup& setup);
// "Kernprüfung: 3 Windungen auf FT240-43x2": the title line without the
// conditions, as the picture shows it above them.
std::string CheckHeading(std::string_view title, const CheckSetup& setup);
// "an 50 Ω, 300 W, Dauerträger (Tastverhältnis 100 %), Umgebung 25 °C"
// (UTF-8; the screen's words for the duty where the form is the screen).
std::string CheckConditions(const CheckSetup& setup, Form form);
// The voltage across the winding, RMS and peak, and that of the high side
// a capacitor or the insulation must stand where R_out is given (UTF-8).
std::string VoltageLine(const CheckReport& report);
// The wire the winding takes, and whether it fits in one layer: two lines
// of text, or one line on the screen.
std::vector<std::string> WireLines(const CheckReport& report, Form form);

// ---------------------------------------------------------------- the forms

// The check as text: the title line, the core, the self-resonance, the
// voltage, the table, its legend and the wire (UTF-8).
std::vector<std::string> CheckText(std::string_view title, const CheckReport& report);
// {"schema": 2, "core": {...}, the inputs by their option names, the
// self-resonance, "rows": [...], "winding": {...}}
std::string CheckJson(const CheckReport& report);

// A piece of a screen line (CP437), in the page's colour or the verdict's.
struct ScreenSegment {
    std::string text;
    bool inVerdictColour;
};
struct CheckScreenRow {
    std::vector<ScreenSegment> segments;
    Level level;
};
// The check page's lines, in CP437, each at most 76 characters; the page
// places and colours them.
struct CheckScreen {
    std::string coreLine;        // the core, its maker and revision, its AL
    std::string conditionsLine;  // the winding and the conditions
    std::string resonanceLine;
    std::string heading;
    std::vector<CheckScreenRow> rows;
    std::string wireLine;
    std::vector<std::string> legend;  // one entry a sign that occurs, each at most 31 characters
};
CheckScreen CheckScreenLines(const CheckReport& report);

}  // namespace orben
