/*
 * Carries a transformer from its setup to its printed forms: plain text, screen pages, the
 * picture's heading lines and JSON. RunTransformer computes the design and packs it with its setup
 * into a report, and TransformerRows pairs the report's places with the design's points by index.
 * The tables hang on one compile-time list of columns, which name the function that makes a cell
 * from a row; text tables, screen views, legends and JSON rows walk that same list. Strings stay
 * UTF-8 while they are measured and cut, and the screen path turns them into screen bytes as its
 * last step.
 */
#include "report/transformer_report.hpp"

#include <algorithm>
#include <array>
#include <numbers>

#include "base/cp437.hpp"
#include "base/json.hpp"
#include "report/column_json.hpp"
#include "report/core_report.hpp"
#include "texts/check_texts.hpp"
#include "texts/transformer_texts.hpp"

namespace orben {

namespace {

using namespace transformer_texts;

// The screen widths in the column list add up against this: the power table takes
// 6+7+7+6+6+5+8+5+5+21 = 76, the match table with a capacitor 6+7+8+8+7+12+12+7+7 = 74. A wider or
// additional column in the power table therefore takes its room from the verdict, which stands
// last.
constexpr std::size_t kScreenWidth = 76;  // between the page frame's edges

// The ranges of the transformer's own figures.
constexpr FigureRange kRatioFigure{4, 2, 1e6};            // 1:49, 1:44.44
constexpr FigureRange kMillisiemens{3, 3, 99999, 0.001};  // G_m, B_m: 2.31, -0.97
constexpr FigureRange kAmpere{2, 3, 9999, 0.001};         // 0.081, 0.61
constexpr FigureRange kPercent{2, 1, 9999, 0.1};          // 10, 0.5
constexpr FigureRange kSmallOhm{3, 4, 99999, 0.0001};     // R_cu: 0.0211

// ---------------------------------------------------------------- cells

const TransformerCase& Nominal(const TransformerRow& row) { return row.point->nominal; }
const TransformerCase& Worst(const TransformerRow& row) { return row.point->worst; }

// Whether the weakest core gives a reason a higher level than the nominal one.
bool WorstDecides(const TransformerRow& row, Reason reason) {
    // The comparison is strict: where both cores reach the same level for a reason, the nominal
    // figure stands alone in the cell.
    return row.point->worstVerdict.Of(reason) > row.point->nominalVerdict.Of(reason);
}

// A capacitance of 0 stands for no capacitor. As the `shown` condition of the columns swr,
// capacitorVoltage and capacitorCurrent, this takes them out of the text and screen tables when
// there is none.
bool WithCapacitor(const TransformerReport& report) { return report.design.capacitorPf > 0; }

// The braces fill the cell by position, with the figure first, the word fourth and ready JSON
// last. An empty optional gives a cell without a figure, which TransformerCellText shows as the
// column's missing sign.
TransformerCell FigureCell(std::optional<double> value) { return {value, {}, {}, {}, {}, {}}; }
TransformerCell JsonCell(std::string json) { return {{}, {}, {}, {}, {}, std::move(json)}; }

TransformerCell BandCell(const TransformerRow& row) { return {{}, {}, {}, std::string(row.band), {}, {}}; }
TransformerCell FrequencyCell(const TransformerRow& row) { return FigureCell(row.point->frequencyMhz); }
TransformerCell MuRealCell(const TransformerRow& row) { return FigureCell(Nominal(row).mu.real); }
TransformerCell MuImagCell(const TransformerRow& row) { return FigureCell(Nominal(row).mu.imag); }
// The design holds siemens and the column prints millisiemens, so 0.00231 S becomes 2.31.
TransformerCell ConductanceCell(const TransformerRow& row) {
    return FigureCell(1000 * Nominal(row).magnetisingAdmittance.re);
}
// The sign is kept: an inductive magnetising branch has a negative susceptance, so the range must
// admit figures such as -0.97.
TransformerCell SusceptanceCell(const TransformerRow& row) {
    return FigureCell(1000 * Nominal(row).magnetisingAdmittance.im);
}
// The share the core takes where the transmitter's R_in sees the primary
// alone: the input-matched convention, G_m·R_in.
TransformerCell ShareCell(const TransformerRow& row) {
    // With G_m = 0.002 S and R_in = 50 Ω this is 100 · 0.002 · 50 = 10 %. It is worked out here
    // from the admittance and is a different figure from coreShare, which CorePercentCell prints
    // in the power table.
    return FigureCell(100 * Nominal(row).magnetisingAdmittance.re * row.report->setup.input.inputResistance);
}
TransformerCell CopperResistanceCell(const TransformerRow& row) { return FigureCell(row.point->copperResistance); }

// The SWR the verdict judges, with the weakest core's where it decides.
TransformerCell JudgedSwr(const TransformerRow& row, std::optional<double> nominal) {
    TransformerCell cell = FigureCell(nominal);
    // The weakest core's SWR joins the cell where it raises the level for the match;
    // TransformerCellText then writes it after the nominal figure, as in 1.8/2.1.
    if (WorstDecides(row, Reason::Match)) cell.worst = Worst(row).swr;
    return cell;
}
TransformerCell SwrWithoutCell(const TransformerRow& row) {
    // With a capacitor the judged SWR is the one in the swr column, so this one shows the nominal
    // figure alone. Without a capacitor the swr column is hidden in the tables, and this column
    // has to carry the weakest core's value itself.
    if (WithCapacitor(*row.report)) return FigureCell(Nominal(row).swrWithoutCapacitor);
    return JudgedSwr(row, Nominal(row).swrWithoutCapacitor);
}
TransformerCell SwrCell(const TransformerRow& row) { return JudgedSwr(row, Nominal(row).swr); }
TransformerCell SwrWorstCell(const TransformerRow& row) { return FigureCell(Worst(row).swr); }
TransformerCell InputResistanceCell(const TransformerRow& row) { return FigureCell(Nominal(row).inputImpedance.re); }
TransformerCell InputReactanceCell(const TransformerRow& row) { return FigureCell(Nominal(row).inputImpedance.im); }
TransformerCell CapacitorVoltageCell(const TransformerRow& row) { return FigureCell(Nominal(row).capacitorVoltage); }
TransformerCell CapacitorVoltagePeakCell(const TransformerRow& row) {
    // The design's voltage is an RMS value of a sine, so the peak is √2 times it: 100 V becomes
    // about 141 V.
    return FigureCell(std::numbers::sqrt2 * Nominal(row).capacitorVoltage);
}
TransformerCell CapacitorCurrentCell(const TransformerRow& row) { return FigureCell(Nominal(row).capacitorCurrent); }

// A loss above the power is what the core would take, not what it can.
TransformerCell CoreLossCell(const TransformerRow& row) {
    TransformerCell cell = FigureCell(Nominal(row).coreLoss);
    // The transmitter's power replaces the upper bound of the column's range for this cell.
    // CoreLossWorstCell sets no such bound, and its column appears in neither table.
    cell.largest = row.report->setup.input.power;
    return cell;
}
TransformerCell CoreLossWorstCell(const TransformerRow& row) { return FigureCell(Worst(row).coreLoss); }
// The design holds shares as fractions, so 0.05 is printed as 5. EfficiencyCell scales in the same
// way.
TransformerCell CorePercentCell(const TransformerRow& row) { return FigureCell(100 * Nominal(row).coreShare); }
TransformerCell CopperLossCell(const TransformerRow& row) { return FigureCell(Nominal(row).copperLoss); }
TransformerCell LoadPowerCell(const TransformerRow& row) { return FigureCell(Nominal(row).loadPower); }
TransformerCell EfficiencyCell(const TransformerRow& row) { return FigureCell(100 * Nominal(row).efficiency); }
TransformerCell LossDbCell(const TransformerRow& row) { return FigureCell(Nominal(row).lossDb); }
TransformerCell LossDbWorstCell(const TransformerRow& row) { return FigureCell(Worst(row).lossDb); }

TransformerCell RiseCell(const TransformerRow& row) {
    TransformerCell cell = FigureCell(Nominal(row).heat.rise);
    // Heat and Curie are two reasons that rest on the same temperature rise, so either of them is
    // enough to show the weakest core's rise beside the nominal one.
    if (WorstDecides(row, Reason::Heat) || WorstDecides(row, Reason::Curie)) cell.worst = Worst(row).heat.rise;
    return cell;
}
TransformerCell RiseWorstCell(const TransformerRow& row) { return FigureCell(Worst(row).heat.rise); }
TransformerCell CoreTemperatureCell(const TransformerRow& row) {
    // The rise is counted from the ambient temperature: 25 °C and a rise of 40 K give a core at 65
    // °C.
    return FigureCell(row.report->setup.input.ambient + Nominal(row).heat.rise);
}
TransformerCell CoreTemperatureWorstCell(const TransformerRow& row) {
    return FigureCell(row.report->setup.input.ambient + Worst(row).heat.rise);
}
TransformerCell TauCell(const TransformerRow& row) { return FigureCell(Nominal(row).heat.tauMinutes); }
TransformerCell FluxCell(const TransformerRow& row) { return FigureCell(Nominal(row).flux); }
TransformerCell FluxLimitCell(const TransformerRow& row) { return FigureCell(row.point->fluxGuideline); }
TransformerCell FluxAboveCell(const TransformerRow& row) {
    // A bare JSON literal, not a quoted string. The cell has neither figure nor word, so a text
    // table would show it as missing; the column is kept to the JSON for that reason too.
    return JsonCell(row.point->fluxAboveGuideline ? "true" : "false");
}
TransformerCell SaturationCell(const TransformerRow& row) { return FigureCell(row.point->saturation); }
TransformerCell NodeVoltageCell(const TransformerRow& row) { return FigureCell(Nominal(row).nodeVoltage); }
TransformerCell HighVoltageCell(const TransformerRow& row) { return FigureCell(Nominal(row).highVoltage); }
TransformerCell HighVoltagePeakCell(const TransformerRow& row) { return FigureCell(Nominal(row).highVoltagePeak); }

// Declared ahead because the column list needs the function's address, while its body looks up its
// own column in the finished list.
TransformerCell VerdictCell(const TransformerRow& row);
TransformerCell ReasonsCell(const TransformerRow& row) { return JsonCell(ReasonsJson(row.point->verdict)); }
TransformerCell WordCell(const TransformerRow& row) {
    TransformerCell cell;
    cell.word = VerdictWordText(row.point->verdict.word);
    return cell;
}

// Its legends are empty and LegendEntries passes over empty ones, so the sign can stand in a table
// without a line below to explain it.
constexpr TransformerSign kNone{kNoFigure, "", ""};

// Every column, in the order of the JSON row, with its words in the language.
constexpr std::size_t kColumnCount = 39;
// The entries are positional and must match kColumnCount: one too many does not compile, but one
// too few does and leaves a value-initialised column at the end, without a cell function to call.
// An entry that stops before the last member has no `shown` condition. A screen width of 0 keeps a
// column off the screen.
constexpr std::array<TransformerColumn, kColumnCount> ColumnsIn(Language language) {
    const auto in = [language](const Text& text) { return text.In(language); };
    // The slash goes between the nominal figure and the weakest core's. The three columns that
    // share this sign are swrWithoutCapacitor, swr and rise, and their common legend text lets
    // LegendEntries list it once.
    const TransformerSign kWeakest{"/", in(check_texts::kWeakestLegend), in(check_texts::kWeakestLegendShort)};
    constexpr Align kLeft = Align::Left;
    constexpr Align kRight = Align::Right;
    constexpr TransformerTables kBoth = kMatchTable | kPowerTable;
    using namespace figures;
    // key, tables, heading, unit, range, align, cell, screen heading, screen width, missing, worst, shown
    return std::array<TransformerColumn, kColumnCount>{{
        {"band", kBoth, "Band", "", kGivenFigure, kLeft, BandCell, "", 6, {}, {}},
        {"frequency", kBoth, "f", "MHz", kGivenFigure, kRight, FrequencyCell, "f/MHz", 7, {}, {}},
        {"muReal", kJsonOnly, "", "", kPermeability, kRight, MuRealCell, "", 0, {}, {}},
        {"muImag", kJsonOnly, "", "", kPermeability, kRight, MuImagCell, "", 0, {}, {}},
        {"magnetisingConductance",
         kMatchTable,
         "G_m",
         "mS",
         kMillisiemens,
         kRight,
         ConductanceCell,
         "Gm/mS",
         8,
         {},
         {}},
        {"magnetisingSusceptance",
         kMatchTable,
         "B_m",
         "mS",
         kMillisiemens,
         kRight,
         SusceptanceCell,
         "Bm/mS",
         8,
         {},
         {}},
        {"magnetisingShare", kMatchTable, "G_m·R", "%", kPercent, kRight, ShareCell, "GmR%", 7, {}, {}},
        {"copperResistance", kJsonOnly, "", "", kSmallOhm, kRight, CopperResistanceCell, "", 0, {}, {}},
        {"swrWithoutCapacitor", kMatchTable, in(kSwrWithoutHeading), "", kSwr, kRight, SwrWithoutCell,
         in(kSwrWithoutScreenHeading), 12, kNone, kWeakest},
        {"swr", kMatchTable, in(kSwrWithHeading), "", kSwr, kRight, SwrCell, in(kSwrWithScreenHeading), 12, kNone,
         kWeakest, WithCapacitor},
        {"swrWorst", kJsonOnly, "", "", kSwr, kRight, SwrWorstCell, "", 0, {}, {}},
        {"inputResistance", kJsonOnly, "", "", kOhm, kRight, InputResistanceCell, "", 0, {}, {}},
        {"inputReactance", kJsonOnly, "", "", kOhm, kRight, InputReactanceCell, "", 0, {}, {}},
        {"capacitorVoltage",
         kMatchTable,
         "U_C",
         "V",
         kVolt,
         kRight,
         CapacitorVoltageCell,
         "UC/V",
         7,
         {},
         {},
         WithCapacitor},
        {"capacitorVoltagePeak", kJsonOnly, "", "", kVolt, kRight, CapacitorVoltagePeakCell, "", 0, {}, {}},
        {"capacitorCurrent",
         kMatchTable,
         "I_C",
         "A",
         kAmpere,
         kRight,
         CapacitorCurrentCell,
         "IC/A",
         7,
         {},
         {},
         WithCapacitor},
        {"coreLoss",
         kPowerTable,
         in(kCoreHeading),
         "W",
         kWatt,
         kRight,
         CoreLossCell,
         in(kCoreWattsScreenHeading),
         7,
         {},
         {}},
        {"coreLossWorst", kJsonOnly, "", "", kWatt, kRight, CoreLossWorstCell, "", 0, {}, {}},
        {"coreLossPercent",
         kPowerTable,
         in(kCoreHeading),
         "%",
         kPercent,
         kRight,
         CorePercentCell,
         in(kCorePercentScreenHeading),
         6,
         {},
         {}},
        {"copperLoss", kPowerTable, in(kCopperHeading), "W", kWatt, kRight, CopperLossCell, "Cu/W", 6, {}, {}},
        {"loadPower", kJsonOnly, "", "", kWatt, kRight, LoadPowerCell, "", 0, {}, {}},
        {"efficiencyPercent", kJsonOnly, "", "", kPercent, kRight, EfficiencyCell, "", 0, {}, {}},
        {"lossDb", kPowerTable, in(kLossHeading), "dB", kDecibel, kRight, LossDbCell, "dB", 5, kNone, {}},
        {"lossDbWorst", kJsonOnly, "", "", kDecibel, kRight, LossDbWorstCell, "", 0, {}, {}},
        {"rise", kPowerTable, "ΔT", "K", kKelvin, kRight, RiseCell, "dT/K", 8, {}, kWeakest},
        {"riseWorst", kJsonOnly, "", "", kKelvin, kRight, RiseWorstCell, "", 0, {}, {}},
        {"coreTemperature", kJsonOnly, "", "", kCelsius, kRight, CoreTemperatureCell, "", 0, {}, {}},
        {"coreTemperatureWorst", kJsonOnly, "", "", kCelsius, kRight, CoreTemperatureWorstCell, "", 0, {}, {}},
        {"tau", kJsonOnly, "", "", kMinutes, kRight, TauCell, "", 0, {}, {}},
        {"flux", kJsonOnly, "", "", kGauss, kRight, FluxCell, "", 0, {}, {}},
        {"fluxLimit", kJsonOnly, "", "", kGuideline, kRight, FluxLimitCell, "", 0, {}, {}},
        {"fluxAboveGuideline", kJsonOnly, "", "", kGivenFigure, kRight, FluxAboveCell, "", 0, {}, {}},
        {"saturation", kJsonOnly, "", "", kGuideline, kRight, SaturationCell, "", 0, {}, {}},
        {"nodeVoltage", kJsonOnly, "", "", kVolt, kRight, NodeVoltageCell, "", 0, {}, {}},
        {"highVoltage", kPowerTable, in(kHighVoltageHeading), "V", kVolt, kRight, HighVoltageCell, "Uh/V", 5, {}, {}},
        {"highVoltagePeak", kPowerTable, in(kPeakHeading), "V", kVolt, kRight, HighVoltagePeakCell, "Us/V", 5, {}, {}},
        {"verdict",
         kPowerTable,
         in(kVerdictHeading),
         "",
         kGivenFigure,
         kLeft,
         VerdictCell,
         in(kVerdictHeading),
         21,
         {},
         {}},
        {"reasons", kJsonOnly, "", "", kGivenFigure, kLeft, ReasonsCell, "", 0, {}, {}},
        {"word", kJsonOnly, "", "", kGivenFigure, kLeft, WordCell, "", 0, {}, {}},
    }};
}
// Both languages are built at compile time and live as long as the program. A span or column
// reference taken before a change of language stays valid, but keeps the words of the language it
// was taken in.
constexpr std::array kGermanColumns = ColumnsIn(Language::German);
constexpr std::array kEnglishColumns = ColumnsIn(Language::English);

// The language is read anew on every call, and whatever is not English gets the German words. Both
// lists have the same keys in the same order.
std::span<const TransformerColumn> Columns() {
    return CurrentLanguage() == Language::English ? kEnglishColumns : kGermanColumns;
}

// One cell serves three outputs: `word` is the full wording for the text table, `screenWord` is
// fitted to the 20 characters that remain of the screen column's 21 after its blank, and `json` is
// the quoted name of the level instead of the wording.
TransformerCell VerdictCell(const TransformerRow& row) {
    const CoreVerdict& verdict = row.point->verdict;
    TransformerCell cell;
    cell.word = VerdictText(verdict, Form::Text);
    // The screen's column keeps a blank before the words.
    cell.screenWord = VerdictText(verdict, TransformerColumnFor("verdict").screenWidth - 1);
    // Setting `json` here keeps the row's verdict to the bare level; the reasons and the wording
    // have columns of their own, `reasons` and `word`.
    cell.json = JsonString(LevelName(verdict.level));
    return cell;
}

// Three tests must pass: the column's table bits include the one asked for, the column has a width
// if the form is the screen, and its own condition, where it has one, holds for the report.
// Headings, rows and legends all go through this, which keeps them in step with each other.
bool Shown(const TransformerColumn& column, const TransformerReport& report, TransformerTables table, Form form) {
    if ((column.tables & table) == 0) return false;
    if (form == Form::Screen && column.screenWidth == 0) return false;
    return column.shown == nullptr || column.shown(report);
}

std::string FigureText(const TransformerColumn& column, const TransformerCell& cell, double figure) {
    FigureRange range = column.range;
    // The range is a copy, since the column is shared and constant; the cell's bound applies to
    // this one text. It bounds the weakest core's figure as well, because both pass through here.
    if (cell.largest) range.largest = *cell.largest;
    return BoundedFigure(figure, range);
}

std::string TextHeading(const TransformerColumn& column) {
    const std::string heading(column.heading);
    return column.unit.empty() ? heading : heading + " " + std::string(column.unit);
}

std::string ScreenHeading(const TransformerColumn& column) {
    // The band column leaves its screen heading empty and has no unit, so it shows its plain
    // heading. The slash form, as in f/MHz, is the fallback for a column with a unit and no screen
    // heading.
    if (!column.screenHeading.empty()) return std::string(column.screenHeading);
    const std::string heading(column.heading);
    return column.unit.empty() ? heading : heading + "/" + std::string(column.unit);
}

// A left-aligned column after another keeps a blank from it; a right-aligned
// one has its own blanks, and one at least.
std::string OnScreenAt(const TransformerColumn& column, bool first, const std::string& text) {
    // A text that fills its column gets a blank in front and grows by one: 7 characters in a
    // column of 7 come out 8 wide and push what follows to the right. front() needs a string that
    // is not empty, which holds because Shown lets no column of width 0 onto the screen.
    if (column.align == Align::Right) {
        const std::string aligned = RightAligned(text, column.screenWidth);
        return aligned.front() == ' ' ? aligned : " " + aligned;
    }
    // The blank counts within the column's width, so text in a later column has one character less
    // than the width says. The first column starts at the edge.
    return LeftAligned((first ? "" : " ") + text, column.screenWidth);
}

// A UTF-8 text in at most `width` characters, cut between words: at the
// last blank that keeps it within them, and before a bracket it leaves
// open; only a first word wider than the room is cut inside.
std::string CutToScreen(std::string line, std::size_t width = kScreenWidth) {
    if (TextWidth(line) <= width) return line;
    std::string cut;
    std::size_t shown = 0;
    std::size_t i = 0;
    for (; i < line.size() && shown < width; ++i) {
        cut += line[i];
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx, which the mask 0xC0
        // reduces to 0x80. A character is counted at its last byte, so the loop cannot stop in the
        // middle of one: the two bytes of Ω add 1 to `shown`, not 2.
        const bool continues = i + 1 < line.size() && (static_cast<unsigned char>(line[i + 1]) & 0xC0) == 0x80;
        if (!continues) ++shown;
    }
    // If the next byte is a blank, the cut already falls at the end of a word. Otherwise it goes
    // back to the last blank: "core warm now" at width 8 is first cut to "core war", the next byte
    // is m, and "core" remains.
    if (i < line.size() && line[i] != ' ') {
        const std::size_t blank = cut.rfind(' ');
        // A blank counts as a place to cut only if a word stands before it. With " abcdefgh" at
        // width 5 the sole blank is the leading one, so " abcd" stays; cutting there would leave
        // nothing.
        if (blank != std::string::npos && cut.find_first_not_of(' ') < blank) cut.resize(blank);
    }
    return cp437::WithoutOpenBracket(cut);
}

std::string RowJson(const TransformerRow& row) {
    return ColumnsRowJson(std::span<const TransformerColumn>(Columns()), row);
}

// The legend of one table: what its rows miss or show of the weakest core,
// one entry a sign that occurs (UTF-8).
std::vector<std::string> LegendEntries(const TransformerReport& report, TransformerTables table, Form form) {
    std::vector<std::string> entries;
    // Entries are compared by their words, so a sign used by several columns gives one line, and
    // the order is that of the columns that first need it.
    const auto add = [&](const TransformerSign& sign, bool occurs) {
        const std::string legend(form == Form::Text ? sign.textLegend : sign.screenLegend);
        if (occurs && !legend.empty() && std::find(entries.begin(), entries.end(), legend) == entries.end())
            entries.push_back(legend);
    };
    const std::vector<TransformerRow> rows = TransformerRows(report);
    // The cells are built again here just to see which signs occur. The same Shown test as in the
    // table keeps the legend from explaining a sign of a column that is not printed.
    for (const TransformerColumn& column : Columns()) {
        if (!Shown(column, report, table, form)) continue;
        bool missing = false;
        bool worst = false;
        for (const TransformerRow& row : rows) {
            const TransformerCell cell = column.cell(row);
            // A cell with a word is not missing, although it has no figure: band and verdict are
            // such cells. This follows the order in which TransformerCellText looks for something
            // to print.
            missing = missing || (!cell.figure && cell.word.empty());
            worst = worst || cell.worst.has_value();
        }
        add(column.missing, missing);
        add(column.worst, worst);
    }
    return entries;
}

// ---------------------------------------------------------------- the lines above the tables

std::string Ratio(double ratio) { return "1:" + BoundedFigure(ratio, kRatioFigure); }
std::string Ohm(double ohm) { return BoundedFigure(ohm, kGivenFigure) + " Ω"; }

// Looks through the nominal cases for the highest capacitor current or voltage. The result points
// into the report, is null when the design has no points, and is the first of several equal ones
// because the comparison is strict.
const TransformerCase* LargestCapacitorLoad(const TransformerReport& report, bool byCurrent) {
    const TransformerCase* largest = nullptr;
    for (const TransformerPoint& p : report.design.points) {
        const double value = byCurrent ? p.nominal.capacitorCurrent : p.nominal.capacitorVoltage;
        if (largest == nullptr || value > (byCurrent ? largest->capacitorCurrent : largest->capacitorVoltage))
            largest = &p.nominal;
    }
    return largest;
}

// "1:49 an 50 Ω", or the two resistances where R_out was given.
std::string AskedText(const TransformerReport& report) {
    const TransformerInput& in = report.setup.input;
    // R_out decides the wording by having been given, not by its value; the ratio is printed in
    // both wordings.
    if (report.setup.outputResistance)
        return Filled(Tr(kAskedResistances),
                      {Ohm(in.inputResistance), Ohm(*report.setup.outputResistance), Ratio(in.ratio)});
    return Filled(Tr(kAskedRatio), {Ratio(in.ratio), Ohm(in.inputResistance)});
}

// "3:21 Windungen, Spartransformator (Anzapfung bei Windung 3)".
std::string WindingText(const TransformerReport& report, Form form) {
    const TransformerTurns& t = report.design.turns;
    const std::string primary = std::to_string(t.primary);
    const std::string total = std::to_string(t.total);
    // Without a chosen primary the placeholder is still filled, with an empty text, so one wording
    // serves both cases.
    const std::string_view chosen =
        report.setup.choosePrimary ? Tr(form == Form::Text ? kPrimaryChosen : kScreenChosen) : "";
    const bool autotransformer = report.design.wiring == Wiring::Autotransformer;
    if (form == Form::Screen)
        return Filled(Tr(autotransformer ? kScreenAutotransformerTurns : kScreenTwoWindingsTurns),
                      {primary, total, chosen});
    // The primary's turns go in twice: once in the turns themselves and once as the turn at which
    // the winding is tapped.
    if (autotransformer) return Filled(Tr(kAutotransformerTurns), {primary, total, chosen, primary});
    return Filled(Tr(kTwoWindingsTurns), {primary, total, chosen});
}

std::string TitleLine(const TransformerReport& report) {
    return Filled(Tr(kTitleLine), {AskedText(report), report.design.core->name, WindingText(report, Form::Text),
                                   Ratio(report.design.turns.achievedRatio)});
}

std::string ConditionsLine(const TransformerReport& report) {
    const TransformerInput& in = report.setup.input;
    const TransformerDesign& d = report.design;
    // The values fill the text's placeholders by position, so their order must agree with the
    // wording in both languages. The ratio is one of impedances: 50 Ω at 1:49 give a load of 50 ·
    // 49 = 2450 Ω.
    return Filled(Tr(kConditionsLine), {BoundedFigure(in.power, kGivenFigure), DutyText(report.setup.duty, Form::Text),
                                        BoundedFigure(in.ambient, kGivenFigure), BoundedFigure(in.wireMm, kGivenFigure),
                                        BoundedFigure(d.turnLengthMm, {4, 2, 1e6}), Ohm(in.inputResistance * in.ratio),
                                        BoundedFigure(d.loadAtPrimary, {4, 2, 1e9})});
}

// "1–2 heiß/schlecht, 3 warm/knapp, 4–20 gut": the levels of N_p = 1, 2, … in runs.
std::string LevelRuns(const std::vector<Level>& levels) {
    // The switch names its levels without a default, so a compiler that checks for it can report a
    // level added later. The return after it covers a value outside the enumerators.
    const auto word = [](Level level) {
        switch (level) {
            case Level::Ok: return Tr(kRunGood);
            case Level::Warn: return Tr(kRunWarm);
            case Level::Bad: return Tr(kRunBad);
        }
        return Tr(kRunGood);
    };
    std::string text;
    // The index counts from 0 and the turns from 1. For the levels Bad, Bad, Warn the first run
    // goes from index 0 to 1 and prints as 1–2; the next starts at index 2 and prints as a plain
    // 3, since it has one member. An empty list gives an empty text.
    for (std::size_t first = 0; first < levels.size();) {
        std::size_t last = first;
        while (last + 1 < levels.size() && levels[last + 1] == levels[first]) ++last;
        text += (text.empty() ? "" : ", ") + std::to_string(first + 1) +
                (last > first ? "–" + std::to_string(last + 1) : "") + " " + std::string(word(levels[first]));
        first = last + 1;
    }
    return text;
}

// The second figure is the number of primaries that were rated, one level for each. The levels are
// filled just when the primary was chosen, so TransformerFacts adds this line in that case alone.
std::string ChoiceLine(const TransformerReport& report) {
    return Filled(Tr(kChoiceLine), {std::to_string(report.design.turns.primary),
                                    std::to_string(report.primaryLevels.size()), LevelRuns(report.primaryLevels)});
}

std::string LargestSwrText(std::optional<double> swr, double at) {
    // Without an SWR the frequency `at` is left out as well, and the words for a value that is not
    // finite take the place of both.
    return swr ? Filled(Tr(kLargestSwrAt), {BoundedFigure(*swr, figures::kSwr), BoundedFigure(at, kGivenFigure)})
               : std::string(Tr(kNotFinite));
}

std::string CapacitorLine(const TransformerReport& report, Form form) {
    const TransformerInput& in = report.setup.input;
    const TransformerDesign& d = report.design;
    const bool text = form == Form::Text;
    // A leakage of 0 means that none was given; the line then says so instead of printing a
    // figure.
    const std::string leakage = in.leakageNh > 0
                                    ? (text ? Filled(Tr(kLeakage), {BoundedFigure(in.leakageNh, kGivenFigure)})
                                            : "L_k " + BoundedFigure(in.leakageNh, kGivenFigure) + " nH")
                                    : std::string(Tr(text ? kLeakageNotGiven : kScreenLeakageMissing));
    const std::string largest =
        text ? LargestSwrText(d.largestSwr, d.largestSwrAt) : BoundedFigure(d.largestSwr, figures::kSwr);
    if (d.capacitorPf <= 0) {
        // Two cases without a capacitor: if the leakage is known or a capacitance was given, even
        // one of 0, the line states that there is none and the largest SWR. With neither there was
        // nothing to work a capacitor out from, and the line gives other words and no SWR.
        if (in.leakageNh > 0 || in.capacitorPf)
            return Filled(Tr(text ? kNoCapacitor : kScreenNoCapacitor), {leakage, largest});
        return Filled(Tr(text ? kNoCapacitorComputed : kScreenMeasureLeakage), {leakage});
    }
    const std::string pf = BoundedFigure(d.capacitorPf, kGivenFigure) + " pF";
    // Voltage and current are looked up separately because their maxima may fall at different
    // frequencies. Both dereferences need a design with at least one point, since the lookup
    // returns null for none.
    const TransformerCase& byVoltage = *LargestCapacitorLoad(report, false);
    const TransformerCase& byCurrent = *LargestCapacitorLoad(report, true);
    const std::string volts = BoundedFigure(byVoltage.capacitorVoltage, figures::kVolt) + " V";
    const std::string amperes = BoundedFigure(byCurrent.capacitorCurrent, kAmpere) + " A";
    if (!text)
        return Filled(Tr(kScreenCapacitor), {leakage, pf, Tr(d.capacitorChosen ? kChosen : kGiven), largest,
                                             BoundedFigure(d.largestSwrWithout, figures::kSwr), volts, amperes});
    // The text form adds what the screen has no room for: the frequencies of the two largest SWRs
    // and the capacitor's peak voltage, √2 times the RMS value.
    return Filled(Tr(d.capacitorChosen ? kCapacitorChosen : kCapacitorGiven),
                  {leakage, pf, largest, LargestSwrText(d.largestSwrWithout, d.largestSwrWithoutAt), volts,
                   BoundedFigure(std::numbers::sqrt2 * byVoltage.capacitorVoltage, figures::kVolt), amperes});
}

std::string HighSideLine(const TransformerReport& report, Form form) {
    const TransformerDesign& d = report.design;
    const std::string atPrimary = BoundedFigure(d.selfCapacitanceAtPrimaryPf, figures::kPicofarad) + " pF";
    // The text form leaves the wording of the resonance to SelfResonanceLine, which gets the
    // weakest core's resonance too. The screen form below shows the nominal resonance alone, or
    // words where there is none.
    if (form == Form::Text) {
        const SelfResonanceFacts facts{
            report.setup.selfCapacitanceGiven ? CapacitanceSource::Given : CapacitanceSource::Estimate,
            report.setup.input.selfCapacitancePf, 0, d.secondaryResonanceMhz, d.secondaryResonanceWorstMhz};
        return Filled(Tr(kHighSide), {std::to_string(d.turns.total), SelfResonanceLine(facts, form), atPrimary});
    }
    const std::string resonance =
        d.secondaryResonanceMhz
            ? Filled(Tr(kScreenResonance), {BoundedFigure(*d.secondaryResonanceMhz, figures::kMegahertz)})
            : std::string(Tr(kScreenNoResonance));
    return Filled(Tr(kScreenHighSide),
                  {resonance, BoundedFigure(report.setup.input.selfCapacitancePf, figures::kPicofarad),
                   Tr(report.setup.selfCapacitanceGiven ? kGiven : kEstimated), atPrimary});
}

// Where the loss figures come from, under the power table.
std::vector<std::string> ConventionLines(Form form) {
    if (form == Form::Screen) return {std::string(Tr(kScreenLossConvention)), std::string(Tr(kScreenCoreConvention))};
    return {std::string(Tr(kConventionFirst)), std::string(Tr(kConventionSecond)), std::string(Tr(kConventionThird))};
}

std::vector<std::string> TableText(const TransformerReport& report, TransformerTables table) {
    // The first row is set aside for the headings. Headings, alignments and cells are filled under
    // the same Shown test, so a row has as many cells as there are alignments.
    std::vector<std::vector<std::string>> cells(1);
    std::vector<Align> align;
    for (const TransformerColumn& column : Columns())
        if (Shown(column, report, table, Form::Text)) {
            cells[0].push_back(TextHeading(column));
            align.push_back(column.align);
        }
    for (const TransformerRow& row : TransformerRows(report)) {
        std::vector<std::string>& line = cells.emplace_back();
        for (const TransformerColumn& column : Columns())
            if (Shown(column, report, table, Form::Text)) line.push_back(TransformerCellText(column, row, Form::Text));
    }
    return AlignedColumns(cells, align);
}

// Builds one table for the screen: a heading line, rows split into segments by colour, and the
// legend of the signs that occur. Row texts are padded and cut by OnScreenAt and CutToScreen in
// the same way as the heading, so the columns stand under their headings while the figures fit.
TransformerView ScreenView(const TransformerReport& report, TransformerTables table) {
    TransformerView view;
    bool first = true;
    for (const TransformerColumn& column : Columns())
        if (Shown(column, report, table, Form::Screen)) {
            view.heading += OnScreenAt(column, first, ScreenHeading(column));
            first = false;
        }
    // Cut first and converted afterwards: CutToScreen counts UTF-8 characters and would miscount
    // the screen's bytes.
    view.heading = ScreenBytes(CutToScreen(view.heading));
    for (const TransformerRow& row : TransformerRows(report)) {
        TransformerScreenRow& line = view.rows.emplace_back(TransformerScreenRow{{}, row.point->verdict.level});
        std::size_t width = 0;
        first = true;
        for (const TransformerColumn& column : Columns()) {
            if (!Shown(column, report, table, Form::Screen)) continue;
            std::string text = OnScreenAt(column, first, TransformerCellText(column, row, Form::Screen));
            first = false;
            // Columns that have grown past their width can use up the line early; what is left out
            // then is at the right. The next column is cut to the room that remains, so a row
            // stays within 76 characters.
            if (width >= kScreenWidth) break;
            text = CutToScreen(text, kScreenWidth - width);
            width += TextWidth(text);
            const bool coloured = column.key == "verdict";
            const auto add = [&](const std::string& piece, bool inColour) {
                // Neighbouring pieces of the same colour are joined. A power row thus ends up as
                // two segments, the figures in the page's colour and the verdict in its own, and a
                // match row as one.
                if (line.segments.empty() || line.segments.back().inVerdictColour != inColour)
                    line.segments.push_back({ScreenBytes(piece), inColour});
                else
                    line.segments.back().text += ScreenBytes(piece);
            };
            // The blank before the verdict keeps the page's colour.
            if (coloured && text.starts_with(' ')) {
                add(" ", false);
                text.erase(0, 1);
            }
            add(text, coloured);
        }
    }
    for (const std::string& entry : LegendEntries(report, table, Form::Screen))
        view.legend.push_back(ScreenBytes(entry));
    return view;
}

// A missing value is written as null under its key, not left out, so a reader finds the same keys
// in each document. The object is returned for further chaining.
JsonObject& Optional(JsonObject& json, std::string_view key, std::optional<double> value) {
    return value ? json.Number(key, *value) : json.Null(key);
}

}  // namespace

Result<TransformerReport> RunTransformer(const TransformerSetup& setup) {
    std::vector<double> frequencies;
    frequencies.reserve(setup.places.size());
    // The order of the places must be kept: the design's points come back without names, and
    // TransformerRows finds the name by index.
    for (const BandFrequency& place : setup.places) frequencies.push_back(place.frequency);
    if (setup.choosePrimary) {
        Result<PrimaryChoice> choice = ChoosePrimaryTurns(setup.input, frequencies);
        if (!choice) return choice.failure();
        TransformerReport report{setup, std::move(choice->design), std::move(choice->levels)};
        // The chosen turns replace the ones in the report's copy of the setup, so later readers of
        // the input see the turns actually used. choosePrimary stays set and still tells that they
        // were chosen.
        report.setup.input.primaryTurns = report.design.turns.primary;
        return report;
    }
    Result<TransformerDesign> design = DesignTransformer(setup.input, frequencies);
    if (!design) return design.failure();
    // With given turns there was no choice to rate, so the list of levels stays empty.
    return TransformerReport{setup, std::move(design).value(), {}};
}

std::vector<TransformerRow> TransformerRows(const TransformerReport& report) {
    std::vector<TransformerRow> rows;
    // The shorter of the two lists sets the number of rows, so neither index can run past its end.
    const std::size_t count = std::min(report.setup.places.size(), report.design.points.size());
    rows.reserve(count);
    // The rows point into the report and its list of points. The report must outlive them, and its
    // points must not be added to or moved while rows are in use.
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back({report.setup.places[i].name, &report.design.points[i], &report});
    return rows;
}

std::span<const TransformerColumn> TransformerColumns() { return Columns(); }

// The key must be one from the column list: an unknown one would dereference the end. The
// reference returned is into the static list, not into the local span, and so outlives the call.
const TransformerColumn& TransformerColumnFor(std::string_view key) {
    const auto& columns = Columns();
    return *std::find_if(columns.begin(), columns.end(), [&](const TransformerColumn& c) { return c.key == key; });
}

// A figure comes first; without one the screen's own word is taken on the screen, then the general
// word, then the column's missing sign. The weakest core's figure is appended only after a nominal
// one, with the column's sign between them.
std::string TransformerCellText(const TransformerColumn& column, const TransformerRow& row, Form form) {
    const TransformerCell cell = column.cell(row);
    if (!cell.figure) {
        if (form == Form::Screen && !cell.screenWord.empty()) return cell.screenWord;
        return cell.word.empty() ? std::string(column.missing.text) : cell.word;
    }
    std::string text = FigureText(column, cell, *cell.figure);
    if (cell.worst) text += std::string(column.worst.text) + FigureText(column, cell, *cell.worst);
    return text;
}

// The lines above the tables: four for the screen, and six for the text, or seven when the primary
// was chosen. The screen packs title, winding, power and duty into its second line.
std::vector<std::string> TransformerFacts(const TransformerReport& report, Form form) {
    const TransformerDesign& d = report.design;
    const TransformerInput& in = report.setup.input;
    if (form == Form::Screen) {
        // CoreIdentity and AlText write the screen's bytes; the facts are UTF-8.
        const std::string core = cp437::ToUtf8(CoreIdentity(*d.core, *d.revision, form) + ", " + AlText(*d.core, form));
        std::string conditions = AskedText(report) + ", " + WindingText(report, form) + " (" +
                                 Ratio(d.turns.achievedRatio) + "); " + BoundedFigure(in.power, kGivenFigure) + " W, " +
                                 DutyText(report.setup.duty, form);
        // The wire where it fits: it is what was typed.
        const std::string wire = Filled(Tr(kScreenWire), {BoundedFigure(in.wireMm, kGivenFigure)});
        // TransformerScreenLines later cuts to this same width, so the test here leaves the wire
        // out whole instead of having it cut off halfway.
        if (TextWidth(conditions + wire) <= kScreenWidth) conditions += wire;
        return {core, conditions, CapacitorLine(report, form), HighSideLine(report, form)};
    }
    std::vector<std::string> lines = {TitleLine(report), CoreIdentity(*d.core, *d.revision, form),
                                      CoreSize(*d.core, form), ConditionsLine(report)};
    if (report.setup.choosePrimary) lines.push_back(ChoiceLine(report));
    lines.push_back(CapacitorLine(report, form));
    lines.push_back(HighSideLine(report, form));
    return lines;
}

std::vector<std::string> TransformerPictureLines(const TransformerReport& report) {
    const TransformerDesign& d = report.design;
    const TransformerInput& in = report.setup.input;
    const std::string wiring = d.wiring == Wiring::Autotransformer
                                   ? Filled(Tr(kPictureAutotransformer), {std::to_string(d.turns.primary)})
                                   : std::string(Tr(kPictureTwoWindings));
    const std::string_view chosen = report.setup.choosePrimary ? Tr(kPrimaryChosen) : "";
    // The title and conditions use the long wording, the capacitor and the high side the short one
    // of the screen. CoreIdentity is asked for its text form, which is already UTF-8 and needs no
    // conversion as it does in TransformerFacts.
    return {
        Filled(Tr(kPictureTitle), {AskedText(report), d.core->name, std::to_string(d.turns.primary),
                                   std::to_string(d.turns.total), chosen, Ratio(d.turns.achievedRatio)}),
        CoreIdentity(*d.core, *d.revision, Form::Text),
        Filled(Tr(kPictureConditions), {BoundedFigure(in.power, kGivenFigure), DutyText(report.setup.duty, Form::Text),
                                        wiring, BoundedFigure(in.wireMm, kGivenFigure)}),
        CapacitorLine(report, Form::Screen), HighSideLine(report, Form::Screen)};
}

std::vector<std::string> TransformerText(const TransformerReport& report) {
    std::vector<std::string> lines = TransformerFacts(report, Form::Text);
    // Appends one block to `lines`: a blank line, the caption, the table and its legend. The
    // strings are moved out of temporary lists that last until the end of their loops.
    const auto table = [&](std::string_view caption, TransformerTables which) {
        lines.emplace_back();
        lines.emplace_back(caption);
        for (std::string& line : TableText(report, which)) lines.push_back(std::move(line));
        for (std::string& entry : LegendEntries(report, which, Form::Text)) lines.push_back(std::move(entry));
    };
    table(Tr(kMatchCaption), kMatchTable);
    table(Tr(kPowerCaption), kPowerTable);
    for (std::string& line : ConventionLines(Form::Text)) lines.push_back(std::move(line));
    return lines;
}

std::string TransformerJson(const TransformerReport& report) {
    const TransformerSetup& setup = report.setup;
    const TransformerInput& in = setup.input;
    const TransformerDesign& d = report.design;
    std::vector<std::string> rowTexts;
    for (const TransformerRow& row : TransformerRows(report)) rowTexts.push_back(RowJson(row));
    // One place with the name "f" stands for a single frequency given directly. The JSON then has
    // `bands` null and `f` a number; otherwise `bands` lists the names and `f` is null.
    const bool single = setup.places.size() == 1 && setup.places.front().name == "f";
    std::vector<std::string> bandNames;
    if (!single)
        for (const BandFrequency& place : setup.places) bandNames.push_back(JsonString(place.name));

    JsonObject json;
    json.Number("schema", 2).Raw("core", CoreJson(*d.core, *d.revision));
    json.Number("ratio", in.ratio).Number("rin", in.inputResistance);
    // R_out as given, or derived from the ratio when it was not: 50 Ω at 1:49 are written as 2450.
    json.Number("rout", setup.outputResistance.value_or(in.inputResistance * in.ratio));
    // RunTransformer has put the chosen turns into the input, so the number alone would not show
    // that they were chosen. `np` repeats the request, and the turns used stand under `turns`.
    if (setup.choosePrimary)
        json.String("np", "choose");
    else
        json.Number("np", in.primaryTurns);
    json.String("wiring", in.wiring == Wiring::Autotransformer ? "auto" : "two");
    json.Number("power", in.power);
    if (setup.duty.mode)
        json.String("mode", ModeName(*setup.duty.mode));
    else
        json.Null("mode");
    json.Number("duty", in.duty);
    if (single)
        json.Null("bands").Number("f", setup.places.front().frequency);
    else
        json.Raw("bands", JsonArray(bandNames)).Null("f");
    json.Number("wire", in.wireMm);
    Optional(json, "leakage", in.leakageNh > 0 ? std::optional<double>(in.leakageNh) : std::nullopt);
    // Null when the capacitance was estimated. The value in use, given or estimated, stands under
    // `highSide` together with its source.
    Optional(json, "cs", setup.selfCapacitanceGiven ? std::optional<double>(in.selfCapacitancePf) : std::nullopt);
    // The capacitance as it was asked for, null if none was; the one the design uses follows in
    // the `capacitor` object.
    Optional(json, "cap", in.capacitorPf);
    json.Number("ambient", in.ambient);

    json.Raw("turns", JsonObject()
                          .Number("primary", d.turns.primary)
                          .Number("total", d.turns.total)
                          .Number("achievedRatio", d.turns.achievedRatio)
                          .Text());
    // The levels are listed from one primary turn upwards, so the entry at index 2 belongs to
    // three turns. Null, unlike an empty list, says that no choice was made.
    if (setup.choosePrimary) {
        std::vector<std::string> levels;
        for (const Level level : report.primaryLevels) levels.push_back(JsonString(LevelName(level)));
        json.Raw("primaryLevels", JsonArray(levels));
    } else {
        json.Null("primaryLevels");
    }
    json.Number("loadAtPrimary", d.loadAtPrimary).Number("turnLength", d.turnLengthMm);
    json.Number("tolerance", d.tolerance).Number("surface", d.surfaceCm2);

    JsonObject capacitor;
    capacitor.Number("capacitance", d.capacitorPf).Bool("chosen", d.capacitorChosen);
    // The frequency is written even where the SWR is null, so a reader has to look at the SWR
    // first.
    Optional(capacitor, "largestSwr", d.largestSwr).Number("largestSwrAt", d.largestSwrAt);
    Optional(capacitor, "largestSwrWithout", d.largestSwrWithout).Number("largestSwrWithoutAt", d.largestSwrWithoutAt);
    // Here the lookups are tested for null, and a design without points gives null for voltage,
    // peak and current. With points but no capacitor the keys carry the figures of the nominal
    // cases.
    const TransformerCase* byVoltage = LargestCapacitorLoad(report, false);
    const TransformerCase* byCurrent = LargestCapacitorLoad(report, true);
    Optional(capacitor, "voltage", byVoltage ? std::optional<double>(byVoltage->capacitorVoltage) : std::nullopt);
    Optional(capacitor, "voltagePeak",
             byVoltage ? std::optional<double>(std::numbers::sqrt2 * byVoltage->capacitorVoltage) : std::nullopt);
    Optional(capacitor, "current", byCurrent ? std::optional<double>(byCurrent->capacitorCurrent) : std::nullopt);
    json.Raw("capacitor", capacitor.Text());

    JsonObject highSide;
    highSide.Number("turns", d.turns.total)
        .Number("capacitance", in.selfCapacitancePf)
        .String("capacitanceSource", CapacitanceSourceName(setup.selfCapacitanceGiven ? CapacitanceSource::Given
                                                                                      : CapacitanceSource::Estimate))
        .Number("capacitanceAtPrimary", d.selfCapacitanceAtPrimaryPf);
    Optional(highSide, "selfResonance", d.secondaryResonanceMhz);
    Optional(highSide, "selfResonanceWorst", d.secondaryResonanceWorstMhz);
    json.Raw("highSide", highSide.Text());
    // The verdict of the whole transformer is the design's worst level; the verdicts of the single
    // frequencies are in the rows.
    json.String("verdict", LevelName(d.worstLevel));
    json.Raw("rows", JsonArray(rowTexts));
    return json.Text();
}

TransformerScreen TransformerScreenLines(const TransformerReport& report) {
    TransformerScreen screen;
    for (const std::string& line : TransformerFacts(report, Form::Screen))
        screen.facts.push_back(ScreenBytes(CutToScreen(line)));
    screen.match = ScreenView(report, kMatchTable);
    screen.power = ScreenView(report, kPowerTable);
    // These lines must come after ScreenView, which assigns the whole view; they follow the
    // entries for the signs that occur. The meanings of the two voltage columns go to a separate
    // side legend.
    for (const std::string& line : ConventionLines(Form::Screen)) screen.power.legend.push_back(ScreenBytes(line));
    screen.match.legend.push_back(ScreenBytes(Tr(kScreenShareLegend)));
    screen.power.sideLegend.push_back(ScreenBytes(Tr(kScreenHighSideLegend)));
    screen.power.sideLegend.push_back(ScreenBytes(Tr(kScreenPeakLegend)));
    return screen;
}

}  // namespace orben
