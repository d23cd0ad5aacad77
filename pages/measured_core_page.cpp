#include "pages/measured_core_page.hpp"

#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "calc/measured_core.hpp"
#include "pages/result_page.hpp"
#include "report/measure_report.hpp"
#include "ui/colour_roles.hpp"
#include "ui/colours.hpp"
#include "ui/command_bar.hpp"
#include "ui/console.hpp"
#include "ui/list_box.hpp"

namespace orben {
namespace {

constexpr std::string_view kTitle = " Gemessene Kerne "_cp;
constexpr ListBoxPlace kListPlace{14, 5, 67, 20, " Gemessenen Kern wählen "_cp};

// Rows and the column of the page's pieces, inside the page frame.
constexpr int kTitleRow = 5;
constexpr int kSourceRow = 6;
constexpr int kMakerNoteRow = 7;
constexpr int kHeadingRow = 8;
constexpr int kFirstBandRow = 9;
constexpr int kLegendRow = 20;
constexpr int kLeftColumn = 3;

void WriteRow(int row, std::string_view text) {
    MoveCursor(kLeftColumn, row);
    WriteText(text);
}

void DrawNoneStored() {
    DrawCalculationPage(kTitle);
    SetColourRole(ColourRole::PageText);
    WriteRow(kTitleRow, "Noch ist kein gemessener Kern gespeichert. Eine Messung speichert:"_cp);
    WriteRow(kTitleRow + 2, "  orben measure DATEI.s1p --core KERN --turns N --save NAME"_cp);
    WriteRow(kTitleRow + 4, "DATEI ist der Sweep einer Messwicklung von N Windungen auf KERN,"_cp);
    WriteRow(kTitleRow + 5, "als Touchstone-Datei (etwa aus nanovna-saver)."_cp);
}

void DrawComparison(const ToroidCore& core) {
    const MeasuredCoreScreen lines = MeasuredCoreScreenLines(core);
    DrawCalculationPage(kTitle);
    SetColourRole(ColourRole::PageText);
    WriteRow(kTitleRow, lines.titleLine);
    WriteRow(kSourceRow, lines.sourceLine);
    WriteRow(kMakerNoteRow, lines.makerNote);
    SetColourRole(ColourRole::Caption);
    WriteRow(kHeadingRow, lines.heading);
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
    for (const ToroidCore* core : cores) entries.push_back({std::string(core->name), MeasuredCoreListEntry(*core)});
    ListState list;
    for (;;) {
        DrawCalculationPage(kTitle);
        const auto chosen = ChooseFromList(entries, kListPlace, list);
        if (!chosen) return;
        DrawComparison(*cores[*chosen]);
        ShowEndBar();
    }
}

}  // namespace orben
