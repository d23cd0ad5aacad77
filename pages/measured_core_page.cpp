/*
 * Shows stored measured cores in a list and, for the one chosen, a comparison page whose text
 * lines are composed elsewhere from the core. With nothing stored, control takes a separate path
 * that draws instructions, waits on the end bar and leaves without a list. Otherwise the loop
 * alternates between list and comparison, and Esc in the list is its way out. Each page is drawn
 * before its bar waits for the user.
 */
#include "pages/measured_core_page.hpp"

#include <string>
#include <vector>

#include "calc/measured_core.hpp"
#include "pages/core_page_parts.hpp"
#include "pages/result_page.hpp"
#include "report/forms.hpp"
#include "report/measure_report.hpp"
#include "texts/measure_texts.hpp"
#include "ui/colour_roles.hpp"
#include "ui/colours.hpp"
#include "ui/command_bar.hpp"
#include "ui/console.hpp"
#include "ui/list_box.hpp"

namespace orben {
namespace {

using namespace measure_texts;

constexpr ListBoxPlace kListPlace{14, 5, 67, 20, ""};

// Rows and the column of the page's pieces, inside the page frame.
constexpr int kTitleRow = 5;
constexpr int kSourceRow = 6;
constexpr int kMakerNoteRow = 7;
constexpr int kHeadingRow = 8;
// Rows 9 to 19 lie between the heading and the legend on row 20, so eleven band lines fit before
// they would run into it.
constexpr int kFirstBandRow = 9;
constexpr int kLegendRow = 20;
constexpr int kLeftColumn = 3;

void WriteRow(int row, std::string_view text) {
    MoveCursor(kLeftColumn, row);
    WriteText(text);
}

// A text of the page in the screen's bytes.

void DrawNoneStored() {
    DrawCalculationPage(ScreenText(kPageTitle));
    SetColourRole(ColourRole::PageText);
    WriteRow(kTitleRow, ScreenText(kNoneStoredYet));
    WriteRow(kTitleRow + 2, ScreenText(kStoreCommand));
    WriteRow(kTitleRow + 4, ScreenText(kSweepIs));
    WriteRow(kTitleRow + 5, ScreenText(kTouchstoneFile));
}

void DrawComparison(const ToroidCore& core) {
    const MeasuredCoreScreen lines = MeasuredCoreScreenLines(core);
    DrawCalculationPage(ScreenText(kPageTitle));
    SetColourRole(ColourRole::PageText);
    WriteRow(kTitleRow, lines.titleLine);
    WriteRow(kSourceRow, lines.sourceLine);
    WriteRow(kMakerNoteRow, lines.makerNote);
    SetColourRole(ColourRole::Caption);
    WriteRow(kHeadingRow, lines.heading);
    // The caption colour is meant for the heading alone; the role stays set until changed, so it
    // goes back before the bands.
    SetColourRole(ColourRole::PageText);
    int row = kFirstBandRow;
    for (const std::string& band : lines.rows) WriteRow(row++, band);
    WriteRow(kLegendRow, lines.legend);
}

}  // namespace

void MeasuredCoresLoop() {
    const std::vector<const ToroidCore*> cores = MeasuredToroids();
    if (cores.empty()) {
        DrawNoneStored();
        ShowEndBar();
        return;
    }
    std::vector<ListEntry> entries;
    entries.reserve(cores.size());
    // The entries keep the order of the cores, because the index the list returns is used directly
    // on the vector of cores.
    for (const ToroidCore* core : cores) entries.push_back({std::string(core->name), MeasuredCoreListEntry(*core)});
    const std::string_view title = ScreenText(kPageTitle);
    const std::string_view caption = ScreenText(kChooseCore);
    ListBoxPlace place = kListPlace;
    place.caption = caption;
    // Lives outside the loop so that the list gets the same state back after a comparison.
    ListState list;
    for (;;) {
        DrawCalculationPage(title);
        const auto chosen = ChooseFromList(entries, place, list);
        if (!chosen) return;
        DrawComparison(*cores[*chosen]);
        ShowEndBar();
    }
}

}  // namespace orben
