/*
 * Turns a setup into a finished core check and writes that check as text, JSON and screen lines.
 * RunCheck hands the frequencies to the model, and RowsOf then pairs each place with its
 * calculated point. All three outputs walk the one list from Columns(), calling each column's cell
 * function on a row and letting the column's range, signs and widths decide how the cell looks.
 * Rows hold pointers into the report, so the report must outlive them. Text stays in UTF-8 until
 * the screen lines are built, where it is converted to CP437.
 */
#include "report/check_report.hpp"

#include <algorithm>
#include <iterator>
#include <numbers>

#include "base/cp437.hpp"
#include "base/decimal_text.hpp"
#include "base/format.hpp"
#include "base/json.hpp"
#include "report/classic_pages.hpp"
#include "report/column_json.hpp"
#include "report/core_report.hpp"
#include "texts/check_texts.hpp"

namespace orben {

namespace {

using namespace check_texts;

// The widths of the screen columns in MakeColumns add up to exactly this: 6 + 6 + 8 + 10 + 9 + 7 +
// 10 + 20 = 76. Heading and rows are not cut to the frame later, so a new screen column has to
// take its width from the others.
constexpr std::size_t kScreenWidth = 76;  // between the page frame's edges

// ---------------------------------------------------------------- cells

using figures::kKelvin;

// Both return references into the report's point, not copies, so they hold only as long as the
// report does.
const CaseFigures& Nominal(const CheckRow& row) { return row.point->nominal; }
const CaseFigures& Worst(const CheckRow& row) { return row.point->worst; }

// Whether the weakest core gives a reason a higher level than the nominal one.
bool WorstDecides(const CheckRow& row, Reason reason) {
    // Strictly higher: where both verdicts give the reason the same level, the weakest core adds
    // nothing and its figure stays out of the cell.
    return row.point->worstVerdict.Of(reason) > row.point->nominalVerdict.Of(reason);
}

// An empty value is allowed and makes a cell without figure or word, which CheckCellText writes as
// the column's missing sign.
CheckCell FigureCell(std::optional<double> value) { return {value, {}, {}, {}, {}, {}, false}; }

// The name goes into the word, the fourth member, because CheckCellText takes words only where
// there is no figure.
CheckCell BandCell(const CheckRow& row) { return {{}, {}, {}, std::string(row.band), {}, {}, false}; }
CheckCell FrequencyCell(const CheckRow& row) { return FigureCell(row.point->frequencyMhz); }
CheckCell MuRealCell(const CheckRow& row) { return FigureCell(Nominal(row).mu.real); }
CheckCell MuImagCell(const CheckRow& row) { return FigureCell(Nominal(row).mu.imag); }
CheckCell ResistanceCell(const CheckRow& row) { return FigureCell(Nominal(row).zw.re); }
CheckCell ReactanceCell(const CheckRow& row) { return FigureCell(Nominal(row).zw.im); }
CheckCell ImpedanceCell(const CheckRow& row) { return FigureCell(Nominal(row).impedance); }
CheckCell InductanceCell(const CheckRow& row) { return FigureCell(Nominal(row).inductance); }

CheckCell MarginCell(const CheckRow& row) {
    CheckCell cell = FigureCell(Nominal(row).margin);
    cell.marked = row.point->marginLow;
    return cell;
}
CheckCell MarginWorstCell(const CheckRow& row) { return FigureCell(Worst(row).margin); }

// The weakest core's SWR is attached only where it raises the level of the Match reason; swrWorst
// gives it for every row.
CheckCell SwrCell(const CheckRow& row) {
    CheckCell cell = FigureCell(Nominal(row).swr);
    if (WorstDecides(row, Reason::Match)) cell.worst = Worst(row).swr;
    return cell;
}
CheckCell SwrWorstCell(const CheckRow& row) { return FigureCell(Worst(row).swr); }

CheckCell VoltageCell(const CheckRow& row) { return FigureCell(row.point->voltage); }
CheckCell VoltagePeakCell(const CheckRow& row) { return FigureCell(row.point->voltagePeak); }
CheckCell HighVoltageCell(const CheckRow& row) { return FigureCell(row.point->highVoltage); }
CheckCell HighVoltagePeakCell(const CheckRow& row) { return FigureCell(row.point->highVoltagePeak); }

CheckCell FluxCell(const CheckRow& row) {
    CheckCell cell = FigureCell(row.point->flux);
    cell.marked = row.point->fluxAboveGuideline;
    return cell;
}
CheckCell FluxLimitCell(const CheckRow& row) { return FigureCell(row.point->fluxGuideline); }
// Neither a figure nor a word, only a JSON literal. That works because this column has no heading
// and no screen width, so the text and the screen never ask for it.
CheckCell FluxAboveCell(const CheckRow& row) {
    CheckCell cell;
    cell.json = row.point->fluxAboveGuideline ? "true" : "false";
    return cell;
}
CheckCell SaturationCell(const CheckRow& row) { return FigureCell(row.point->saturation); }
CheckCell LossDensityCell(const CheckRow& row) { return FigureCell(row.point->lossDensity); }

// A loss above the power is what the core would take, not what it can:
// the text says "> P".
CheckCell CoreLossCell(const CheckRow& row) {
    // The bound changes from check to check, so it travels with the cell, and FigureText puts it
    // in place of the column's own. With 300 W set, a calculated 450 W is printed against the
    // bound 300.
    CheckCell cell = FigureCell(Nominal(row).coreLoss);
    cell.largest = row.report->setup.input.power;
    return cell;
}
CheckCell CoreLossWorstCell(const CheckRow& row) { return FigureCell(Worst(row).coreLoss); }
CheckCell LossShareCell(const CheckRow& row) { return FigureCell(Nominal(row).loss.share); }
// None where the winding cannot carry the power.
CheckCell LossDbCell(const CheckRow& row) { return FigureCell(Nominal(row).loss.decibel); }
CheckCell LossDbWorstCell(const CheckRow& row) { return FigureCell(Worst(row).loss.decibel); }

// Temperature rise feeds two reasons, so either of them reaching a higher level on the weakest
// core is enough to show its rise as well.
CheckCell RiseCell(const CheckRow& row) {
    CheckCell cell = FigureCell(Nominal(row).heat.rise);
    if (WorstDecides(row, Reason::Heat) || WorstDecides(row, Reason::Curie)) cell.worst = Worst(row).heat.rise;
    return cell;
}
CheckCell RiseWorstCell(const CheckRow& row) { return FigureCell(Worst(row).heat.rise); }
CheckCell CoreTemperatureCell(const CheckRow& row) { return FigureCell(row.point->coreTemperature); }
CheckCell CoreTemperatureWorstCell(const CheckRow& row) { return FigureCell(row.point->coreTemperatureWorst); }
CheckCell TauCell(const CheckRow& row) { return FigureCell(Nominal(row).heat.tauMinutes); }
CheckCell RiseAfterCell(const CheckRow& row) { return FigureCell(Nominal(row).riseAfterMinutes); }
CheckCell CapacitanceCell(const CheckRow& row) { return FigureCell(row.report->check.capacitancePf); }
CheckCell SelfResonanceCell(const CheckRow& row) { return FigureCell(row.report->check.selfResonanceMhz); }

// Declared ahead because MakeColumns stores its address, while its body reads a width from the
// finished columns and so stands after Columns().
CheckCell VerdictCell(const CheckRow& row);
CheckCell ReasonsCell(const CheckRow& row) {
    CheckCell cell;
    cell.json = ReasonsJson(row.point->verdict);
    return cell;
}
CheckCell WordCell(const CheckRow& row) {
    CheckCell cell;
    cell.word = ShownVerdictWord(row.point->verdict.word);
    return cell;
}

// The shown test of the riseAfter column: without a time in the setup the text leaves the column
// out, while the JSON row keeps its member.
bool WithMinutes(const CheckSetup& setup) { return setup.input.minutes.has_value(); }

// The columns in the language in use.
std::vector<CheckColumn> MakeColumns() {
    // The rule's number is taken from kMarginRule, so the legend follows a change of the constant.
    const std::string belowRule = TrString(kZBelow) + ShortestPlainText(kMarginRule);
    const CellSign lowMargin{"*", "*", "* " + belowRule + TrString(kTooFewTurns), "* " + belowRule + " R"};
    const CellSign aboveGuideline{"+", "+", TrString(kAboveGuideline), TrString(kAboveGuidelineShort)};
    // In the text the cell itself says in words that the power cannot be carried, so its legend is
    // empty. The screen has room only for "--" and needs the legend to explain it.
    const CellSign notCarried{TrString(kCarry), "--", "", TrString(kCannotCarryPower)};
    const CellSign weakest{"/", "/", TrString(kWeakestLegend), TrString(kWeakestLegendShort)};
    // Both legends are empty, so a missing SWR or τ adds no legend entry.
    const CellSign none{kNoFigure.data(), kNoFigure.data(), "", ""};
    constexpr Align kLeft = Align::Left;
    constexpr Align kRight = Align::Right;
    using namespace figures;
    // key, heading, unit, range, align, cell, {screen heading, width, colour}, mark, missing, worst, shown
    return {
        {"band", "Band", "", kGivenFigure, kLeft, BandCell, {"", 6}, {}, {}, {}},
        {"frequency", "f", "MHz", kGivenFigure, kRight, FrequencyCell, {"f/MHz", 6}, {}, {}, {}},
        {"muReal", "µ′", "", kPermeability, kRight, MuRealCell, {}, {}, {}, {}},
        {"muImag", "µ″", "", kPermeability, kRight, MuImagCell, {}, {}, {}, {}},
        {"resistance", "", "", kOhm, kRight, ResistanceCell, {}, {}, {}, {}},
        {"reactance", "", "", kOhm, kRight, ReactanceCell, {}, {}, {}, {}},
        {"impedance", "|Z|", "Ω", kOhm, kRight, ImpedanceCell, {}, {}, {}, {}},
        {"inductance", "", "", kOhm, kRight, InductanceCell, {}, {}, {}, {}},
        {"margin", "|Z|/R", "", kMargin, kRight, MarginCell, {"", 8}, lowMargin, {}, {}},
        {"marginWorst", "", "", kMargin, kRight, MarginWorstCell, {}, {}, {}, {}},
        {"swr", "SWR", "", kSwr, kRight, SwrCell, {"", 10}, {}, none, weakest},
        {"swrWorst", "", "", kSwr, kRight, SwrWorstCell, {}, {}, {}, {}},
        {"voltage", "", "", kVolt, kRight, VoltageCell, {}, {}, {}, {}},
        {"voltagePeak", "", "", kVolt, kRight, VoltagePeakCell, {}, {}, {}, {}},
        {"highVoltage", "", "", kVolt, kRight, HighVoltageCell, {}, {}, {}, {}},
        {"highVoltagePeak", "", "", kVolt, kRight, HighVoltagePeakCell, {}, {}, {}, {}},
        {"flux", "B", "G", kGauss, kRight, FluxCell, {"B/G", 9}, aboveGuideline, {}, {}},
        {"fluxLimit", TrString(kGuidelineHeading), "G", kGuideline, kRight, FluxLimitCell, {}, {}, {}, {}},
        {"fluxAboveGuideline", "", "", kGivenFigure, kRight, FluxAboveCell, {}, {}, {}, {}},
        {"saturation", "", "", kGuideline, kRight, SaturationCell, {}, {}, {}, {}},
        {"lossDensity", "", "", kWatt, kRight, LossDensityCell, {}, {}, {}, {}},
        {"coreLoss", TrString(kCoreLossHeading), "W", kWatt, kRight, CoreLossCell, {}, {}, {}, {}},
        {"coreLossWorst", "", "", kWatt, kRight, CoreLossWorstCell, {}, {}, {}, {}},
        {"lossShare", "", "", kWatt, kRight, LossShareCell, {}, {}, {}, {}},
        {"lossDb", TrString(kLossHeading), "dB", kDecibel, kRight, LossDbCell, {"dB", 7}, {}, notCarried, {}},
        {"lossDbWorst", "", "", kDecibel, kRight, LossDbWorstCell, {}, {}, {}, {}},
        {"rise", "ΔT", "K", kKelvin, kRight, RiseCell, {"dT/K", 10}, {}, {}, weakest},
        {"riseWorst", "", "", kKelvin, kRight, RiseWorstCell, {}, {}, {}, {}},
        {"coreTemperature", "", "", kCelsius, kRight, CoreTemperatureCell, {}, {}, {}, {}},
        {"coreTemperatureWorst", "", "", kCelsius, kRight, CoreTemperatureWorstCell, {}, {}, {}, {}},
        {"tau", "τ", "min", kMinutes, kRight, TauCell, {}, {}, none, {}},
        {"riseAfter", TrString(kRiseAfterHeading), "K", kKelvin, kRight, RiseAfterCell, {}, {}, none, {}, WithMinutes},
        {"capacitance", "", "", kPicofarad, kRight, CapacitanceCell, {}, {}, {}, {}},
        {"selfResonance", "", "", kMegahertz, kRight, SelfResonanceCell, {}, {}, {}, {}},
        {"verdict",
         TrString(kVerdictHeading),
         "",
         kGivenFigure,
         kLeft,
         VerdictCell,
         {TrString(kVerdictHeading), 20, true},
         {},
         {},
         {}},
        {"reasons", "", "", kGivenFigure, kLeft, ReasonsCell, {}, {}, {}, {}},
        {"word", "", "", kGivenFigure, kLeft, WordCell, {}, {}, {}, {}},
    };
}

// Built once for each language, the first time that language asks.
const std::vector<CheckColumn>& Columns() {
    // The headings and legends are fixed in the language current when a list is built, hence one
    // list for each. Every language other than English gets the German list. The lists are static,
    // so references to columns and their signs stay valid after the call.
    if (CurrentLanguage() == Language::English) {
        static const std::vector<CheckColumn> english = MakeColumns();
        return english;
    }
    static const std::vector<CheckColumn> german = MakeColumns();
    return german;
}

// Asking for the column here does not recurse into building the list: MakeColumns only stores this
// function's address, and the call comes once a row is written.
CheckCell VerdictCell(const CheckRow& row) {
    const CoreVerdict& verdict = row.point->verdict;
    CheckCell cell;
    cell.word = VerdictText(verdict, Form::Text);
    // The screen's column keeps a blank before the words.
    cell.screenWord = VerdictText(verdict, CheckColumnFor("verdict").screen.width - 1);
    // The JSON gets the name of the level instead of the displayed words, which have a form of
    // their own for the text and the screen.
    cell.json = JsonString(LevelName(verdict.level));
    return cell;
}

// An empty heading alone keeps a column in the JSON only, as with coreLossWorst.
bool InText(const CheckColumn& column, const CheckSetup& setup) {
    return !column.heading.empty() && (column.shown == nullptr || column.shown(setup));
}
// Here the width decides, not the heading: band has an empty screen heading but width 6, so it is
// shown and borrows the text's heading.
bool OnScreen(const CheckColumn& column, const CheckSetup& setup) {
    return column.screen.width > 0 && (column.shown == nullptr || column.shown(setup));
}

const std::string& Sign(const CellSign& sign, Form form) { return form == Form::Text ? sign.text : sign.screen; }

// The range is copied before a row's bound replaces its largest value, so the shared column stays
// unchanged for the next row. The nominal and the weakest core's figure in a cell both go through
// here and get the same bound.
std::string FigureText(const CheckColumn& column, const CheckCell& cell, double figure) {
    FigureRange range = column.range;
    if (cell.largest) range.largest = *cell.largest;
    return BoundedFigure(figure, range);
}

// For riseAfter the fixed heading gives way to one naming the time asked for, so 15 minutes ends
// in "15 min K" once the unit is added.
std::string TextHeading(const CheckColumn& column, const CheckSetup& setup) {
    std::string heading = column.heading;
    if (column.key == "riseAfter" && setup.input.minutes)
        heading = TrString(kRiseAfter) + ShortestPlainText(*setup.input.minutes) + " min";
    if (!column.unit.empty()) heading += " " + column.unit;
    // Unmarked figures end in blanks as wide as the mark, so the heading gets the same blanks.
    // Without them a right-aligned heading such as "|Z|/R" would stand one place to the right of
    // its figures.
    if (!column.mark.text.empty()) heading += std::string(TextWidth(column.mark.text), ' ');
    return heading;
}

// A left-aligned column after another keeps a blank from it; a right-aligned
// one has its own blanks.
std::string OnScreenAt(const CheckColumn& column, bool first, const std::string& text) {
    // The leading blank of a left-aligned column counts towards its width: the verdict's 20 places
    // leave 19 for words, which is the width VerdictCell asks for.
    if (column.align == Align::Right) return RightAligned(text, column.screen.width);
    return LeftAligned((first ? "" : " ") + text, column.screen.width);
}

// A screen heading set in the column wins, as "dT/K" does over "ΔT". Without one the text's
// heading is used, with "/" and the unit if there is a unit.
std::string ScreenHeading(const CheckColumn& column) {
    if (!column.screen.heading.empty()) return column.screen.heading;
    return column.unit.empty() ? column.heading : column.heading + "/" + column.unit;
}

std::string RowJson(const CheckRow& row) { return ColumnsRowJson(std::span<const CheckColumn>(Columns()), row); }

// The legend of what the rows mark, miss or show of the weakest core, one
// entry a sign, in the order of the columns (UTF-8).
std::vector<std::string> LegendEntries(const CheckReport& report, Form form) {
    const std::vector<CheckRow> rows = RowsOf(report);
    std::vector<std::string> entries;
    // Entries are compared by their legend text, so the weakest-core sign shared by SWR and ΔT is
    // explained once even when both columns use it.
    const auto add = [&](const CellSign& sign, bool occurs) {
        const std::string& legend = form == Form::Text ? sign.textLegend : sign.screenLegend;
        if (occurs && !legend.empty() && std::find(entries.begin(), entries.end(), legend) == entries.end())
            entries.push_back(legend);
    };
    for (const CheckColumn& column : Columns()) {
        // A sign in a column this form does not show must not reach the legend, so the same test
        // as for the table comes first.
        if (!(form == Form::Text ? InText(column, report.setup) : OnScreen(column, report.setup))) continue;
        bool marked = false;
        bool missing = false;
        bool worst = false;
        for (const CheckRow& row : rows) {
            const CheckCell cell = column.cell(row);
            marked = marked || cell.marked;
            // A cell with words counts as present even though it has no figure; otherwise each
            // band name and verdict would look like a missing value.
            missing = missing || (!cell.figure && cell.word.empty());
            // Having a worst figure is not enough, since CheckCellText drops it when both figures
            // print alike. Searching the written cell for the sign keeps the legend from
            // explaining a "/" that no row shows.
            worst = worst || (cell.worst && CheckCellText(column, row, form).find(Sign(column.worst, form)) !=
                                                std::string::npos);
        }
        add(column.mark, marked);
        add(column.missing, missing);
        add(column.worst, worst);
    }
    return entries;
}

// The values are matched by position, so their order matters. The resonance from the input and the
// calculated self-resonance are both passed, as separate values.
SelfResonanceFacts ResonanceFacts(const CheckReport& report) {
    const CoreCheck& c = report.check;
    return {c.capacitanceSource, c.capacitancePf, report.setup.input.resonanceMhz, c.selfResonanceMhz,
            c.selfResonanceWorstMhz};
}

}  // namespace

// ---------------------------------------------------------------- the check

Result<CheckReport> RunCheck(const CheckSetup& setup) {
    // The frequencies keep the order of the places, because RowsOf later matches place and point
    // by index alone.
    std::vector<double> frequencies;
    frequencies.reserve(setup.places.size());
    for (const BandFrequency& place : setup.places) frequencies.push_back(place.frequency);
    Result<CoreCheck> check = CheckCore(setup.input, frequencies);
    if (!check) return check.failure();
    // The report keeps its own copy of the setup, so the caller may change or drop the one passed
    // in.
    return CheckReport{setup, std::move(check).value()};
}

// Each row points at the report and at an element of its points. The report must therefore stay
// alive and its points unchanged while the rows are in use; a temporary report would leave them
// dangling.
std::vector<CheckRow> RowsOf(const CheckReport& report) {
    std::vector<CheckRow> rows;
    // The shorter list sets the number of rows, so no index runs past either one.
    const std::size_t count = std::min(report.setup.places.size(), report.check.points.size());
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) rows.push_back({report.setup.places[i].name, &report.check.points[i], &report});
    return rows;
}

