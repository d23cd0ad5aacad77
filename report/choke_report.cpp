/*
 * Runs a choke setup through the model and renders the resulting report as text, JSON and screen
 * lines. RunChoke comes first: it fills the input, picks the number of turns where none is given,
 * and stores the design; the renderers only read what it stored. A table of columns holds a cell
 * function, headings and widths for each figure, and the three forms draw their rows from that one
 * table. Rows carry pointers into the report, so the report has to stay in place as long as they
 * are used. Lines are mostly composed in UTF-8 and turned into screen bytes last, after widths and
 * blanks are settled.
 */
#include "report/choke_report.hpp"

#include <algorithm>

#include "base/cp437.hpp"
#include "base/decimal_text.hpp"
#include "base/format.hpp"
#include "base/json.hpp"
#include "report/column_json.hpp"
#include "report/core_report.hpp"
#include "texts/check_texts.hpp"
#include "texts/choke_texts.hpp"

namespace orben {

namespace {

using namespace choke_texts;
using figures::kOhm;
// Frequencies to the digits a band edge or a dial frequency has (14.0745).
constexpr FigureRange kFrequency{6, 4, 9999};
// The rejection is never negative (R ≥ 0); what rounds to nothing is 0.
constexpr FigureRange kRejection{2, 2, 99};

// ---------------------------------------------------------------- cells

const ChokeCase& Nominal(const ChokeRow& row) { return row.point->nominal; }
// The worst case stands for the weakest core. Its figures fill the "Worst" columns, and those of P
// and ΔT can also appear behind the nominal figure.
const ChokeCase& Worst(const ChokeRow& row) { return row.point->worst; }
// Heat, flux and verdict cells ask this first, since without a drive they stay empty.
bool Driven(const ChokeRow& row) { return row.report->setup.drive != ChokeDrive::None; }

// Whether the weakest core gives a reason a higher level than the nominal one.
bool WorstDecides(const ChokeRow& row, Reason reason) {
    // The comparison needs the levels to be numbered from mild to severe. Equal levels do not
    // count: if a reason is already bad for the nominal core, a bad weakest core decides nothing.
    return row.point->worstVerdict.Of(reason) > row.point->nominalVerdict.Of(reason);
}

// These helpers fill ChokeCell by position. A field inserted in the middle would shift the values,
// so a change to the struct means going through each of these lists.
ChokeCell FigureCell(std::optional<double> value) { return {value, {}, {}, {}, {}, false}; }
ChokeCell JsonCell(std::string json) { return {{}, {}, {}, {}, std::move(json), false}; }
// A heat figure: none where nothing drives the choke.
ChokeCell HeatCell(const ChokeRow& row, std::optional<double> value) {
    // The figure is left empty, not set to 0, so that a choke without a drive cannot be read as
    // one that stays cold.
    return FigureCell(Driven(row) ? value : std::nullopt);
}

ChokeCell BandCell(const ChokeRow& row) { return {{}, {}, std::string(row.band), {}, {}, false}; }
ChokeCell FrequencyCell(const ChokeRow& row) { return FigureCell(row.point->frequencyMhz); }
ChokeCell ResistanceCell(const ChokeRow& row) {
    ChokeCell cell = FigureCell(Nominal(row).zw.re);
    // A resistance exactly at the target counts as reached and gets no mark.
    cell.marked = Nominal(row).zw.re < row.report->setup.targetOhm;
    return cell;
}
ChokeCell ReactanceCell(const ChokeRow& row) { return FigureCell(Nominal(row).zw.im); }
ChokeCell ImpedanceCell(const ChokeRow& row) { return FigureCell(Nominal(row).impedance); }
ChokeCell RejectionCell(const ChokeRow& row) { return FigureCell(Nominal(row).rejectionDb); }
ChokeCell BelowTargetCell(const ChokeRow& row) {
    // The same test as the mark in ResistanceCell, given to the JSON as a boolean. The two have to
    // change together, or the table and the JSON would disagree.
    return JsonCell(Nominal(row).zw.re < row.report->setup.targetOhm ? "true" : "false");
}
ChokeCell ResistanceWorstCell(const ChokeRow& row) { return FigureCell(Worst(row).zw.re); }
ChokeCell ReactanceWorstCell(const ChokeRow& row) { return FigureCell(Worst(row).zw.im); }
ChokeCell ImpedanceWorstCell(const ChokeRow& row) { return FigureCell(Worst(row).impedance); }
ChokeCell RejectionWorstCell(const ChokeRow& row) { return FigureCell(Worst(row).rejectionDb); }

ChokeCell FluxCell(const ChokeRow& row) {
    ChokeCell cell = HeatCell(row, Nominal(row).flux);
    cell.marked = Driven(row) && row.point->fluxAboveGuideline;
    return cell;
}
// Not a heat cell: the guideline is passed on even where no drive is set, while the flux beside it
// is then empty.
ChokeCell FluxLimitCell(const ChokeRow& row) { return FigureCell(row.point->fluxGuideline); }
ChokeCell FluxAboveCell(const ChokeRow& row) {
    if (!Driven(row)) return {};
    return JsonCell(row.point->fluxAboveGuideline ? "true" : "false");
}
ChokeCell DissipationCell(const ChokeRow& row) {
    ChokeCell cell = HeatCell(row, Nominal(row).dissipation);
    // The second figure appears only where the weakest core makes heat or Curie worse than the
    // nominal one does. If the nominal core is at warn for heat and the weakest at bad, both
    // figures are shown; if both are at warn, the nominal one is enough.
    if (Driven(row) && (WorstDecides(row, Reason::Heat) || WorstDecides(row, Reason::Curie)))
        cell.worst = Worst(row).dissipation;
    return cell;
}
ChokeCell DissipationWorstCell(const ChokeRow& row) { return HeatCell(row, Worst(row).dissipation); }
ChokeCell RiseCell(const ChokeRow& row) {
    ChokeCell cell = HeatCell(row, Nominal(row).heat.rise);
    // Has to follow the condition in DissipationCell, so that P and ΔT show their second figures
    // in the same rows.
    if (Driven(row) && (WorstDecides(row, Reason::Heat) || WorstDecides(row, Reason::Curie)))
        cell.worst = Worst(row).heat.rise;
    return cell;
}
ChokeCell RiseWorstCell(const ChokeRow& row) { return HeatCell(row, Worst(row).heat.rise); }
ChokeCell CoreTemperatureCell(const ChokeRow& row) {
    return HeatCell(row, row.report->setup.ambient + Nominal(row).heat.rise);
}
ChokeCell CoreTemperatureWorstCell(const ChokeRow& row) {
    return HeatCell(row, row.report->setup.ambient + Worst(row).heat.rise);
}
ChokeCell TauCell(const ChokeRow& row) { return HeatCell(row, Nominal(row).heat.tauMinutes); }

// Declared ahead because MakeColumns takes its address, while its body asks the finished table for
// the width of its own column.
ChokeCell VerdictCell(const ChokeRow& row);
ChokeCell ReasonsCell(const ChokeRow& row) {
    if (!Driven(row)) return {};
    return JsonCell(ReasonsJson(row.point->verdict));
}
ChokeCell WordCell(const ChokeRow& row) {
    if (!Driven(row)) return {};
    // Takes the word from VerdictWordText and not from ShownVerdictWord, whose words follow the
    // language in use.
    return {{}, {}, std::string(VerdictWordText(row.point->verdict.word)), {}, {}, false};
}

// The columns with their words in the language.
std::vector<ChokeColumn> MakeColumns(Language language) {
    // Asks for the language by name instead of calling Tr, because the tables for both languages
    // are built whichever one is in use.
    const auto in = [language](const Text& text) { return std::string(text.In(language)); };
    // A sign holds its mark for the text and for the screen, then the legend for each of the two.
    const ChokeSign belowTarget{"*", "*", in(kBelowTargetLegend), in(kBelowTargetLegend)};
    const ChokeSign aboveGuideline{"+", "+", in(kAboveGuidelineLegend), in(check_texts::kAboveGuidelineShort)};
    const ChokeSign weakest{"/", "/", in(check_texts::kWeakestLegend), in(check_texts::kWeakestLegendShort)};
    // The legends are empty on purpose: LegendEntries passes over such a sign, so it shows in the
    // cell but needs no explanation below the table.
    const ChokeSign none{std::string(kNoFigure), std::string(kNoFigure), "", ""};
    constexpr Align kLeft = Align::Left;
    constexpr Align kRight = Align::Right;
    using namespace figures;
    // key, heading, unit, range, align, cell, {screen heading, width, colour}, mark, missing, worst, heat only
    return {
        {"band", "Band", "", kGivenFigure, kLeft, BandCell, {"", 6}, {}, {}, {}},
        {"frequency", "f", "MHz", kFrequency, kRight, FrequencyCell, {"", 8}, {}, {}, {}, false, true},
        {"resistance", "R", "Ω", kOhm, kRight, ResistanceCell, {"", 9}, belowTarget, {}, {}},
        {"reactance", "X", "Ω", kOhm, kRight, ReactanceCell, {"", 9}, {}, {}, {}},
        {"impedance", "|Z|", "Ω", kOhm, kRight, ImpedanceCell, {"", 8}, {}, {}, {}},
        {"rejection", in(kRejectionHeading), "dB", kRejection, kRight, RejectionCell, {"dB", 5}, {}, {}, {}},
        {"belowTarget", "", "", kGivenFigure, kRight, BelowTargetCell, {}, {}, {}, {}},
        {"resistanceWorst", "", "", kOhm, kRight, ResistanceWorstCell, {}, {}, {}, {}},
        {"reactanceWorst", "", "", kOhm, kRight, ReactanceWorstCell, {}, {}, {}, {}},
        {"impedanceWorst", "", "", kOhm, kRight, ImpedanceWorstCell, {}, {}, {}, {}},
        {"rejectionWorst", "", "", kRejection, kRight, RejectionWorstCell, {}, {}, {}, {}},
        {"flux", "B", "G", kGauss, kRight, FluxCell, {}, aboveGuideline, {}, {}, true},
        {"fluxLimit", "", "", kGuideline, kRight, FluxLimitCell, {}, {}, {}, {}},
        {"fluxAboveGuideline", "", "", kGivenFigure, kRight, FluxAboveCell, {}, {}, {}, {}},
        {"dissipation", "P", "W", kWatt, kRight, DissipationCell, {"", 10}, {}, {}, weakest, true},
        {"dissipationWorst", "", "", kWatt, kRight, DissipationWorstCell, {}, {}, {}, {}},
        {"rise", "ΔT", "K", kKelvin, kRight, RiseCell, {"dT/K", 8}, {}, {}, weakest, true},
        {"riseWorst", "", "", kKelvin, kRight, RiseWorstCell, {}, {}, {}, {}},
        {"coreTemperature", in(kCoreHeading), "°C", kCelsius, kRight, CoreTemperatureCell, {}, {}, {}, {}, true},
        {"coreTemperatureWorst", "", "", kCelsius, kRight, CoreTemperatureWorstCell, {}, {}, {}, {}},
        {"tau", "τ", "min", kMinutes, kRight, TauCell, {}, {}, none, {}, true},
        {"verdict", in(kVerdictHeading), "", kGivenFigure, kLeft, VerdictCell, {"", 21, true}, {}, {}, {}, true},
        {"reasons", "", "", kGivenFigure, kLeft, ReasonsCell, {}, {}, {}, {}},
        {"word", "", "", kGivenFigure, kLeft, WordCell, {}, {}, {}, {}},
    };
}

// Both tables are built on the first call and stay until the program ends, so references and spans
// into them remain valid. The language is read on each call, so a switch takes effect with the
// next one. Cell functions may call back into this one, but MakeColumns must not, as it runs while
// the tables are being set up.
const std::vector<ChokeColumn>& Columns() {
    static const std::vector<ChokeColumn> german = MakeColumns(Language::German);
    static const std::vector<ChokeColumn> english = MakeColumns(Language::English);
    return CurrentLanguage() == Language::English ? english : german;
}

ChokeCell VerdictCell(const ChokeRow& row) {
    if (!Driven(row)) return {};
    const CoreVerdict& verdict = row.point->verdict;
    ChokeCell cell;
    // The text has no limit of width. The screen's column is 21 wide and one place goes to the
    // blank, so VerdictText has 20 characters in which to shorten the reasons.
    cell.word = VerdictText(verdict, Form::Text);
    // The screen's column keeps a blank before the words.
    cell.screenWord = VerdictText(verdict, ChokeColumnFor("verdict").screen.width - 1);
    // The JSON gets the level's name here; the verdict's word and its reasons have columns of
    // their own.
    cell.json = JsonString(LevelName(verdict.level));
    return cell;
}

// A column without a heading stays out of the text, and one with a screen width of 0 stays off the
// screen; columns lacking both serve the JSON alone. Heat columns also need a drive. The frequency
// gives way on the screen when there is one: the remaining widths then add up to 76, and its 8
// would make 84.
bool Shown(const ChokeColumn& column, const ChokeReport& report, Form form) {
    const bool driven = report.setup.drive != ChokeDrive::None;
    const bool inForm = form == Form::Text ? !column.heading.empty()
                                           : column.screen.width > 0 && !(column.screenUndrivenOnly && driven);
    return inForm && (!column.heatOnly || driven);
}

// Returns a reference into the sign, so the sign has to outlive its use. Those in the column table
// do.
const std::string& Sign(const ChokeSign& sign, Form form) { return form == Form::Text ? sign.text : sign.screen; }

std::string TextHeading(const ChokeColumn& column) {
    std::string heading = column.heading;
    if (!column.unit.empty()) heading += " " + column.unit;
    // ChokeCellText ends each figure of a marked column with the mark or with blanks of the same
    // width. The heading gets the same blanks, so it ends above the last digit.
    if (!column.mark.text.empty()) heading += std::string(TextWidth(column.mark.text), ' ');
    return heading;
}

std::string ScreenHeading(const ChokeColumn& column) {
    std::string heading = column.screen.heading;
    // Without a heading of its own the screen joins the general one and its unit, as in "f/MHz"; a
    // column without a unit shows the heading alone.
    if (heading.empty()) heading = column.unit.empty() ? column.heading : column.heading + "/" + column.unit;
    // Over the figures, not over their marks.
    if (column.align == Align::Right && !column.mark.screen.empty())
        heading += std::string(TextWidth(column.mark.screen), ' ');
    return heading;
}

// A left-aligned column after another keeps a blank from it; a right-aligned
// one has its own blanks.
std::string OnScreenAt(const ChokeColumn& column, bool first, const std::string& text) {
    // The text has to be in UTF-8 still, as the padding counts characters; the callers convert the
    // padded result to screen bytes.
    if (column.align == Align::Right) return RightAligned(text, column.screen.width);
    return LeftAligned((first ? "" : " ") + text, column.screen.width);
}

// Does not ask Shown: which columns the JSON gets does not depend on the text or the screen.
std::string RowJson(const ChokeRow& row) { return ColumnsRowJson(std::span<const ChokeColumn>(Columns()), row); }

// The legend of what the rows mark, miss or show of the weakest core, one
// entry a sign, in the order of the columns (UTF-8).
std::vector<std::string> LegendEntries(const ChokeReport& report, Form form) {
    const std::vector<ChokeRow> rows = ChokeRowsOf(report);
    std::vector<std::string> entries;
    // P and ΔT share the sign of the weakest core, so its legend would come twice; the search
    // keeps the first. It compares the whole entry, including anything added behind the legend.
    const auto add = [&](const ChokeSign& sign, bool occurs, const std::string& extra = {}) {
        const std::string& legend = form == Form::Text ? sign.textLegend : sign.screenLegend;
        if (!occurs || legend.empty()) return;
        const std::string entry = legend + extra;
        if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
    };
    for (const ChokeColumn& column : Columns()) {
        if (!Shown(column, report, form)) continue;
        bool marked = false;
        bool missing = false;
        bool worst = false;
        for (const ChokeRow& row : rows) {
            const ChokeCell cell = column.cell(row);
            marked = marked || cell.marked;
            missing = missing || (!cell.figure && cell.word.empty());
            // Having a second figure is not enough. ChokeCellText drops it where it rounds to the
            // same text or does not fit the column, and the sign is explained only if it can
            // really be seen in a cell.
            worst = worst ||
                    (cell.worst && ChokeCellText(column, row, form).find(Sign(column.worst, form)) != std::string::npos);
        }
        // The target's figure beside its sign.
        const std::string extra = column.key == "resistance"
                                      ? Filled(Tr(kOfTarget), {BoundedFigure(report.setup.targetOhm, kGivenFigure)})
                                      : "";
        add(column.mark, marked, extra);
        add(column.missing, missing);
        add(column.worst, worst);
    }
    return entries;
}

// ---------------------------------------------------------------- the lines

std::string Times(Form form) { return form == Form::Text ? " × " : "x "; }

std::string OhmText(double ohm) { return BoundedFigure(ohm, kOhm) + " Ω"; }

// "auf 40 m", "bei 21 MHz": where a row lies.
std::string RowPlace(std::string_view band, double frequencyMhz) {
    // A place named "f" is a frequency given directly, so it is described by its figure; other
    // places are described by their band.
    if (band == "f") return Filled(Tr(kAtFrequency), {BoundedFigure(frequencyMhz, kFrequency)});
    return Filled(Tr(kOnBand), {band});
}

// "bei 7 MHz": the figure as the table gives it.
std::string AtFrequency(double frequencyMhz) {
    return Filled(Tr(kAtFrequency), {BoundedFigure(frequencyMhz, kFrequency)});
}

// The stack's cores counted one by one (a catalogue stack counts its cores).
int PhysicalCores(const ChokeReport& report) {
    int count = 0;
    // The input already holds one entry for each core placed, and each entry counts as many as its
    // catalogue stack has. A catalogue stack of 2 placed three times gives 6.
    for (const ChokeCore& c : report.input.cores) count += c.core->stack;
    return count;
}

std::string DriveText(const ChokeSetup& setup, Form form) {
    // Without a drive the result is empty and brings no comma of its own, so ChokeTitleOf tests
    // for a drive before it adds this part.
    switch (setup.drive) {
        case ChokeDrive::None: return {};
        case ChokeDrive::Current:
            return Filled(Tr(form == Form::Text ? kCommonModeCurrent : kScreenCommonModeCurrent),
                          {Figure(setup.driveValue, form)});
        case ChokeDrive::Voltage:
            return Filled(Tr(form == Form::Text ? kCommonModeVoltage : kScreenCommonModeVoltage),
                          {Figure(setup.driveValue, form)});
    }
    return {};
}

const MaterialRevision& RevisionOf(const ChokeCore& c) {
    // The design took it, so it is there.
    return *ChooseRevision(*c.core, c.revision).value();
}

std::string StackLine(const ChokeReport& report, Form form) {
    const ChokeStack& s = report.design.stack;
    const int cores = PhysicalCores(report);
    const std::string times(SizeTimes(form));
    // The screen leaves out the ring, which the cores' lines give.
    // Sums of the cores' sizes to the digits the makers give (12.7 · 3 is 38.1).
    const auto size = [](double mm) { return BoundedFigure(mm, {5, 2, 1e6}); };
    std::string line = Filled(Tr(cores == 1 ? kStackOfOne : kStackOfMany), {std::to_string(cores)});
    if (form == Form::Text)
        line += size(s.ring.od) + times + size(s.ring.id) + times + size(s.ring.height) + " mm, ";
    line += Filled(Tr(kStackFigures), {size(s.aeMm2), BoundedFigure(s.surfaceCm2, {3, 1, 1e6}),
                                       BoundedFigure(s.saturationGauss, figures::kGuideline)});
    const std::string curie = form == Form::Text ? std::string(Tr(kCuriePoint)) : "Curie ";
    // With a Curie temperature the lead and the figure are joined here. Without one the lead is
    // handed to the catalogue's sentence, which can place it as its language needs.
    line +=
        s.curieCelsius ? curie + BoundedFigure(*s.curieCelsius, kGivenFigure) + " °C" : Filled(Tr(kNoCurie), {curie});
    return line;
}

SelfResonanceFacts ResonanceFacts(const ChokeReport& report) {
    const ChokeDesign& d = report.design;
    // Filled by position, with two plain numbers and then two optional ones. Swapping neighbours
    // would still compile and would print the nominal resonance as that of the weakest core, so
    // the order must follow SelfResonanceFacts.
    return {report.setup.capacitance, d.capacitancePf, report.setup.resonanceMhz, d.selfResonanceMhz,
            d.selfResonanceWorstMhz};
}

// Sets two maxima side by side: the largest resistance of the whole sweep, which may lie between
// the bands, and the largest among the rows of the table.
std::string LargestLine(const ChokeReport& report, Form form) {
    const ChokeDesign& d = report.design;
    const std::string sweep = Filled(Tr(form == Form::Text ? kSweepLargest : kScreenSweepLargest),
                                     {BoundedFigure(d.largestResistanceAt, figures::kMegahertz)});
    const std::string sweepFigure = OhmText(d.largestResistance);
    const auto largest = LargestResistanceRow(report);
    const std::vector<ChokeRow> rows = ChokeRowsOf(report);
    // With a single row there is nothing to compare, and without rows there is no maximum among
    // them, so the sweep's figure stands alone.
    if (!largest || rows.size() == 1) return "R " + sweep + ": " + sweepFigure;
    const ChokeRow& row = rows[*largest];
    const std::string place = RowPlace(row.band, row.point->frequencyMhz);
    return Filled(Tr(form == Form::Screen ? kScreenLargestAt : kLargestAt),
                  {place, OhmText(row.point->nominal.zw.re), sweep, sweepFigure});
}

std::vector<std::string> ChoiceLines(const ChokeReport& report, Form form) {
    // No choice means that the turns were given, so there is nothing to explain.
    if (!report.choice) return {};
    const ChokeTurnsChoice& c = *report.choice;
    const ChokeSetup& s = report.setup;
    const std::string target = "R ≥ " + BoundedFigure(s.targetOhm, kGivenFigure) + " Ω";
    // A single place is named by its frequency, several are summed up as every band. The short
    // form differs only in the wording for several.
    const std::string where =
        s.places.size() == 1 ? AtFrequency(s.places.front().frequency) : std::string(Tr(kOnEveryBandOfTable));
    const std::string whereShort =
        s.places.size() == 1 ? AtFrequency(s.places.front().frequency) : std::string(Tr(kOnEveryBand));
    const std::string most = std::to_string(kMostChokeTurns);
    const std::string lowest = OhmText(c.lowestResistance);
    const std::string lowestAt = AtFrequency(c.lowestAt);
    // The search can end without a number of turns that reaches the target. That is a result, not
    // a failure: RunChoke then designs with kMostChokeTurns, and the lines say that these turns
    // are shown.
    if (!c.turns) {
        if (form == Form::Screen)
            return {Filled(Tr(kScreenNoTurnsReach), {most, target, whereShort}),
                    Filled(Tr(kScreenShownTurns), {TurnsText(kMostChokeTurns), lowest, lowestAt})};
        return {Filled(Tr(kNoTurnsReach), {most, target, where, TurnsText(kMostChokeTurns), lowest, lowestAt,
                                           TurnsText(kMostChokeTurns)})};
    }
    std::vector<std::string> lines;
    if (form == Form::Screen)
        lines.push_back(Filled(Tr(kScreenChosenTurns), {TurnsText(*c.turns), target, whereShort}));
    else
        lines.push_back(Filled(Tr(kChosenTurns), {TurnsText(*c.turns), target, where, lowest, lowestAt}));
    // The text has already put the smallest resistance into its first line, so its second line is
    // only about one turn less. The screen's shorter lines put both into the second one. Where the
    // search gave no figure for one turn less, that part is left out.
    if (form == Form::Screen)
        lines.push_back(Filled(Tr(kSmallestResistance), {lowest, lowestAt}) +
                        (c.fewerLowestResistance
                             ? "; " + TurnsText(*c.turns - 1) + ": " + OhmText(*c.fewerLowestResistance) + " " +
                                   AtFrequency(c.fewerLowestAt)
                             : std::string()));
    else if (c.fewerLowestResistance)
        lines.push_back(Filled(Tr(kFewerDoNotReach), {TurnsText(*c.turns - 1), OhmText(*c.fewerLowestResistance),
                                                      AtFrequency(c.fewerLowestAt)}));
    return lines;
}

// A cable exactly as thick as the hole does not count as passing through.
bool ThroughCore(const ChokeReport& report) { return report.setup.cableOdMm < report.design.stack.ring.id; }

std::vector<std::string> CableLines(const ChokeReport& report, Form form) {
    const ChokeDesign& d = report.design;
    const ChokeSetup& s = report.setup;
    const std::string od = Figure(s.cableOdMm, form) + " mm";
    // The length is divided by 1000 and given with two decimals, so 1234 becomes 1.23.
    const std::string length = Filled(Tr(kWindingLength), {FormatFixed(d.wire.perWinding / 1000, 2)});
    // Whether the cable passes the hole is settled first, because the number of places in a layer
    // says nothing for one that does not. The result is two lines in either form.
    const std::string fits = !ThroughCore(report)
                                 ? Filled(Tr(kCableTooThick), {Figure(d.stack.ring.id, form)})
                                 : Filled(Tr(d.wire.layerPlaces == 1 ? kLayerHoldsOne : kLayerHolds),
                                          {std::to_string(d.wire.layerPlaces), OneLayerText(d.fitsOneLayer)});
    if (form == Form::Screen)
        return {(s.cable ? std::string(Tr(kScreenCable)) : "") + CableText(s, form) + ": " + length, fits};
    const std::string name = s.cable ? CableName(*s.cable, form) + ", " : std::string();
    return {Filled(Tr(kCableLine), {length, name, od}), fits};
}

// An absent value is written as null instead of being left out, so a reader of the JSON finds the
// same keys in each report.
std::string OptionalNumber(std::optional<double> value) { return value ? JsonNumber(*value) : "null"; }

// The screen's line, cut to the page's room.
std::string ScreenLine(const std::string& utf8) {
    // Converted before it is cut: a sign such as Ω takes two bytes in UTF-8 but one in code page
    // 437, so the cut then works on what the screen holds.
    return cp437::CutAtWord(ScreenBytes(utf8), kChokeScreenWidth);
}

}  // namespace

// ---------------------------------------------------------------- the choke

std::vector<ChokeStackEntry> StackEntries(const ChokeSetup& setup) {
    std::vector<ChokeStackEntry> entries;
    for (const ChokeCore& c : setup.cores) {
        // Cores are equal when they point to the same catalogue entry and ask for the same
        // revision. Entries keep the order in which cores are first named, and each mention adds
        // the whole stack: A, B, A with a stack of 2 gives A 4 and B 2.
        const auto same = std::find_if(entries.begin(), entries.end(), [&](const ChokeStackEntry& e) {
            return e.core.core == c.core && e.core.revision == c.revision;
        });
        if (same == entries.end())
            entries.push_back({c, setup.stack});
        else
            same->count += setup.stack;
    }
    return entries;
}

// Builds the report in one go: fill the input, choose the turns if they are open, then design. The
// first failure is passed on to the caller, and no half-filled report gets out.
Result<ChokeReport> RunChoke(const ChokeSetup& setup) {
    ChokeReport report{setup, {}, std::nullopt, {}};
    // A reference into the report, not a copy. What is set here, including turns chosen later, is
    // what the renderers read back.
    ChokeInput& in = report.input;
    // Equal cores side by side: the same sum in every order the stack is named.
    for (const ChokeStackEntry& entry : StackEntries(setup))
        in.cores.insert(in.cores.end(), static_cast<std::size_t>(entry.count), entry.core);
    // The 1 only holds the place while the turns are open; it is replaced before DesignChoke runs.
    in.turns = setup.turns.value_or(1);
    in.capacitance = setup.capacitance;
    in.capacitancePf = setup.capacitancePf;
    in.resonanceMhz = setup.resonanceMhz;
    in.commonModeOhm = setup.commonModeOhm;
    in.drive = setup.drive;
    in.driveValue = setup.driveValue;
    in.duty = setup.duty.duty;
    in.ambient = setup.ambient;
    in.cableOdMm = setup.cableOdMm;
    std::vector<double> frequencies;
    frequencies.reserve(setup.places.size());
    // The order has to stay that of the places, because ChokeRowsOf later joins names and computed
    // points by index.
    for (const BandFrequency& place : setup.places) frequencies.push_back(place.frequency);
    if (!setup.turns) {
        // A measured self-resonance belongs to a winding of known turns.
        if (setup.capacitance == CapacitanceSource::FromResonance)
            return Failure{std::string(Tr(kResonanceWhenChoosing))};
        Result<ChokeTurnsChoice> choice = ChooseChokeTurns(in, setup.targetOhm, frequencies);
        if (!choice) return choice.failure();
        report.choice = *choice;
        // If no number of turns reaches the target, the most allowed is designed all the same, so
        // the report can show how far it falls short.
        in.turns = choice->turns.value_or(kMostChokeTurns);
    }
    Result<ChokeDesign> design = DesignChoke(in, frequencies);
    if (!design) return design.failure();
    report.design = std::move(design).value();
    return report;
}

std::vector<ChokeRow> ChokeRowsOf(const ChokeReport& report) {
    std::vector<ChokeRow> rows;
    // Names and points are joined by index, and the shorter list sets the end, so that a report
    // without a finished design gives no rows rather than a read past the end.
    const std::size_t count = std::min(report.setup.places.size(), report.design.points.size());
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back({report.setup.places[i].name, &report.design.points[i], &report});
    return rows;
}

std::optional<std::size_t> LargestResistanceRow(const ChokeReport& report) {
    const auto& points = report.design.points;
    if (points.empty()) return std::nullopt;
    // Among equal resistances the first point wins. The index can be used on ChokeRowsOf as well,
    // since points and rows stand in the same order.
    const auto largest = std::max_element(points.begin(), points.end(), [](const ChokePoint& a, const ChokePoint& b) {
        return a.nominal.zw.re < b.nominal.zw.re;
    });
    return static_cast<std::size_t>(largest - points.begin());
}

std::span<const ChokeColumn> ChokeColumns() { return Columns(); }

const ChokeColumn& ChokeColumnFor(std::string_view key) {
    const auto& columns = Columns();
    // The key has to be one from the table, such as "rise" or "verdict", because the result of the
    // search is used without a check. The reference stays valid for the rest of the run, but
    // belongs to the language of this call.
    return *std::find_if(columns.begin(), columns.end(), [&](const ChokeColumn& c) { return c.key == key; });
}

std::string ChokeCellText(const ChokeColumn& column, const ChokeRow& row, Form form) {
    const ChokeCell cell = column.cell(row);
    // Without a figure the choice goes from the special to the general: the screen's own word,
    // then the common word, then the column's sign for a missing value, which may be empty.
    if (!cell.figure) {
        if (form == Form::Screen && !cell.screenWord.empty()) return cell.screenWord;
        return cell.word.empty() ? Sign(column.missing, form) : cell.word;
    }
    const std::string& mark = Sign(column.mark, form);
    const auto withMark = [&](std::string text) {
        // An unmarked figure gets blanks as wide as the mark, so the digits stay in line: "812*"
        // stands above "950 ".
        if (!mark.empty()) text += cell.marked ? mark : std::string(TextWidth(mark), ' ');
        return text;
    };
    const std::string figure = BoundedFigure(*cell.figure, column.range);
    if (cell.worst) {
        const std::string worst = BoundedFigure(*cell.worst, column.range);
        // A right-aligned cell keeps a blank before it on the screen.
        std::string both = withMark(figure + Sign(column.worst, form) + worst);
        // The second figure has to differ once both are rounded: 42 and 55 give "42/55", while two
        // values that both read 42 give "42". On the screen the pair must also be narrower than
        // the column, so a width of 8 allows at most 7 characters.
        if (worst != figure && (form == Form::Text || TextWidth(both) < column.screen.width)) return both;
    }
    return withMark(figure);
}

// ---------------------------------------------------------------- the lines

std::string StackText(const ChokeSetup& setup, Form form) {
    std::string text;
    // Works on the merged entries, so equal cores named apart appear once with their total. The
    // count is left out for a single core.
    for (const ChokeStackEntry& entry : StackEntries(setup)) {
        if (!text.empty()) text += " + ";
        if (entry.count > 1) text += std::to_string(entry.count) + Times(form);
        text += std::string(entry.core.core->name);
    }
    return text;
}

std::string CableName(const ChokeCable& cable, Form form) {
    std::string name(cable.name);
    // The name of a coax is enough; a pair of wires also needs the thickness of its wires, given
    // as two times the diameter.
    if (cable.coax) return name;
    const std::string times(SizeTimes(form));
    return name + " 2" + times + Figure(cable.wireMm, form) + " mm";
}

std::string CableText(const ChokeSetup& setup, Form form) {
    const std::string od = Figure(setup.cableOdMm, form) + " mm";
    // A null cable means that only a diameter was given, so there is no name to show.
    if (setup.cable == nullptr) return Filled(Tr(kCableOfDiameter), {od});
    return CableName(*setup.cable, form) + " (" + od + ")";
}

ChokeTitleLines ChokeTitleOf(const ChokeReport& report, Form form) {
    const ChokeSetup& s = report.setup;
    ChokeTitleLines lines;
    // The words for chosen turns take the place of the blank between turns and cable, so that
    // catalogue text has to bring its own blanks.
    lines.winding = TurnsText(report.input.turns) + std::string(report.choice ? Tr(kTurnsChosen) : " ") +
                    CableText(s, form) + std::string(Tr(kThrough)) + StackText(s, form);
    lines.conditions =
        Filled(Tr(form == Form::Text ? kCommonModePath : kScreenCommonModePath), {Figure(s.commonModeOhm, form)});
    // The frequency belongs in the title only where it was given directly; with a choice of bands
    // the table names the places.
    if (s.bands.empty() && s.places.size() == 1) lines.conditions += ", " + AtFrequency(s.places.front().frequency);
    if (s.drive != ChokeDrive::None)
        lines.conditions +=
            ", " + DriveText(s, form) + ", " + DutyText(s.duty, form) + Filled(Tr(kAmbient), {Figure(s.ambient, form)});
    return lines;
}

std::string ChokeTitle(const ChokeReport& report) {
    const ChokeTitleLines lines = ChokeTitleOf(report, Form::Text);
    return std::string(Tr(kChokeLead)) + lines.winding + ", " + lines.conditions;
}

// ---------------------------------------------------------------- the forms

std::vector<std::string> ChokeText(const ChokeReport& report) {
    constexpr Form kText = Form::Text;
    std::vector<std::string> lines = {ChokeTitle(report)};
    for (const ChokeStackEntry& entry : StackEntries(report.setup)) {
        lines.push_back(CoreIdentity(*entry.core.core, RevisionOf(entry.core), kText));
        lines.push_back(CoreSize(*entry.core.core, kText));
    }
    lines.push_back(StackLine(report, kText));
    lines.push_back(SelfResonanceLine(ResonanceFacts(report), kText));
    lines.push_back(LargestLine(report, kText));
    for (std::string& line : ChoiceLines(report, kText)) lines.push_back(std::move(line));
    lines.emplace_back();

    // The first row of the table holds the headings, and `align` gets one entry for each of them.
    std::vector<std::vector<std::string>> table(1);
    std::vector<Align> align;
    for (const ChokeColumn& column : Columns())
        if (Shown(column, report, kText)) {
            table[0].push_back(TextHeading(column));
            align.push_back(column.align);
        }
    for (const ChokeRow& row : ChokeRowsOf(report)) {
        std::vector<std::string>& cells = table.emplace_back();
        // Asks the same Shown as the headings, so each row has as many cells, in the same order,
        // as `align` has entries.
        for (const ChokeColumn& column : Columns())
            if (Shown(column, report, kText)) cells.push_back(ChokeCellText(column, row, kText));
    }
    for (std::string& line : AlignedColumns(table, align)) lines.push_back(std::move(line));
    for (std::string& entry : LegendEntries(report, kText)) lines.push_back(std::move(entry));
    lines.emplace_back();
    for (std::string& line : CableLines(report, kText)) lines.push_back(std::move(line));
    return lines;
}

std::string ChokeJson(const ChokeReport& report) {
    const ChokeSetup& s = report.setup;
    const ChokeDesign& d = report.design;
    std::vector<std::string> cores;
    // Lists the cores as they were named, without merging equal ones. Together with "stack" this
    // repeats the setup; the number of cores really placed comes later, under "stackFigures".
    for (const ChokeCore& c : s.cores) cores.push_back(CoreJson(*c.core, RevisionOf(c)));
    // No bands means one frequency given directly. Exactly one of "bands" and "f" then carries a
    // value, and the other is null.
    const bool single = s.bands.empty();
    JsonObject json;
    json.Number("schema", 2).Raw("core", JsonArray(cores)).Number("stack", s.stack);
    // Open turns are written as the word "choose"; the number the design was made with follows as
    // "turnsUsed" in either case.
    if (s.turns)
        json.Number("turns", *s.turns);
    else
        json.String("turns", "choose");
    json.Number("targetR", s.targetOhm);
    if (s.cable)
        json.String("cable", s.cable->name);
    else
        json.Null("cable");
    json.Number("cableOd", s.cableOdMm);
    // Only a capacitance that was given appears here. The one the design worked with, whatever its
    // source, is written later as "capacitance".
    json.Raw("cs", OptionalNumber(s.capacitance == CapacitanceSource::Given ? std::optional(s.capacitancePf)
                                                                            : std::nullopt));
    json.Raw("srf", OptionalNumber(s.capacitance == CapacitanceSource::FromResonance ? std::optional(s.resonanceMhz)
                                                                                     : std::nullopt));
    // The drive has one value and a kind, so at most one of these two keys holds a number; without
    // a drive both are null.
    json.Raw("icm", OptionalNumber(s.drive == ChokeDrive::Current ? std::optional(s.driveValue) : std::nullopt));
    json.Raw("ucm", OptionalNumber(s.drive == ChokeDrive::Voltage ? std::optional(s.driveValue) : std::nullopt));
    json.Number("zcm", s.commonModeOhm);
    if (single)
        json.Null("bands").Number("f", s.places.empty() ? 0 : s.places.front().frequency);
    else
        json.String("bands", s.bands).Null("f");
    if (s.duty.mode)
        json.String("mode", ModeName(*s.duty.mode));
    else
        json.Null("mode");
    json.Number("duty", s.duty.duty);
    if (s.revision.empty())
        json.Null("revision");
    else
        json.String("revision", s.revision);
    json.Number("ambient", s.ambient);

    // What follows from them.
    json.Number("turnsUsed", report.input.turns);
    if (const auto& c = report.choice) {
        // Where there is no figure for one turn less, its frequency is written as null too: that
        // field is a plain number and cannot say by itself that it is unset.
        JsonObject choice;
        choice.Raw("turns", OptionalNumber(c->turns ? std::optional<double>(*c->turns) : std::nullopt))
            .Number("lowestResistance", c->lowestResistance)
            .Number("lowestAt", c->lowestAt)
            .Raw("fewerLowestResistance", OptionalNumber(c->fewerLowestResistance))
            .Raw("fewerLowestAt", OptionalNumber(c->fewerLowestResistance ? std::optional(c->fewerLowestAt)
                                                                          : std::nullopt));
        json.Raw("choice", choice.Text());
    } else {
        json.Null("choice");
    }
    const ChokeStack& st = d.stack;
    json.Raw("stackFigures", JsonObject()
                                 .Number("cores", PhysicalCores(report))
                                 .Number("ae", st.aeMm2)
                                 .Number("od", st.ring.od)
                                 .Number("id", st.ring.id)
                                 .Number("height", st.ring.height)
                                 .Number("ve", st.veMm3)
                                 .Number("surface", st.surfaceCm2)
                                 .Raw("curie", OptionalNumber(st.curieCelsius))
                                 .Number("saturation", st.saturationGauss)
                                 .Text());
    json.String("capacitanceSource", CapacitanceSourceName(s.capacitance)).Number("capacitance", d.capacitancePf);
    json.Raw("selfResonance", OptionalNumber(d.selfResonanceMhz));
    json.Raw("selfResonanceWorst", OptionalNumber(d.selfResonanceWorstMhz));
    json.Number("largestResistance", d.largestResistance).Number("largestResistanceAt", d.largestResistanceAt);
    const std::vector<ChokeRow> rows = ChokeRowsOf(report);
    if (const auto largest = LargestResistanceRow(report))
        json.String("largestResistanceBand", rows[*largest].band);
    else
        json.Null("largestResistanceBand");
    std::vector<std::string> rowTexts;
    rowTexts.reserve(rows.size());
    // The rows hold all columns that the table offers for the JSON, whether or not a drive is set.
    for (const ChokeRow& row : rows) rowTexts.push_back(RowJson(row));
    json.Raw("rows", JsonArray(rowTexts));
    json.Raw("wire", JsonObject()
                         .Number("diameter", s.cableOdMm)
                         .Number("perTurn", d.wire.perTurn)
                         .Number("perWinding", d.wire.perWinding)
                         .Number("layerPlaces", d.wire.layerPlaces)
                         .Number("placesNeeded", PlacesNeeded(report.input.turns, 1))
                         .Bool("throughCore", ThroughCore(report))
                         .Bool("fitsOneLayer", d.fitsOneLayer)
                         .Text());
    return json.Text();
}

ChokeScreen ChokeScreenLines(const ChokeReport& report) {
    constexpr Form kScreen = Form::Screen;
    ChokeScreen lines;
    const ChokeTitleLines title = ChokeTitleOf(report, kScreen);
    // Cut to the page here, because the title is used by itself as well as at the head of the
    // summary.
    lines.title = {ScreenLine(title.winding), ScreenLine(title.conditions)};

    std::vector<std::string>& summary = lines.summary;
    summary = lines.title;
    summary.emplace_back();
    // Each core with its size where the page has room for it.
    const std::vector<ChokeStackEntry> entries = StackEntries(report.setup);
    for (const ChokeStackEntry& entry : entries) {
        summary.push_back(CoreIdentity(*entry.core.core, RevisionOf(entry.core), kScreen));
        // With three or more different cores the lines with their sizes are left out, which keeps
        // the summary within its rows. Equal cores count once here.
        if (entries.size() <= 2) summary.push_back(CoreSize(*entry.core.core, kScreen));
    }
    for (std::string& line : summary) line = cp437::CutAtWord(line, kChokeScreenWidth);
    summary.push_back(ScreenLine(StackLine(report, kScreen)));
    summary.emplace_back();
    summary.push_back(ScreenLine(SelfResonanceLine(ResonanceFacts(report), kScreen)));
    summary.push_back(ScreenLine(LargestLine(report, kScreen)));
    for (const std::string& line : ChoiceLines(report, kScreen)) summary.push_back(ScreenLine(line));
    summary.emplace_back();
    for (const std::string& line : CableLines(report, kScreen)) summary.push_back(ScreenLine(line));
    // Where the page is short of rows, the blank ones go first, from the last.
    for (std::size_t i = summary.size(); summary.size() > kChokeSummaryLines && i-- > 0;)
        if (summary[i].empty()) summary.erase(summary.begin() + static_cast<std::ptrdiff_t>(i));
    // If the page is still too long without its blank lines, the end is cut off. The cable's lines
    // stand last and so go first.
    if (summary.size() > kChokeSummaryLines) summary.resize(kChokeSummaryLines);

    bool first = true;
    for (const ChokeColumn& column : Columns())
        if (Shown(column, report, kScreen)) {
            // Columns are padded to fixed widths, and the rows below use the same function with
            // the same flag, which keeps headings above their figures.
            lines.heading += OnScreenAt(column, first, ScreenHeading(column));
            first = false;
        }
    lines.heading = ScreenBytes(lines.heading);

    const bool driven = report.setup.drive != ChokeDrive::None;
    for (const ChokeRow& row : ChokeRowsOf(report)) {
        ChokeScreenRow& line = lines.rows.emplace_back();
        // Without a drive there is no verdict to colour by, so the row keeps its default level.
        if (driven) line.level = row.point->verdict.level;
        // Set again for each row, because the first column drawn is the one that takes no blank
        // before it.
        first = true;
        for (const ChokeColumn& column : Columns()) {
            if (!Shown(column, report, kScreen)) continue;
            const std::string text = ScreenBytes(OnScreenAt(column, first, ChokeCellText(column, row, kScreen)));
            first = false;
            // Neighbouring columns with the same colouring are joined into one segment. A driven
            // row so ends up with two, the figures and the verdict, and a row without a drive with
            // one.
            if (line.segments.empty() || line.segments.back().inVerdictColour != column.screen.inVerdictColour)
                line.segments.push_back({text, column.screen.inVerdictColour});
            else
                line.segments.back().text += text;
        }
    }
    // The legend's entries stand beside the bar's button.
    for (const std::string& entry : LegendEntries(report, kScreen)) {
        lines.legend.push_back(cp437::CutAtWord(ScreenBytes(entry), kChokeLegendWidth));
    }
    return lines;
}

std::string ChokeCableEntry(const ChokeCable& cable) {
    std::string name = " " + std::string(cable.name);
    // Padded to 12, but with at least one blank behind the name: a name of 6 with its leading
    // blank is filled from 7 to 12, while one of 14 makes 15 and grows to 16. A long name thus
    // pushes the diameter to the right instead of touching it.
    name.resize(std::max<std::size_t>(name.size() + 1, 12), ' ');
    std::string od = Figure(cable.outerDiameterMm, Form::Screen) + " mm";
    // The same rule with a width of 10, so the kind of cable starts in one column for entries of
    // usual length.
    od.resize(std::max<std::size_t>(od.size() + 1, 10), ' ');
    const std::string kind =
        cable.coax ? std::string(Tr(kCoax)) : Filled(Tr(kTwisted), {Figure(cable.wireMm, Form::Screen)});
    return ScreenBytes(name + od + kind);
}

std::string OtherCableEntry() { return ScreenBytes(Tr(kOtherCable)); }

}  // namespace orben
