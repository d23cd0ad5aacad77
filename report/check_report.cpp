#include "report/check_report.hpp"

#include <algorithm>
#include <iterator>

#include "base/decimal_text.hpp"
#include "base/format.hpp"
#include "base/json.hpp"
#include "report/classic_pages.hpp"
#include "report/core_report.hpp"

namespace orben {

namespace {

// Each verdict's German word and JSON name, in the order of the enum.
struct VerdictWords {
    std::string_view text;
    std::string_view json;
};
constexpr VerdictWords kVerdictWords[] = {{"gut", "ok"}, {"warm", "warm"}, {"heiß", "hot"}};
static_assert(static_cast<std::size_t>(Verdict::Hot) + 1 == std::size(kVerdictWords));

// ---------------------------------------------------------------- cells

template <double CheckResult::*Member>
CheckCell FigureOf(const CheckRow& row) {
    return {row.result.*Member, {}, {}};
}

CheckCell BandCell(const CheckRow& row) { return {std::nullopt, row.band, {}}; }

CheckCell MarginCell(const CheckRow& row) { return {row.result.margin, {}, {}, row.result.margin < kRequiredMargin}; }

// None where the winding cannot carry the power.
CheckCell LossDbCell(const CheckRow& row) { return {row.result.lossDb, {}, {}}; }

CheckCell VerdictCell(const CheckRow& row) {
    return {std::nullopt, VerdictText(row.result.verdict), VerdictName(row.result.verdict)};
}

std::vector<CheckColumn> MakeColumns() {
    const std::string belowRule = "|Z| unter " + ShortestPlainText(kRequiredMargin);
    const CellSign lowMargin{"*", "*", belowRule + " · R: zu wenig Windungen für diese Frequenz", belowRule + " R"};
    const CellSign notCarried{"trägt nicht", "--", "", "mehr Kernverlust als Leistung: trägt sie nicht"};
    constexpr Align kLeft = Align::Left;
    constexpr Align kRight = Align::Right;
    constexpr int kAny = kShortestDecimals;
    // key, heading, unit, decimals, align, cell, {screen heading, width, colour}, mark, missing
    return {
        {"band", "Band", "", 0, kLeft, BandCell, {"", 6}, {}, {}},
        {"frequency", "f", "MHz", kAny, kRight, FigureOf<&CheckResult::frequency>, {}, {}, {}},
        {"muReal", "µ′", "", 1, kRight, FigureOf<&CheckResult::muReal>, {"µ'", 7}, {}, {}},
        {"muImag", "µ″", "", 1, kRight, FigureOf<&CheckResult::muImag>, {"µ\"", 7}, {}, {}},
        {"resistance", "", "", kAny, kRight, FigureOf<&CheckResult::resistance>, {}, {}, {}},
        {"reactance", "", "", kAny, kRight, FigureOf<&CheckResult::reactance>, {}, {}, {}},
        {"impedance", "|Z|", "Ω", 1, kRight, FigureOf<&CheckResult::impedance>, {"", 8}, {}, {}},
        {"inductance", "", "", kAny, kRight, FigureOf<&CheckResult::inductance>, {}, {}, {}},
        {"margin", "|Z|/R", "", 2, kRight, MarginCell, {"", 7}, lowMargin, {}},
        {"voltage", "", "", kAny, kRight, FigureOf<&CheckResult::voltage>, {}, {}, {}},
        {"flux", "B", "G", 1, kRight, FigureOf<&CheckResult::flux>, {"", 8}, {}, {}},
        {"fluxLimit", "Richtwert", "G", 1, kRight, FigureOf<&CheckResult::fluxLimit>, {"Bmax", 6}, {}, {}},
        {"coreLoss", "Kern", "W", 2, kRight, FigureOf<&CheckResult::coreLoss>, {"PKern/W", 8}, {}, {}},
        {"lossDb", "Verlust", "dB", 2, kRight, LossDbCell, {"dB", 6}, {}, notCarried},
        {"rise", "ΔT", "K", 1, kRight, FigureOf<&CheckResult::rise>, {"dT/K", 7}, {}, {}},
        {"verdict", "Urteil", "", 0, kLeft, VerdictCell, {"", 6, true}, {}, {}},
    };
}

const std::vector<CheckColumn>& Columns() {
    static const std::vector<CheckColumn> columns = MakeColumns();
    return columns;
}

bool InText(const CheckColumn& column) { return !column.heading.empty(); }
bool OnScreen(const CheckColumn& column) { return column.screen.width > 0; }

std::string FigureText(double figure, int decimals) {
    return decimals == kShortestDecimals ? ShortestPlainText(figure) : FormatFixed(figure, decimals);
}

std::string TextHeading(const CheckColumn& column) {
    std::string heading = column.heading;
    if (!column.unit.empty()) heading += " " + column.unit;
    if (!column.mark.text.empty()) heading += std::string(TextWidth(column.mark.text), ' ');
    return heading;
}

// A left-aligned column after another keeps a blank from it; a right-aligned
// one has its own blanks.
std::string OnScreenAt(const CheckColumn& column, bool first, const std::string& text) {
    if (column.align == Align::Right) return RightAligned(text, column.screen.width);
    return LeftAligned((first ? "" : " ") + text, column.screen.width);
}

std::string ScreenHeading(const CheckColumn& column) {
    if (!column.screen.heading.empty()) return column.screen.heading;
    return column.unit.empty() ? column.heading : column.heading + "/" + column.unit;
}

// The cell on the screen (UTF-8): the figure rounded to its room, the mark
// after it.
std::string ScreenCell(const CheckColumn& column, const CheckCell& cell) {
    if (!cell.figure) return cell.word.empty() ? column.missing.screen : std::string(cell.word);
    const std::size_t markWidth = TextWidth(column.mark.screen);
    std::string text = column.decimals == kShortestDecimals
                           ? ShortestPlainText(*cell.figure)
                           : Fitted(*cell.figure, column.decimals, column.screen.width - 1 - markWidth);
    if (markWidth > 0) text += cell.marked ? column.mark.screen : std::string(markWidth, ' ');
    return text;
}

std::string RowJson(const CheckRow& row) {
    JsonObject json;
    for (const CheckColumn& column : Columns()) {
        const CheckCell cell = column.cell(row);
        if (cell.figure)
            json.Number(column.key, *cell.figure);
        else if (!cell.word.empty())
            json.String(column.key, cell.jsonWord.empty() ? cell.word : cell.jsonWord);
        else
            json.Null(column.key);
    }
    return json.Text();
}

// The legend of what the rows mark or miss, one entry a sign, in the order
// of the columns (UTF-8).
std::vector<std::string> LegendEntries(const std::vector<CheckRow>& rows, Form form) {
    std::vector<std::string> entries;
    const auto add = [&](const CellSign& sign, bool occurs) {
        const std::string& legend = form == Form::Text ? sign.textLegend : sign.screenLegend;
        if (occurs && !legend.empty()) entries.push_back((form == Form::Text ? sign.text : sign.screen) + " " + legend);
    };
    for (const CheckColumn& column : Columns()) {
        if (!(form == Form::Text ? InText(column) : OnScreen(column))) continue;
        bool marked = false;
        bool missing = false;
        for (const CheckRow& row : rows) {
            const CheckCell cell = column.cell(row);
            marked = marked || cell.marked;
            missing = missing || (!cell.figure && cell.word.empty());
        }
        add(column.mark, marked);
        add(column.missing, missing);
    }
    return entries;
}

// "3 Windungen", "1 Windung".
std::string WindingText(int turns) { return std::to_string(turns) + (turns == 1 ? " Windung" : " Windungen"); }

// "an 50 Ω, 300 W, Tastverhältnis 100 %" (UTF-8).
std::string ConditionsText(const CheckConditions& c, Form form) {
    return "an " + Figure(c.resistance, form) + " Ω, " + Figure(c.power, form) + " W, Tastverhältnis " +
           Figure(c.duty * 100, form) + " %";
}

}  // namespace

std::string_view VerdictText(Verdict verdict) { return kVerdictWords[static_cast<std::size_t>(verdict)].text; }

std::string_view VerdictName(Verdict verdict) { return kVerdictWords[static_cast<std::size_t>(verdict)].json; }

std::span<const CheckColumn> CheckColumns() { return Columns(); }

const CheckColumn& CheckColumnFor(std::string_view key) {
    const auto& columns = Columns();
    return *std::find_if(columns.begin(), columns.end(), [&](const CheckColumn& c) { return c.key == key; });
}

std::string CheckCellText(const CheckColumn& column, const CheckRow& row) {
    const CheckCell cell = column.cell(row);
    if (!cell.figure) return cell.word.empty() ? column.missing.text : std::string(cell.word);
    std::string text = FigureText(*cell.figure, column.decimals);
    if (!column.mark.text.empty())
        text += cell.marked ? column.mark.text : std::string(TextWidth(column.mark.text), ' ');
    return text;
}

std::string CheckTitle(std::string_view title, const CheckSetup& setup) {
    return std::string(title) + ": " + WindingText(setup.turns) + " auf " + std::string(setup.core->name) + " " +
           ConditionsText(setup.conditions, Form::Text);
}

std::vector<std::string> WireLines(const CheckSetup& setup, Form form) {
    const WireResult wire = WireFor(*setup.core, setup.turns, setup.wireDiameter);
    const std::string fits =
        FitsInOneLayer(wire, setup.turns, setup.fold) ? "passt in eine Lage" : "passt nicht in eine Lage";
    const std::string places = std::to_string(wire.layerPlaces);
    if (form == Form::Screen)
        return {ScreenBytes("Draht " + Figure(setup.wireDiameter, form) +
                            " mm: " + Figure(wire.perWinding / 1000, form) + " m je Wicklung; " + fits + " (" + places +
                            " Plätze)")};
    const std::string folded = setup.fold == 1 ? ""
                                               : "; " + FoldText(setup.fold) + " gewickelt braucht sie " +
                                                     std::to_string(setup.fold * setup.turns);
    return {"Draht: " + FormatFixed(wire.perWinding / 1000, 2) + " m für die Wicklung (" +
                Figure(setup.wireDiameter, form) + " mm mit Isolation, 2 × 5 cm Anschluss)",
            "Eine Lage fasst " + places + " Windungen" + folded + ": " + fits};
}

std::vector<std::string> CheckText(std::string_view title, const CheckSetup& setup, const std::vector<CheckRow>& rows) {
    std::vector<std::string> lines = {CheckTitle(title, setup), CoreLine(*setup.core, Form::Text), ""};
    std::vector<std::vector<std::string>> table(1);
    std::vector<Align> align;
    for (const CheckColumn& column : Columns())
        if (InText(column)) {
            table[0].push_back(TextHeading(column));
            align.push_back(column.align);
        }
    for (const CheckRow& row : rows) {
        std::vector<std::string>& cells = table.emplace_back();
        for (const CheckColumn& column : Columns())
            if (InText(column)) cells.push_back(CheckCellText(column, row));
    }
    for (auto& line : AlignedColumns(table, align)) lines.push_back(std::move(line));
    for (auto& entry : LegendEntries(rows, Form::Text)) lines.push_back(std::move(entry));
    lines.emplace_back();
    for (auto& line : WireLines(setup, Form::Text)) lines.push_back(std::move(line));
    return lines;
}

std::string CheckJson(const CheckSetup& setup, const std::vector<CheckRow>& rows) {
    std::vector<std::string> rowTexts;
    rowTexts.reserve(rows.size());
    for (const CheckRow& row : rows) rowTexts.push_back(RowJson(row));
    const WireResult wire = WireFor(*setup.core, setup.turns, setup.wireDiameter);
    return JsonObject()
        .Raw("core", CoreJson(*setup.core))
        .Number("turns", setup.turns)
        .Number("r", setup.conditions.resistance)
        .Number("power", setup.conditions.power)
        .Number("duty", setup.conditions.duty)
        .Raw("rows", JsonArray(rowTexts))
        .Raw("wire", JsonObject().Number("perWinding", wire.perWinding).Number("layerPlaces", wire.layerPlaces).Text())
        .Text();
}

CheckScreen CheckScreenLines(const CheckSetup& setup, const std::vector<CheckRow>& rows) {
    const Core& core = *setup.core;
    const Form screen = Form::Screen;
    CheckScreen lines;
    lines.coreLine = CoreLine(core, screen);
    lines.conditionsLine =
        ScreenBytes("Ae " + Figure(core.ae, screen) + " mm², le " + Figure(core.le, screen) + " mm;  " +
                    WindingText(setup.turns) + " " + ConditionsText(setup.conditions, screen));
    std::string legend;
    for (const std::string& entry : LegendEntries(rows, screen)) legend += (legend.empty() ? "" : "; ") + entry;
    lines.legend = ScreenBytes(legend);

    bool first = true;
    for (const CheckColumn& column : Columns())
        if (OnScreen(column)) {
            lines.heading += OnScreenAt(column, first, ScreenHeading(column));
            first = false;
        }
    lines.heading = ScreenBytes(lines.heading);

    for (const CheckRow& row : rows) {
        CheckScreenRow& line = lines.rows.emplace_back(CheckScreenRow{{}, row.result.verdict});
        first = true;
        for (const CheckColumn& column : Columns()) {
            if (!OnScreen(column)) continue;
            const std::string text = ScreenBytes(OnScreenAt(column, first, ScreenCell(column, column.cell(row))));
            first = false;
            if (line.segments.empty() || line.segments.back().inVerdictColour != column.screen.inVerdictColour)
                line.segments.push_back({text, column.screen.inVerdictColour});
            else
                line.segments.back().text += text;
        }
    }
    lines.wireLine = WireLines(setup, screen).front();
    return lines;
}

}  // namespace orben