std::span<const CheckColumn> CheckColumns() { return Columns(); }

const CheckColumn& CheckColumnFor(std::string_view key) {
    const auto& columns = Columns();
    return *std::find_if(columns.begin(), columns.end(), [&](const CheckColumn& c) { return c.key == key; });
}

std::string CheckCellText(const CheckColumn& column, const CheckRow& row, Form form) {
    const CheckCell cell = column.cell(row);
    // Without a figure the order of choice is the screen's own words (screen form only), then the
    // general words, then the missing sign.
    if (!cell.figure) {
        if (form == Form::Screen && !cell.screenWord.empty()) return cell.screenWord;
        return cell.word.empty() ? Sign(column.missing, form) : cell.word;
    }
    std::string text = FigureText(column, cell, *cell.figure);
    if (cell.worst) {
        const std::string worst = FigureText(column, cell, *cell.worst);
        // The comparison is between printed texts, not values: if 96.1 and 96.3 both print as
        // "96", the cell stays "96" and does not become "96/96".
        if (worst != text) text += Sign(column.worst, form) + worst;
    }
    const std::string& mark = Sign(column.mark, form);
    // An unmarked figure gets blanks as wide as the mark, so "12 " and "12*" keep their digits in
    // line when aligned right. Columns without a mark add nothing.
    if (!mark.empty()) text += cell.marked ? mark : std::string(TextWidth(mark), ' ');
    return text;
}

