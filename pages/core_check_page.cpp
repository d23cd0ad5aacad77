#include "pages/core_check_page.hpp"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "base/format.hpp"
#include "base/portable_math.hpp"
#include "calc/core_catalogue.hpp"
#include "calc/core_check.hpp"
#include "calc/designs.hpp"
#include "pages/result_page.hpp"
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

// A value with `decimals` decimals, as the command-line check prints it;
// fewer where the column is too narrow, an exponent where even that is.
std::string Fitted(double value, int decimals, std::size_t width) {
    for (int shown = decimals; shown >= 0; --shown) {
        std::string text = FormatFixed(value, shown);
        if (text.size() <= width) return text;
    }
    const int exponent = static_cast<int>(std::floor(Log10(std::fabs(value))));
    return FormatFixed(value / Pow(10.0, exponent), 1) + "E" + std::to_string(exponent);
}

// A figure of the core or the conditions: its decimals without trailing zeros.
std::string Short(double value) {
    std::string text = Fitted(value, 2, 20);
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string RightAligned(std::string_view text, std::size_t width) {
    return text.size() >= width ? std::string(text) : std::string(width - text.size(), ' ') + std::string(text);
}

std::string LeftAligned(std::string_view text, std::size_t width) {
    std::string line(text.substr(0, width));
    line.resize(width, ' ');
    return line;
}

std::string Cp(std::string_view cp437Text) { return std::string(cp437Text); }

std::string SizeText(const Core& core) {
    return Short(core.od) + " x " + Short(core.id) + " x " + Short(core.height) + " mm";
}

std::vector<ListEntry> CatalogueEntries() {
    std::vector<ListEntry> entries;
    for (const Core& core : Cores()) {
        const std::string name(core.name);
        entries.push_back(
            {name, LeftAligned(" " + name, 13) + LeftAligned(SizeText(core), 26) + "AL " + Short(core.al) + " nH"});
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

// The verdict on the screen, all three the same width.
std::string_view VerdictLabel(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok: return " gut  "_cp;
        case Verdict::Warm: return " warm "_cp;
        case Verdict::Hot: return " heiß "_cp;
    }
    return "";
}

void WriteRow(int row, std::string_view text) {
    MoveCursor(kLeftColumn, row);
    WriteText(text);
}

// The band table's columns: heading, width and the figure each shows.
struct Column {
    std::string_view heading;
    std::size_t width;
    int decimals;
    double (*figure)(const CheckResult&);
};
const std::array<Column, 9>& Columns() {
    static const std::array<Column, 9> columns = {{
        {"µ'"_cp, 7, 1, [](const CheckResult& r) { return r.muReal; }},
        {"µ\""_cp, 7, 1, [](const CheckResult& r) { return r.muImag; }},
        {"|Z|/Ω"_cp, 8, 1, [](const CheckResult& r) { return r.impedance; }},
        {"|Z|/R", 7, 2, [](const CheckResult& r) { return r.margin; }},
        {"B/G", 8, 1, [](const CheckResult& r) { return r.flux; }},
        {"Bmax", 6, 1, [](const CheckResult& r) { return r.fluxLimit; }},
        {"PKern/W", 8, 2, [](const CheckResult& r) { return r.coreLoss; }},
        {"dB", 6, 2, [](const CheckResult& r) { return r.lossDb.value_or(0); }},
        {"dT/K", 7, 1, [](const CheckResult& r) { return r.rise; }},
    }};
    return columns;
}
constexpr std::size_t kBandWidth = 6;
constexpr std::size_t kMarginColumn = 3;
constexpr std::size_t kDbColumn = 7;

std::string TableHeading() {
    std::string line = LeftAligned("Band", kBandWidth);
    for (const Column& column : Columns()) line += RightAligned(column.heading, column.width);
    return line + " Urteil";  // the verdict follows in its colour
}

std::string BandLine(const CheckRow& row) {
    std::string line = LeftAligned(row.band, kBandWidth);
    for (std::size_t i = 0; i < Columns().size(); ++i) {
        const Column& column = Columns()[i];
        // No insertion loss where the winding cannot carry the power; a
        // margin below the classic rule's is marked, as the command marks it.
        const std::size_t room = column.width - (i == kMarginColumn ? 2 : 1);
        std::string text = i == kDbColumn && !row.result.lossDb
                               ? std::string("--")
                               : Fitted(column.figure(row.result), column.decimals, room);
        if (i == kMarginColumn) text += row.result.margin < kRequiredMargin ? "*" : " ";
        line += RightAligned(text, column.width);
    }
    return line;
}

void DrawCheckResult(const Core& core, int turns, const CheckConditions& conditions) {
    DrawCalculationPage(kTitle);
    SetColourRole(kPageRole);
    WriteRow(kCoreRow, std::string(core.name) + ", Material " + std::string(core.material) + " (" +
                           std::string(CoreKindText(core.kind)) + "), " + SizeText(core) + ", AL " + Short(core.al) +
                           Cp(" nH/N²"_cp));
    WriteRow(kConditionsRow, "Ae " + Short(core.ae) + Cp(" mm², le "_cp) + Short(core.le) + " mm;  " +
                                 std::to_string(turns) + (turns == 1 ? " Windung an " : " Windungen an ") +
                                 Short(conditions.resistance) + Cp(" Ω, "_cp) + Short(conditions.power) +
                                 Cp(" W, Tastverhältnis "_cp) + Short(conditions.duty * 100) + " %");
    SetColourRole(kHeadingRole);
    WriteRow(kTableHeadRow, TableHeading());
    int row = kFirstBandRow;
    bool lowMargin = false;
    bool overloaded = false;
    for (const CheckRow& band : CheckAllBands(core, turns, conditions)) {
        SetColourRole(kPageRole);
        WriteRow(row, BandLine(band));
        SetColourRole(VerdictRole(band.result.verdict));
        WriteText(VerdictLabel(band.result.verdict));
        lowMargin = lowMargin || band.result.margin < kRequiredMargin;
        overloaded = overloaded || !band.result.lossDb;
        ++row;
    }
    SetColourRole(kPageRole);
    std::string legend = lowMargin ? "* |Z| unter 4 R" : "";
    if (overloaded)
        legend += std::string(lowMargin ? "; " : "") + Cp("-- mehr Kernverlust als Leistung: trägt sie nicht"_cp);
    WriteRow(kLegendRow, legend);
    const WireResult wire = WireFor(core, turns, kDefaultWireDiameter);
    WriteRow(kWireRow, "Draht " + Short(kDefaultWireDiameter) + " mm: " + Short(wire.perWinding / 1000) +
                           " m je Wicklung; " +
                           (FitsInOneLayer(wire, turns) ? "passt in eine Lage" : "passt nicht in eine Lage") +
                           " (" + std::to_string(wire.layerPlaces) + Cp(" Plätze)"_cp));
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
