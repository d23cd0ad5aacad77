// The common-mode choke as every output shows it: what is asked (a stack of
// catalogue cores, the turns or a target to choose them by, the cable, the
// self-capacitance, the common-mode path and drive), the model's result for
// it, and one column model of the band table that the text, the JSON rows,
// the page and the ranking draw from. The lines around the table are each
// written once here, in the wording of each form.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "calc/bands.hpp"
#include "calc/choke.hpp"
#include "calc/choke_inputs.hpp"
#include "report/check_words.hpp"
#include "report/figures.hpp"
#include "report/forms.hpp"
#include "report/text_table.hpp"

namespace orben {

// What is asked of the choke.
struct ChokeSetup {
    // The cores as named, once per --core, each with the revision it uses
    // (empty: the core's default); the stack is this list `stack` times.
    std::vector<ChokeCore> cores;
    int stack = 1;
    std::optional<int> turns = kDefaultChokeTurns;  // none: the fewest that reach the target
    double targetOhm = kDefaultTargetResistance;
    const ChokeCable* cable = FindChokeCable(kDefaultChokeCable);  // from the table; none: the diameter alone
    double cableOdMm = kDefaultCableOd;
    CapacitanceSource capacitance = CapacitanceSource::Estimate;
    double capacitancePf = kDefaultSelfCapacitancePf;  // Given
    double resonanceMhz = 0;                           // FromResonance
    ChokeDrive drive = ChokeDrive::None;
    double driveValue = 0;  // A or V RMS
    double commonModeOhm = kDefaultCommonModeImpedance;
    DutyChoice duty;
    double ambient = kDefaultAmbient;
    std::vector<BandFrequency> places;  // one row each: a band, or "f"
    std::string bands = "160-6";        // the bands as given; empty where --f gives one frequency
    std::string revision;               // as given; empty: each core's default
};

// The stack as one list of distinct cores, each with its count (the
// occurrences times the stack), in the order first named.
struct ChokeStackEntry {
    ChokeCore core;
    int count;
};
std::vector<ChokeStackEntry> StackEntries(const ChokeSetup& setup);

// The choke worked out.
struct ChokeReport {
    ChokeSetup setup;
    ChokeInput input;                        // the stack laid out, the turns the rows are for
    std::optional<ChokeTurnsChoice> choice;  // where the turns were chosen
    ChokeDesign design;
};
// Chooses the turns where asked (60 where none reach the target) and
// designs the choke; refused as DesignChoke refuses, and where the turns
// are to be chosen for a C_s from a measured self-resonance (which belongs
// to a winding of given turns).
Result<ChokeReport> RunChoke(const ChokeSetup& setup);

// One row of the band table.
struct ChokeRow {
    std::string_view band;
    const ChokePoint* point;
    const ChokeReport* report;
};
std::vector<ChokeRow> ChokeRowsOf(const ChokeReport& report);
// The row whose R is largest (the first of equals); none without rows.
std::optional<std::size_t> LargestResistanceRow(const ChokeReport& report);

// ---------------------------------------------------------------- the column model

// What one cell holds: a figure, words, or neither (a missing figure).
struct ChokeCell {
    std::optional<double> figure;
    // The weakest core's figure, shown after the figure ("0.52/0.61") where
    // it gives its reason a higher level than the nominal figure does.
    std::optional<double> worst;
    std::string word;        // words instead of a figure (UTF-8)
    std::string screenWord;  // the words on the screen, where they differ
    std::string json;        // the JSON value, where it is neither the figure nor the word
    bool marked = false;
};

// A sign in each form, and what the legend says of it (empty: nothing).
struct ChokeSign {
    std::string text;
    std::string screen;
    std::string textLegend;
    std::string screenLegend;
};

// Where a column stands on the screen; width 0: not on the screen.
struct ChokeScreenColumn {
    std::string heading;  // UTF-8, where it differs from the text's
    std::size_t width = 0;
    bool inVerdictColour = false;
};

struct ChokeColumn {
    std::string_view key;  // the member of a JSON row
    std::string heading;   // the text's, UTF-8; empty: JSON only
    std::string unit;
    FigureRange range;
    Align align;
    ChokeCell (*cell)(const ChokeRow& row);
    ChokeScreenColumn screen;
    ChokeSign mark;     // after a marked figure
    ChokeSign missing;  // in place of a missing figure
    ChokeSign worst;    // between the figure and the weakest core's
    bool heatOnly = false;  // the text and the screen show it only where a drive heats the choke
    // The screen shows it only where nothing drives the choke: the heat's
    // columns need its room, and the bands name their frequencies.
    bool screenUndrivenOnly = false;
};

// Every column, in the order of the JSON row.
std::span<const ChokeColumn> ChokeColumns();
// The column of that JSON member (it must be one).
const ChokeColumn& ChokeColumnFor(std::string_view key);
// The cell as the form writes it (UTF-8). On the screen a figure with the
// weakest core's after it that would fill its column shows alone.
std::string ChokeCellText(const ChokeColumn& column, const ChokeRow& row, Form form);

// ---------------------------------------------------------------- the lines

// "FT240-31x2", "3 × FT240-31", "2 × FT240-31 + FT240-43" (screen: "3x").
std::string StackText(const ChokeSetup& setup, Form form);
// "RG-58", "Zweidraht 2 × 1.6 mm" (screen: "x").
std::string CableName(const ChokeCable& cable, Form form);
// "RG-58 (5 mm)", "Zweidraht 2 × 1.6 mm (3.2 mm)", "Kabel 4 mm" (UTF-8).
std::string CableText(const ChokeSetup& setup, Form form);
// What the choke is: "12 Windungen RG-58 (5 mm) durch FT240-31x2"; and
// what it faces: "Gleichtaktpfad 100 Ω", with the drive, its duty and the
// ambient temperature where a drive is given (UTF-8).
struct ChokeTitleLines {
    std::string winding;
    std::string conditions;
};
ChokeTitleLines ChokeTitleOf(const ChokeReport& report, Form form);
// "Drossel: " and both, one after the other.
std::string ChokeTitle(const ChokeReport& report);

// ---------------------------------------------------------------- the forms

// The choke as text (UTF-8): the title, the cores and the stack, the
// self-resonance, where R is largest, the choice, the Curie point, the
// table with its legend, and the cable.
std::vector<std::string> ChokeText(const ChokeReport& report);
// {"schema": 2, "core": [...], the inputs by their option names, the
// results, "rows": [...], "wire": {...}}; the sweep is the picture's
std::string ChokeJson(const ChokeReport& report);

// A piece of a screen line (CP437), in the page's colour or the verdict's.
struct ChokeScreenSegment {
    std::string text;
    bool inVerdictColour;
};
struct ChokeScreenRow {
    std::vector<ChokeScreenSegment> segments;
    std::optional<Level> level;  // none: nothing judged (no drive)
};
// The page's two views in CP437, each line at most 76 characters: the
// summary (at most 16 lines), and the band table under the title, with its
// legend's entries (each at most 31 characters, for the bottom band).
struct ChokeScreen {
    std::vector<std::string> summary;
    std::vector<std::string> title;  // the winding, and what it faces
    std::string heading;
    std::vector<ChokeScreenRow> rows;
    std::vector<std::string> legend;
};
inline constexpr std::size_t kChokeScreenWidth = 76;
inline constexpr std::size_t kChokeSummaryLines = 16;
inline constexpr std::size_t kChokeLegendWidth = 31;
ChokeScreen ChokeScreenLines(const ChokeReport& report);

// The page's list of cables (CP437): a cable of the table with its diameter.
std::string ChokeCableEntry(const ChokeCable& cable);
// The last entry of the cable list: a diameter typed instead.
std::string OtherCableEntry();

}  // namespace orben