// ---------------------------------------------------------------- the lines

std::string CheckConditions(const CheckSetup& setup, Form form) {
    const CoreCheckInput& in = setup.input;
    return TrString(kAt) + Figure(in.resistance, form) + " Ω, " + Figure(in.power, form) + " W, " +
           DutyText(setup.duty, form) + TrString(kAmbient) + Figure(in.ambient, form) + " °C";
}

std::string CheckTitle(std::string_view title, const CheckSetup& setup) {
    return CheckHeading(title, setup) + " " + CheckConditions(setup, Form::Text);
}

std::string CheckHeading(std::string_view title, const CheckSetup& setup) {
    return std::string(title) + ": " + TurnsText(setup.input.turns) + TrString(kOn) + std::string(setup.input.core->name);
}

std::string VoltageLine(const CheckReport& report) {
    using figures::kVolt;
    // The peak is the RMS value times √2, the ratio for a sine: 100 V RMS gives about 141.4 V
    // peak. It is worked out from the unrounded RMS value, so rounding does not add up.
    const auto volts = [](double rms) {
        return BoundedFigure(rms, kVolt) + TrString(kVoltsRms) + BoundedFigure(rms * std::numbers::sqrt2, kVolt) +
               TrString(kVoltsPeak);
    };
    std::string line =
        TrString(kVoltageAcross) + volts(RmsVoltage(report.setup.input.power, report.setup.input.resistance));
    if (const auto& high = report.setup.input.highSideResistance)
        line += TrString(kHighSideAt) + Figure(*high, Form::Text) +
                " Ω: " + volts(RmsVoltage(report.setup.input.power, *high)) + TrString(kWhatMustStand);
    return line;
}

