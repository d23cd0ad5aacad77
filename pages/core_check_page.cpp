#include "pages/core_check_page.hpp"

#include <optional>
#include <string>
#include <vector>

#include "calc/catalogue.hpp"
#include "calc/check_limits.hpp"
#include "calc/measured_core.hpp"
#include "pages/core_page_parts.hpp"
#include "pages/result_page.hpp"
#include "report/check_report.hpp"
#include "report/core_report.hpp"
#include "texts/check_texts.hpp"
#include "ui/boxes.hpp"
#include "ui/calculation_abort.hpp"
#include "ui/colour_roles.hpp"
#include "ui/colours.hpp"
#include "ui/command_bar.hpp"
#include "ui/console.hpp"
#include "ui/list_box.hpp"

namespace orben {
namespace {

using namespace check_texts;

constexpr ColourRole kPageRole = ColourRole::PageText;
constexpr ColourRole kHeadingRole = ColourRole::Caption;

// Rows and column of the pages' pieces, inside the page frame.
constexpr int kCoreRow = 5;
constexpr int kConditionsRow = 6;
constexpr int kResonanceRow = 7;
constexpr int kTableHeadRow = 8;
constexpr int kFirstBandRow = 9;
constexpr int kWireRow = 20;
constexpr int kLeftColumn = 3;

std::string_view Title() { return ScreenText(kCheckPageTitle); }
std::string_view BackHint() { return ScreenText(kBackToList); }

// The hints in the bottom band while the list waits.
void WriteListHints() {
    const std::string_view hints[] = {ScreenText(kListScrollHint), ScreenText(kListChooseHint),
                                      ScreenText(kComputedAlHint)};
    WriteBandHints(hints);
}
void WritePromptHint() {
    const std::string_view hints[] = {PromptHint()};
    WriteBandHints(hints);
}

// What the page asks, kept from one check to the next.
struct PageValues {
    double turns = kDefaultCheckTurns;
    double resistance = kDefaultCheckResistance;
    double power = kDefaultCheckPower;
    DutyChoice duty{TransmitMode::Key, 1};
    double wireMm = kDefaultWireDiameter;
    double ambient = kDefaultAmbient;  // not asked; another page may open the check with its own
};

std::optional<std::size_t> CoreIndex(const std::vector<const ToroidCore*>& cores, const ToroidCore* wanted) {
    for (std::size_t i = 0; i < cores.size(); ++i)
        if (cores[i] == wanted) return i;
    return std::nullopt;
}

void WriteRow(int row, std::string_view text) {
    MoveCursor(kLeftColumn, row);
    WriteText(text);
}

// A whole number of turns: a fraction is asked again, as a value outside
// the limits is.
int AskTurns(double last) {
    return AskWholeNumber(PromptWithin(last, ScreenText(kTurnsCaption), ScreenText(kTurnsLabel), 4, kTurnsLimit));
}

// The values of one check, asked one by one; Esc throws CalculationAbort.
PageValues AskValues(const PageValues& last) {
    PageValues values;
    WritePromptHint();
    values.turns = AskTurns(last.turns);
    values.resistance = AskParameter(PromptWithin(last.resistance, ScreenText(kResistanceCaption),
                                                  ScreenText(kResistanceLabel), 6, kResistanceLimit));
    values.power =
        AskParameter(PromptWithin(last.power, ScreenText(kPowerCaption), ScreenText(kPowerLabel), 6, kPowerLimit));
    values.duty = AskDutyFromList(last.duty);
    WritePromptHint();
    values.wireMm =
        AskParameter(PromptWithin(last.wireMm, ScreenText(kWireCaption), ScreenText(kWireLabel), 5, kWireLimit));
    values.ambient = last.ambient;
    return values;
}

void DrawCheckResult(const CheckReport& report) {
    const CheckScreen lines = CheckScreenLines(report);
    DrawCalculationPage(Title());
    SetColourRole(kPageRole);
    WriteRow(kCoreRow, lines.coreLine);
    WriteRow(kConditionsRow, lines.conditionsLine);
    WriteRow(kResonanceRow, lines.resonanceLine);
    SetColourRole(kHeadingRole);
    WriteRow(kTableHeadRow, lines.heading);
    int row = kFirstBandRow;
    for (const CheckScreenRow& band : lines.rows) {
        MoveCursor(kLeftColumn, row++);
        for (const ScreenSegment& segment : band.segments) {
            SetColourRole(segment.inVerdictColour ? LevelRole(band.level) : kPageRole);
            WriteText(segment.text);
        }
    }
    SetColourRole(kPageRole);
    WriteRow(kWireRow, lines.wireLine);
    ShowEndBar({lines.legend, {"", std::string(BackHint())}});
}

// The check of the page's values: every band, the model's defaults for the rest.
CheckSetup PageSetup(const ToroidCore& core, const PageValues& values) {
    CheckSetup setup;
    setup.input.core = &core;
    setup.input.turns = static_cast<int>(values.turns);
    setup.input.resistance = values.resistance;
    setup.input.power = values.power;
    setup.input.duty = values.duty.duty;
    setup.input.wireMm = values.wireMm;
    setup.input.ambient = values.ambient;
    setup.duty = values.duty;
    setup.places.assign(kBandEdges.begin(), kBandEdges.end());
    return setup;
}

}  // namespace

void CoreCheckLoop() { CoreCheckLoopFrom({}); }

void CoreCheckLoopFrom(const CheckPageStart& start) {
    const std::vector<const ToroidCore*> cores = CatalogueAndMeasuredToroids();
    const std::vector<ListEntry> entries = CatalogueEntries(cores);
    ListState list;
    const std::optional<std::size_t> startAt = CoreIndex(cores, start.core);
    list.highlighted = startAt.value_or(CoreIndex(cores, FindToroid(kDefaultCheckCore)).value_or(0));
    PageValues values{static_cast<double>(start.turns), start.resistance, start.power, start.duty, start.wireMm,
                      start.ambient};
    // Opened on a core, the first check is the start's, without the list or the prompts.
    bool opened = startAt.has_value();
    for (;;) {
        if (!opened) {
            DrawCalculationPage(Title());
            WriteListHints();
            if (!ChooseFromList(entries, CatalogueListPlace(), list)) return;
        }
        const ToroidCore& core = *cores[list.highlighted];
        const bool fromStart = opened;
        opened = false;
        if (const auto usable = ModelRevision(core, {}); !usable) {
            ShowUncomputable(Title(), core, Tr(kCannotCheck), usable.failure().message, BackHint());
            continue;
        }
        try {
            DrawChosenCore(Title(), core);
            if (!fromStart) values = AskValues(values);
            const Result<CheckReport> report = RunCheck(PageSetup(core, values));
            if (report) {
                DrawCheckResult(*report);
            } else {
                ShowUncomputable(Title(), core, Tr(kCannotCheck), report.failure().message, BackHint());
            }
        } catch (const CalculationAbort&) {
            // Esc in a prompt or the mode list: back to the core list, where it stood.
        }
    }
}

}  // namespace orben
