#include "pages/core_check_page.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "calc/core_catalogue.hpp"
#include "calc/core_check.hpp"
#include "pages/result_page.hpp"
#include "report/check_report.hpp"
#include "report/core_report.hpp"
#include "ui/calculation_abort.hpp"
#include "ui/colour_roles.hpp"
#include "ui/colours.hpp"
#include "ui/command_bar.hpp"
#include "ui/console.hpp"
#include "ui/list_box.hpp"
#include "ui/boxes.hpp"

namespace orben {
namespace {

constexpr std::string_view kTitle = " Kernprüfung "_cp;
constexpr ListBoxPlace kListPlace{14, 5, 67, 20, " Kern wählen "_cp};

// The limits and defaults of the command-line check; the duty factor is
// asked in per cent, from 1 %.
constexpr CheckConditions kDefaultConditions{};
constexpr ParameterPrompt kTurnsPrompt{kDefaultCheckTurns, " Windungen der Wicklung "_cp, " Eingabe Windungen "_cp,
                                       4, kTurnsLimit.minimum, kTurnsLimit.maximum};
constexpr ParameterPrompt kResistancePrompt{kDefaultConditions.resistance, " Widerstand am Anschluss in Ohm "_cp,
                                            " Eingabe Widerstand in Ohm "_cp, 6, kResistanceLimit.minimum,
                                            kResistanceLimit.maximum};
constexpr ParameterPrompt kPowerPrompt{kDefaultConditions.power, " Leistung in Watt "_cp,
                                       " Eingabe Leistung in Watt "_cp, 6, kPowerLimit.minimum, kPowerLimit.maximum};
constexpr ParameterPrompt kDutyPrompt{kDefaultConditions.duty * 100, " Tastverhältnis in Prozent "_cp,
                                      " Eingabe Tastverhältnis in % "_cp, 3, 1, kDutyLimit.maximum * 100};

constexpr ColourRole kPageRole = ColourRole::PageText;
constexpr ColourRole kHeadingRole = ColourRole::Caption;

// Row and column of the result page's pieces, inside the page frame.
constexpr int kCoreRow = 5;
constexpr int kConditionsRow = 6;
constexpr int kLegendRow = 7;
constexpr int kTableHeadRow = 8;
constexpr int kFirstBandRow = 9;
constexpr int kWireRow = 20;
constexpr int kLeftColumn = 3;

std::vector<ListEntry> CatalogueEntries() {
    std::vector<ListEntry> entries;
    for (const Core& core : Cores()) {
        const std::string name(core.name);
        entries.push_back({name, CoreListEntry(core)});
    }
    return entries;
}

std::size_t DefaultCoreIndex() {
    const auto cores = Cores();
    const Core* wanted = FindCore(kDefaultCheckCore);
    for (std::size_t i = 0; i < cores.size(); ++i)
        if (&cores[i] == wanted) return i;
    return 0;
}

// A whole number of turns: a fraction is asked again, as a value outside
// the limits is.
int AskTurns() {
    for (;;) {
        const double turns = AskParameter(kTurnsPrompt);
        if (turns == std::floor(turns)) return static_cast<int>(turns);
    }
}

ColourRole VerdictRole(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok: return ColourRole::VerdictGood;
        case Verdict::Warm: return ColourRole::VerdictWarm;
        case Verdict::Hot: return ColourRole::VerdictHot;
    }
    return kPageRole;
}

void WriteRow(int row, std::string_view text) {
    MoveCursor(kLeftColumn, row);
    WriteText(text);
}

void DrawCheckResult(const Core& core, int turns, const CheckConditions& conditions) {
    const CheckSetup setup{&core, turns, conditions};
    const CheckScreen lines = CheckScreenLines(setup, CheckAllBands(core, turns, conditions));
    DrawCalculationPage(kTitle);
    SetColourRole(kPageRole);
    WriteRow(kCoreRow, lines.coreLine);
    WriteRow(kConditionsRow, lines.conditionsLine);
    SetColourRole(kHeadingRole);
    WriteRow(kTableHeadRow, lines.heading);
    int row = kFirstBandRow;
    for (const CheckScreenRow& band : lines.rows) {
        MoveCursor(kLeftColumn, row++);
        for (const ScreenSegment& segment : band.segments) {
            SetColourRole(segment.inVerdictColour ? VerdictRole(band.verdict) : kPageRole);
            WriteText(segment.text);
        }
    }
    SetColourRole(kPageRole);
    WriteRow(kLegendRow, lines.legend);
    WriteRow(kWireRow, lines.wireLine);
}

}  // namespace

void CoreCheckLoop() {
    const std::vector<ListEntry> entries = CatalogueEntries();
    ListState list;
    list.highlighted = DefaultCoreIndex();
    for (;;) {
        DrawCalculationPage(kTitle);
        const auto chosen = ChooseFromList(entries, kListPlace, list);
        if (!chosen) return;
        const Core& core = Cores()[*chosen];
        try {
            const int turns = AskTurns();
            CheckConditions conditions;
            conditions.resistance = AskParameter(kResistancePrompt);
            conditions.power = AskParameter(kPowerPrompt);
            conditions.duty = AskParameter(kDutyPrompt) / 100;
            DrawCheckResult(core, turns, conditions);
            ShowEndBar();
        } catch (const CalculationAbort&) {
            // Esc in a prompt: back to the list, where it stood.
        }
    }
}

}  // namespace orben