std::vector<std::string> WireLines(const CheckReport& report, Form form) {
    const CoreCheck& c = report.check;
    const CoreCheckInput& in = report.setup.input;
    // perWinding is divided by 1000 for display in both forms, so 640 reads as 0.64; the JSON
    // gives it undivided.
    const std::string fits(OneLayerText(c.fitsOneLayer));
    const std::string places = std::to_string(c.wire.layerPlaces);
    // The screen's line is returned already converted to CP437, while the text lines below are
    // UTF-8. A caller must not convert the screen's line a second time.
    if (form == Form::Screen)
        return {ScreenBytes(TrString(kWireLead) + Figure(in.wireMm, form) +
                            " mm: " + Figure(c.wire.perWinding / 1000, form) + TrString(kPerWinding) + fits + " (" +
                            places + TrString(kPlaces))};
    // A fold of 1 is a plain winding and adds no words. For any other fold the line also names the
    // places needed, to compare with those the layer holds.
    const std::string folded = in.fold == 1 ? ""
                                            : TrString(kWoundBefore) + FoldText(in.fold) + TrString(kWoundAfter) +
                                                  std::to_string(c.placesNeeded);
    return {TrString(kWireText) + FormatFixed(c.wire.perWinding / 1000, 2) + TrString(kForTheWinding) +
                Figure(in.wireMm, form) + TrString(kWithInsulation),
            TrString(kOneLayerHolds) + TurnsText(c.wire.layerPlaces) + folded + ": " + fits};
}

