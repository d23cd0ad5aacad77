#include "pages/core_check_page.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "calc/catalogue.hpp"
#include "calc/check_limits.hpp"
#include "calc/measured_core.hpp"
#include "pages/result_page.hpp"
#include "report/check_report.hpp"
#include "report/core_report.hpp"
#include "ui/boxes.hpp"
#include "ui/calculation_abort.hpp"
#include "ui/colour_roles.hpp"
#include "ui/colours.hpp"
#include "ui/command_bar.hpp"
#include "ui/console.hpp"
#include "ui/list_box.hpp"

namespace orben {
namespace {

constexpr std::string_view kTitle = " Kernprüfung "_cp;
constexpr ListBoxPlace kListPlace{3, 5, 78, 20,
                                  " Kern wählen: Name, Hersteller, Teil, Revision, Größe in mm, AL in nH "_cp};
constexpr ListBoxPlace kModePlace{22, 8, 59, 18, " Betriebsart "_cp};
constexpr std::string_view kBackHint = "E oder Esc: zurück zur Liste"_cp;

constexpr ColourRole kPageRole = ColourRole::PageText;
constexpr ColourRole kHeadingRole = ColourRole::Caption;

// Rows and column of the pages' pieces, inside the page frame.
constexpr int kCoreRow = 5;
constexpr int kSizeRow = 6;
constexpr int kMaterialRow = 7;
constexpr int kConditionsRow = 6;
constexpr int kResonanceRow = 7;
constexpr int kTableHeadRow = 8;
constexpr int kFirstBandRow = 9;
constexpr int kWireRow = 20;
constexpr int kBandRow = 22;  // the bottom band, where the hints stand
constexpr int kLeftColumn = 3;

// The hints in the bottom band while a list or a prompt waits (CP437).
constexpr std::string_view kListHints[] = {
    " ↑↓ Bild↑↓ Pos1 Ende: blättern   Buchstaben, Ziffern: den Namen suchen"_cp,
    " Enter oder ein Klick: diesen Kern prüfen   Esc: Ende"_cp,
    " * AL berechnet aus µi: der Hersteller nennt keinen"_cp,
};
constexpr std::string_view kPromptHints[] = {
    " Enter: den Wert nehmen (oder die Vorgabe)   Esc: zurück zur Kernliste"_cp,
};
constexpr std::string_view kModeHints[] = {
    " ↑↓: wählen   Buchstabe: die Betriebsart (K S C F R A T)"_cp,
    " Enter oder ein Klick: nehmen   Esc: zurück zur Kernliste"_cp,
};

// What the page asks, kept from one check to the next.
struct PageValues {
    double turns = kDefaultCheckTurns;
    double resistance = kDefaultCheckResistance;
    double power = kDefaultCheckPower;
    DutyChoice duty{TransmitMode::Key, 1};
    double wireMm = kDefaultWireDiameter;
};

// The catalogue's cores, then the user's measured ones (their revision says so).
std::vector<ListEntry> CatalogueEntries(const std::vector<const ToroidCore*>& cores) {
    std::vector<ListEntry> entries;
    entries.reserve(cores.size());
    for (const ToroidCore* core : cores) entries.push_back({std::string(core->name), CoreListEntry(*core)});
    return entries;
}

std::size_t DefaultCoreIndex() {
    const auto cores = ToroidCores();
    const ToroidCore* wanted = FindToroid(kDefaultCheckCore);
    for (std::size_t i = 0; i < cores.size(); ++i)
        if (&cores[i] == wanted) return i;
    return 0;
}

void WriteRow(int row, std::string_view text) {
    MoveCursor(kLeftColumn, row);
    WriteText(text);
}

// The bottom band's lines, in the page's colour.
template <std::size_t N>
void WriteHints(const std::string_view (&hints)[N]) {
    SetColourRole(kPageRole);
    SetWindow(2, kBandRow, 79, kBandRow + 2);
    ClearWindow();
    SetWindow(1, 1, kScreenColumns, kScreenRows);
    for (std::size_t i = 0; i < N; ++i) WriteRow(kBandRow + static_cast<int>(i), hints[i]);
}

// The core above the prompts: who makes it, its data, its size and AL.
void DrawChosenCore(const ToroidCore& core) {
    DrawCalculationPage(kTitle);
    SetColourRole(kPageRole);
    WriteRow(kCoreRow, CoreIdentity(core, *core.revision, Form::Screen));
    WriteRow(kSizeRow, CoreSize(core, Form::Screen));
    WriteRow(kMaterialRow, MaterialLine(core, *core.revision, Form::Screen));
}

ParameterPrompt Prompt(double value, std::string_view caption, std::string_view label, int width,
                       const CheckLimit& limit) {
    return {value, caption, label, width, limit.minimum, limit.maximum};
}

// A whole number of turns: a fraction is asked again, as a value outside
// the limits is.
int AskTurns(double last) {
    const ParameterPrompt prompt = Prompt(last, " Windungen der Wicklung "_cp, " Eingabe Windungen "_cp, 4, kTurnsLimit);
    for (;;) {
        const double turns = AskParameter(prompt);
        if (turns == std::floor(turns)) return static_cast<int>(turns);
    }
}

// The mode from a list; its last entry asks for a duty as a factor or a per cent.
DutyChoice AskDuty(const DutyChoice& last) {
    std::vector<ListEntry> entries;
    ListState state;
    for (std::size_t i = 0; i < kTransmitModes.size(); ++i) {
        const TransmitMode mode = kTransmitModes[i];
        std::string line = ScreenBytes(" " + std::string(ModeText(mode)));
        line.resize(15, ' ');
        line += std::string(ModeName(mode));
        line.resize(22, ' ');
        const std::string share = BoundedFigure(DutyOf(mode) * 100, {3, 0, 100});
        line += std::string(3 - share.size(), ' ') + share + " %";
        entries.push_back({std::string(ModeName(mode)), line});
        if (last.mode == mode) state.highlighted = i;
    }
    entries.push_back({"T", ScreenBytes(" Tastverhältnis eingeben")});
    if (!last.mode) state.highlighted = entries.size() - 1;
    WriteHints(kModeHints);
    const auto chosen = ChooseFromList(entries, kModePlace, state);
    if (!chosen) throw CalculationAbort();
    if (*chosen < kTransmitModes.size()) {
        const TransmitMode mode = kTransmitModes[*chosen];
        return {mode, DutyOf(mode)};
    }
    WriteHints(kPromptHints);
    const double typed = AskParameter(Prompt(last.duty * 100, " Tastverhältnis: bis 1 ein Anteil, darüber in % "_cp,
                                             " Eingabe Tastverhältnis "_cp, 5, kTypedDutyLimit));
    return {std::nullopt, DutyFromTyped(typed).value_or(1)};
}

// The values of one check, asked one by one; Esc throws CalculationAbort.
PageValues AskValues(const PageValues& last) {
    PageValues values;
    WriteHints(kPromptHints);
    values.turns = AskTurns(last.turns);
    values.resistance = AskParameter(Prompt(last.resistance, " Widerstand am Anschluss in Ohm "_cp,
                                            " Eingabe Widerstand in Ohm "_cp, 6, kResistanceLimit));
    values.power =
        AskParameter(Prompt(last.power, " Leistung in Watt "_cp, " Eingabe Leistung in Watt "_cp, 6, kPowerLimit));
    values.duty = AskDuty(last.duty);
    WriteHints(kPromptHints);
    values.wireMm = AskParameter(Prompt(last.wireMm, " Drahtdurchmesser mit Isolation in mm "_cp,
                                        " Eingabe Draht in mm "_cp, 5, kWireLimit));
    return values;
}

ColourRole LevelRole(Level level) {
    switch (level) {
        case Level::Ok: return ColourRole::VerdictGood;
        case Level::Warn: return ColourRole::VerdictWarm;
        case Level::Bad: return ColourRole::VerdictHot;
    }
    return kPageRole;
}

void DrawCheckResult(const CheckReport& report) {
    const CheckScreen lines = CheckScreenLines(report);
    DrawCalculationPage(kTitle);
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
    ShowEndBar({lines.legend, {"", std::string(kBackHint)}});
}

// A core whose material has no permeability table: what is known of it,
// and why it is not checked.
void ShowUncheckable(const ToroidCore& core, const std::string& why) {
    DrawChosenCore(core);
    SetColourRole(kPageRole);
    // The reason in lines of the page's width, broken at blanks.
    constexpr std::size_t kWidth = 76;
    std::string rest = ScreenBytes("Nicht zu prüfen: " + why);
    int row = kMaterialRow + 2;
    while (!rest.empty()) {
        std::size_t cut = rest.size() <= kWidth ? rest.size() : rest.rfind(' ', kWidth);
        if (cut == std::string::npos || cut == 0) cut = std::min(kWidth, rest.size());
        WriteRow(row++, rest.substr(0, cut));
        rest.erase(0, cut);
        rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
    }
    ShowEndBar({{}, {"", std::string(kBackHint)}});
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
    setup.duty = values.duty;
    setup.places.assign(kBandEdges.begin(), kBandEdges.end());
    return setup;
}

}  // namespace

void CoreCheckLoop() {
    const std::vector<const ToroidCore*> cores = CatalogueAndMeasuredToroids();
    const std::vector<ListEntry> entries = CatalogueEntries(cores);
    ListState list;
    list.highlighted = DefaultCoreIndex();
    PageValues values;
    for (;;) {
        DrawCalculationPage(kTitle);
        WriteHints(kListHints);
        const auto chosen = ChooseFromList(entries, kListPlace, list);
        if (!chosen) return;
        const ToroidCore& core = *cores[*chosen];
        if (const auto usable = ModelRevision(core, {}); !usable) {
            ShowUncheckable(core, usable.failure().message);
            continue;
        }
        try {
            DrawChosenCore(core);
            values = AskValues(values);
            const Result<CheckReport> report = RunCheck(PageSetup(core, values));
            if (report) {
                DrawCheckResult(*report);
            } else {
                ShowUncheckable(core, report.failure().message);
            }
        } catch (const CalculationAbort&) {
            // Esc in a prompt or the mode list: back to the core list, where it stood.
        }
    }
}

}  // namespace orben
