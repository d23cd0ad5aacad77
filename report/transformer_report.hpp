// The high-ratio transformer (an end-fed UNUN) as every output shows it.
// One column model, the list of the rows' columns, is what the text's two
// tables (the match and the power), the JSON rows, the page's two views and
// the picture draw from: a new column is one entry there. The lines above
// the tables (the turns, the core, the conditions, the capacitor, the high
// side) are each written once here, in the wording of each form. Every
// figure is printed in its range (report/figures.hpp).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "calc/bands.hpp"
#include "calc/transformer.hpp"
#include "report/check_words.hpp"
#include "report/figures.hpp"
#include "report/forms.hpp"
#include "report/text_table.hpp"

namespace orben {

// What is asked: the transformer and its conditions, how the ratio, the
// duty and C_s were given, and where.
struct TransformerSetup {
    TransformerInput input;                  // input.revision must outlive the setup (a catalogue name)
    bool choosePrimary = false;              // the fewest primary turns that reach the best level
    std::optional<double> outputResistance;  // R_out as given; none: the ratio was given
    DutyChoice duty;                         // how input.duty was given
    bool selfCapacitanceGiven = false;       // else C_s is the estimate
    std::vector<BandFrequency> places;       // one row each: a band, or "f"
};

// A transformer designed: what was asked and the model's figures, one
// point a place.
struct TransformerReport {
    TransformerSetup setup;
    TransformerDesign design;
    std::vector<Level> primaryLevels;  // choosePrimary: the worst level of N_p = 1, 2, … 20
};

// The model's design of the setup, the primary's turns chosen where asked.
// Refused as DesignTransformer refuses (no step-up, a core without
// permeability table, figures that give no number).
//
// This is the function the ranking of cores calls: the report's
// design.points hold each band's figures and its verdict (level, reasons,
// word) and design.worstLevel the worst over the bands.
Result<TransformerReport> RunTransformer(const TransformerSetup& setup);

// One row of the tables.
struct TransformerRow {
    std::string_view band;
    const TransformerPoint* point;
    const TransformerReport* report;
};
std::vector<TransformerRow> TransformerRows(const TransformerReport& report);

// ---------------------------------------------------------------- the column model

// Which of the two tables show a column, as bits; neither: the JSON only.
using TransformerTables = unsigned;
inline constexpr TransformerTables kJsonOnly = 0;
inline constexpr TransformerTables kMatchTable = 1u << 0;  // the magnetising branch, the SWR and the capacitor
inline constexpr TransformerTables kPowerTable = 1u << 1;  // where the power goes, the heat, the high side, the verdict

struct TransformerCell {
    std::optional<double> figure;
    // The weakest core's figure after the figure ("29/34") where it gives
    // its reason a higher level than the nominal one does.
    std::optional<double> worst;
    std::optional<double> largest;  // the range's bound for this row, where not the column's
    std::string word;               // words instead of a figure (UTF-8)
    std::string screenWord;         // the words on the screen, where they differ
    std::string json;               // the JSON value, where it is neither the figure nor the word
};

// A sign in the tables, and what the legend says of it (empty: nothing).
struct TransformerSign {
    std::string_view text;
    std::string_view textLegend;
    std::string_view screenLegend;  // UTF-8, at most 31 characters
};

struct TransformerColumn {
    std::string_view key;  // the member of a JSON row
    TransformerTables tables;
    std::string_view heading;  // UTF-8
    std::string_view unit;     // after the heading in the text
    FigureRange range;
    Align align;
    TransformerCell (*cell)(const TransformerRow& row);
    std::string_view screenHeading;  // where it differs from "heading/unit"
    std::size_t screenWidth;         // 0: not on the screen
    TransformerSign missing;         // in place of a missing figure
    TransformerSign worst;           // between the figure and the weakest core's
    // Whether the tables show the column for this design (null: always);
    // the JSON always holds it.
    bool (*shown)(const TransformerReport& report) = nullptr;
};

// Every column, in the order of the JSON row; the tables show theirs in the
// same order.
std::span<const TransformerColumn> TransformerColumns();
// The column of that JSON member (it must be one).
const TransformerColumn& TransformerColumnFor(std::string_view key);
// The cell as the form writes it (UTF-8).
std::string TransformerCellText(const TransformerColumn& column, const TransformerRow& row, Form form);

// ---------------------------------------------------------------- the forms

// The lines above the tables (UTF-8). Text: the title (the ratio asked, the
// core, the turns and the ratio they make), the core's maker and size, the
// conditions, the choice of the primary's turns where it was chosen, the
// capacitor, the high side. Screen: the core, the turns with the
// conditions, the capacitor, the high side.
std::vector<std::string> TransformerFacts(const TransformerReport& report, Form form);
// The picture's heading and the lines under it (UTF-8), shorter than the text's.
std::vector<std::string> TransformerPictureLines(const TransformerReport& report);

// The design as text: the lines above the tables, the match table, the
// power table and their legend (UTF-8).
std::vector<std::string> TransformerText(const TransformerReport& report);
// {"schema": 2, "core": {...}, the inputs by their option names, the turns,
// the capacitor, the high side, "verdict", "rows": [...]}
std::string TransformerJson(const TransformerReport& report);

// A piece of a screen line (CP437), in the page's colour or the verdict's.
struct TransformerSegment {
    std::string text;
    bool inVerdictColour;
};
struct TransformerScreenRow {
    std::vector<TransformerSegment> segments;
    Level level;
};
// One table on the page.
struct TransformerView {
    std::string heading;
    std::vector<TransformerScreenRow> rows;
    std::vector<std::string> legend;      // one entry a sign that occurs, each at most 31 characters
    std::vector<std::string> sideLegend;  // right of the buttons, each at most 15 characters
};
// The page's lines, in CP437, each at most 76 characters; the page places
// and colours them.
struct TransformerScreen {
    std::vector<std::string> facts;  // above the table, four lines
    TransformerView match;
    TransformerView power;
};
TransformerScreen TransformerScreenLines(const TransformerReport& report);

}  // namespace orben