// ---------------------------------------------------------------- the forms

std::vector<std::string> CheckText(std::string_view title, const CheckReport& report) {
    const CheckSetup& setup = report.setup;
    const ToroidCore& core = *setup.input.core;
    std::vector<std::string> lines = {CheckTitle(title, setup),
                                      CoreIdentity(core, *report.check.revision, Form::Text),
                                      CoreSize(core, Form::Text),
                                      SelfResonanceLine(ResonanceFacts(report), Form::Text),
                                      VoltageLine(report),
                                      ""};
    // The table starts with one empty row for the headings. Headings, alignments and cells are all
    // chosen by InText with the same setup, so every row has one entry for each alignment.
    std::vector<std::vector<std::string>> table(1);
    std::vector<Align> align;
    for (const CheckColumn& column : Columns())
        if (InText(column, setup)) {
            table[0].push_back(TextHeading(column, setup));
            align.push_back(column.align);
        }
    for (const CheckRow& row : RowsOf(report)) {
        std::vector<std::string>& cells = table.emplace_back();
        for (const CheckColumn& column : Columns())
            if (InText(column, setup)) cells.push_back(CheckCellText(column, row, Form::Text));
    }
    for (auto& line : AlignedColumns(table, align)) lines.push_back(std::move(line));
    for (auto& entry : LegendEntries(report, Form::Text)) lines.push_back(std::move(entry));
    lines.emplace_back();
    for (auto& line : WireLines(report, Form::Text)) lines.push_back(std::move(line));
    return lines;
}

std::string CheckJson(const CheckReport& report) {
    const CheckSetup& setup = report.setup;
    const CoreCheckInput& in = setup.input;
    const CoreCheck& c = report.check;
    std::vector<std::string> rowTexts;
    for (const CheckRow& row : RowsOf(report)) rowTexts.push_back(RowJson(row));
    // A lone place named "f" is a single frequency given directly. Only then does the JSON's "f"
    // hold a number; for bands, or a lone place with another name, it is null.
    const bool single = setup.places.size() == 1 && setup.places.front().name == "f";
    // An absent value is written as null instead of being left out, so a reader finds the same
    // members in every check.
    const auto optional = [](JsonObject& json, std::string_view key, std::optional<double> value) -> JsonObject& {
        return value ? json.Number(key, *value) : json.Null(key);
    };
    JsonObject json;
    json.Number("schema", 2).Raw("core", CoreJson(*in.core, *c.revision));
    json.Number("turns", in.turns).Number("r", in.resistance).Number("power", in.power);
    if (setup.duty.mode)
        json.String("mode", ModeName(*setup.duty.mode));
    else
        json.Null("mode");
    json.Number("duty", in.duty);
    optional(json, "f", single ? std::optional<double>(setup.places.front().frequency) : std::nullopt);
    json.Number("wire", in.wireMm);
    // "cs" and "srf" repeat what was asked, so at most one of them holds a number, depending on
    // the source of the capacitance. The values the check worked with follow as "capacitance" and
    // "selfResonance".
    optional(json, "cs", in.capacitance == CapacitanceSource::Given ? std::optional<double>(in.capacitancePf)
                                                                    : std::nullopt);
    optional(json, "srf", in.capacitance == CapacitanceSource::FromResonance ? std::optional<double>(in.resonanceMhz)
                                                                             : std::nullopt);
    json.Number("ambient", in.ambient).String("revision", c.revision->revision);
    optional(json, "rout", in.highSideResistance);
    optional(json, "minutes", in.minutes);
    json.String("capacitanceSource", CapacitanceSourceName(c.capacitanceSource))
        .Number("capacitance", c.capacitancePf);
    optional(json, "selfResonance", c.selfResonanceMhz);
    optional(json, "selfResonanceWorst", c.selfResonanceWorstMhz);
    json.Number("tolerance", c.tolerance).Number("surface", c.surfaceCm2);
    // The rows are already finished JSON objects, so they go in raw; as strings they would be
    // quoted.
    json.Raw("rows", JsonArray(rowTexts));
    json.Raw("winding", JsonObject()
                         .Number("perTurn", c.wire.perTurn)
                         .Number("perWinding", c.wire.perWinding)
                         .Number("layerPlaces", c.wire.layerPlaces)
                         .Number("placesNeeded", c.placesNeeded)
                         .Bool("fitsOneLayer", c.fitsOneLayer)
                         .Text());
    return json.Text();
}

CheckScreen CheckScreenLines(const CheckReport& report) {
    const CheckSetup& setup = report.setup;
    const ToroidCore& core = *setup.input.core;
    const Form screen = Form::Screen;
    CheckScreen lines;
    // The identity and the AL text are joined as they come in the screen form, and only the
    // separator is converted here.
    lines.coreLine = CoreIdentity(core, *report.check.revision, screen) + ScreenBytes(", ") + AlText(core, screen);
    lines.conditionsLine = ScreenBytes(TurnsText(setup.input.turns) + " " + CheckConditions(setup, screen));
    lines.resonanceLine = ScreenBytes(SelfResonanceLine(ResonanceFacts(report), screen));
    for (const std::string& entry : LegendEntries(report, screen)) lines.legend.push_back(ScreenBytes(entry));

    bool first = true;
    for (const CheckColumn& column : Columns())
        if (OnScreen(column, setup)) {
            lines.heading += OnScreenAt(column, first, ScreenHeading(column));
            first = false;
        }
    // The heading is padded as UTF-8 and converted once complete; each cell below is likewise
    // padded before its conversion.
    lines.heading = ScreenBytes(lines.heading);

    for (const CheckRow& row : RowsOf(report)) {
        // The row takes its colour level from the point's combined verdict, not from the nominal
        // or the weakest core's alone. The reference stays good because rows does not grow again
        // until the next pass.
        CheckScreenRow& line = lines.rows.emplace_back(CheckScreenRow{{}, row.point->verdict.level});
        first = true;
        for (const CheckColumn& column : Columns()) {
            if (!OnScreen(column, setup)) continue;
            const std::string text = ScreenBytes(OnScreenAt(column, first, CheckCellText(column, row, screen)));
            first = false;
            // Neighbouring cells of the same colour are merged, so a segment begins only where the
            // colour changes. With the present columns a row has two: the seven from the band to
            // ΔT in the page's colour, then the verdict in its own.
            if (line.segments.empty() || line.segments.back().inVerdictColour != column.screen.inVerdictColour)
                line.segments.push_back({text, column.screen.inVerdictColour});
            else
                line.segments.back().text += text;
        }
    }
    // The screen form of WireLines holds exactly one line, already in CP437, so it is taken
    // without ScreenBytes.
    lines.wireLine = WireLines(report, screen).front();
    // Nothing runs past the page's frame.
    for (std::string* line : {&lines.coreLine, &lines.conditionsLine, &lines.resonanceLine, &lines.wireLine})
        *line = cp437::CutAtWord(*line, kScreenWidth);
    return lines;
}

}  // namespace orben
