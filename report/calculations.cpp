/*
 * Binds each design function to what shows its result: lines of text, members of a JSON object
 * and, for three of the six, the winding a core check looks at. The functions here keep no state
 * and take a finished design; constant descriptors join them with the prompts that fill the input
 * record. CommandFor wraps a descriptor so that named values become an input record, the record
 * becomes a design, and the design goes to one of these functions. Each entry of a command runs
 * the design anew, so its outputs agree as long as they are given the same values.
 */
#include "report/calculations.hpp"

#include <algorithm>

#include "calc/formulas.hpp"
#include "texts/check_texts.hpp"
#include "texts/classic_texts.hpp"
#include "texts/cli_texts.hpp"

namespace orben {

namespace {

// ---------------------------------------------------------------- text

// The heading, then the lines by row.
std::vector<std::string> PageText(const ResultPage& page) {
    // The page is const, so the sort works on a copy and the page keeps its own order.
    std::vector<PageLine> lines = page.lines;
    // Stable, so that lines sharing a row keep the order in which the page lists them: rows 5, 3,
    // 5 come out as 3, the first 5, the second 5. Gaps between rows are not kept; rows 3 and 7 end
    // up next to each other.
    std::stable_sort(lines.begin(), lines.end(), [](const PageLine& a, const PageLine& b) { return a.row < b.row; });
    // The heading goes in before the loop, whatever the row numbers are. A page without lines
    // still gives this one string.
    std::vector<std::string> text = {page.heading};
    for (const auto& line : lines) text.push_back(line.text);
    return text;
}

// A result box, then the band table that follows it.
std::vector<std::string> BoxThenBands(const ResultBox& box, const ResultPage& bands) {
    // The caption and the box text take the first two places, so the heading of the band page
    // comes third.
    std::vector<std::string> text = {box.caption, box.text};
    // The loop keeps the temporary list alive until it ends, and the plain auto& lets each string
    // be moved out of it instead of copied.
    for (auto& line : PageText(bands)) text.push_back(std::move(line));
    return text;
}

// A plain function of this shape is what the descriptor's `text` pointer needs: the design goes
// in, the page is built from it, and its rows are flattened to lines.
std::vector<std::string> UnunChosenRatioText(const AutotransformerDesign& d) {
    return PageText(UnunChosenRatioPage(d));
}

std::vector<std::string> StandardRatiosText(const StandardRatioDesign& d) { return PageText(StandardRatiosPage(d)); }

std::vector<std::string> TransmissionLineText(const TransmissionLineDesign& d) {
    return PageText(TransmissionLinePage(d));
}

// The one text here that has no page behind it: always two strings, the caption and the box text,
// with no rows to sort.
std::vector<std::string> ToroidText(const ToroidDesign& d) {
    const ResultBox box = ToroidResultBox(d);
    return {box.caption, box.text};
}

// The band table is worked out from the reactance alone. The frequency that was entered therefore
// affects the box above it, but not the rows of the table.
std::vector<std::string> ReactanceToInductanceText(const ReactanceConversion& c) {
    return BoxThenBands(ReactanceToInductanceBox(c), InductanceBandPage(InductanceBandTable(c.reactance)));
}

// The mirror of the conversion above: here the inductance is held fixed and the table gives a
// reactance for each band.
std::vector<std::string> InductanceToReactanceText(const InductanceConversion& c) {
    return BoxThenBands(InductanceToReactanceBox(c), ReactanceBandPage(ReactanceBandTable(c.inductance)));
}

// ---------------------------------------------------------------- JSON

std::string BandRows(const BandTable& table, std::string_view resultKey) {
    // One object per classic band. The index ties three things together, the band's name, its
    // frequency and table.results[i], so the table must hold its results in the order of
    // kClassicBands and have at least as many. The caller picks the key of the result,
    // "inductance" or "reactance", to say what the numbers are.
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < kClassicBands.size(); ++i)
        rows.push_back(JsonObject()
                           .String("band", ClassicBandName(i))
                           .Number("frequency", kClassicBands[i].frequency)
                           .Number(resultKey, table.results[i])
                           .Text());
    return JsonArray(rows);
}

// Both UNUN records keep the names callers know: "uin" and "uout" are the
// RF voltage's peak, "iin" and "iout" the current's peak. The names after
// them say which value they hold (…PeakV, …RmsA): those the page shows.
void UnunChosenRatioJson(JsonObject& members, const AutotransformerDesign& d) {
    // "uin" and "uinPeakV" are both written from d.uinPeak, and likewise for the output, so a
    // change to one of a pair must reach the other. The currents differ: "iin" is the peak, worked
    // out here from the resistance, while "iinRmsA" is taken from the design. Raw is used because
    // the inner object is already JSON text.
    members.Raw("design", JsonObject()
                              .Number("rin", d.rin)
                              .Number("rout", d.rout)
                              .Number("ratio", d.ratio)
                              .Number("al", d.al)
                              .Number("xk", d.xk)
                              .Number("xh", d.xh)
                              .Number("lk", d.lk)
                              .Number("lh", d.lh)
                              .Number("nk", d.nk)
                              .Number("nh", d.nh)
                              .Number("uin", d.uinPeak)
                              .Number("uout", d.uoutPeak)
                              .Number("iin", RfPeakCurrent(d.rin))
                              .Number("iout", RfPeakCurrent(d.rout))
                              .Number("fmin", d.fmin)
                              .Number("uinPeakV", d.uinPeak)
                              .Number("uoutPeakV", d.uoutPeak)
                              .Number("iinRmsA", d.iinRms)
                              .Number("ioutRmsA", d.ioutRms)
                              .Text());
}

// The ratios are not part of the design record; they are worked out here from the input resistance
// and each standard output.
void StandardRatiosJson(JsonObject& members, const StandardRatioDesign& d) {
    // d.turns[i] belongs to kStandardOutputResistances[i], so both must keep the same order;
    // otherwise a pair of turns would be listed under the wrong output resistance.
    std::vector<std::string> turns;
    for (std::size_t i = 0; i < kStandardOutputResistances.size(); ++i)
        turns.push_back(JsonObject()
                            .Number("outputResistance", kStandardOutputResistances[i])
                            .Number("ratio", ImpedanceRatio(d.rin, kStandardOutputResistances[i]))
                            .Number("coupling", d.turns[i].coupling)
                            .Number("main", d.turns[i].main)
                            .Text());
    // The list of turns is already serialised, so it goes in with Raw, as does the whole design.
    members.Raw("design", JsonObject()
                              .Number("rin", d.rin)
                              .Number("r2", d.r2)
                              .Number("al", d.al)
                              .Number("xk", d.xk)
                              .Number("xh", d.xh)
                              .Number("lk", d.lk)
                              .Number("lh", d.lh)
                              .Raw("turns", JsonArray(turns))
                              .Number("fmin", d.fmin)
                              .Text());
}

// Besides numbers this record carries two values derived while writing: the fold as text from
// FoldText, and whether the ratio needs a tap on a fourth winding. As in the UNUN record, peak
// voltages appear under two names, and the peak currents come from the resistances.
void TransmissionLineJson(JsonObject& members, const TransmissionLineDesign& d) {
    members.Raw("design", JsonObject()
                              .Number("rin", d.rin)
                              .Number("rout", d.rout)
                              .Number("ratio", d.ratio)
                              .Number("al", d.al)
                              .Number("x1", d.x1)
                              .Number("totalReactance", d.totalReactance)
                              .Number("l1", d.l1)
                              .Number("turns", d.turns)
                              .Number("totalInductance", d.totalInductance)
                              .Number("iin", RfPeakCurrent(d.rin))
                              .Number("iout", RfPeakCurrent(d.rout))
                              .Number("uin", d.uinPeak)
                              .Number("uout", d.uoutPeak)
                              .Number("fmin", d.fmin)
                              .String("multiplicity", FoldText(d.fold))
                              .Bool("fourthWindingTap", NeedsFourthWindingTap(d.ratio))
                              .Number("iinRmsA", d.iinRms)
                              .Number("ioutRmsA", d.ioutRms)
                              .Number("uinPeakV", d.uinPeak)
                              .Number("uoutPeakV", d.uoutPeak)
                              .Text());
}

// Three numbers and no band rows; the values are those of the design record, unchanged.
void ToroidJson(JsonObject& members, const ToroidDesign& d) {
    members.Raw("design",
                JsonObject().Number("inductance", d.inductance).Number("al", d.al).Number("turns", d.turns).Text());
}

// "bands" stands beside "design", not inside it. Its rows come from the same table function that
// the text output uses, so both show the same numbers.
void ReactanceToInductanceJson(JsonObject& members, const ReactanceConversion& c) {
    members
        .Raw("design", JsonObject()
                           .Number("reactance", c.reactance)
                           .Number("frequency", c.frequency)
                           .Number("inductance", c.inductance)
                           .Text())
        .Raw("bands", BandRows(InductanceBandTable(c.reactance), "inductance"));
}

// Same layout as above with the roles swapped: the given value comes first in "design", and the
// computed one is the key in each band row.
void InductanceToReactanceJson(JsonObject& members, const InductanceConversion& c) {
    members
        .Raw("design", JsonObject()
                           .Number("inductance", c.inductance)
                           .Number("frequency", c.frequency)
                           .Number("reactance", c.reactance)
                           .Text())
        .Raw("bands", BandRows(ReactanceBandTable(c.inductance), "reactance"));
}

// ---------------------------------------------------------------- the winding a core check looks at

// Both autotransformers: the coupling winding (the tap) at the input
// resistance, the whole winding at the output.
CheckedWinding UnunChosenRatioWinding(const AutotransformerDesign& d) {
    // The record is filled by position. The fold of 1 equals its default but has to be written
    // out, because the output resistance comes after it.
    return {Tr(check_texts::kOfCouplingWinding), d.nk, d.rin, d.fmin, 1, d.rout};
}

// The coupling winding is the same for all four ratios; the high side must
// stand the highest of their outputs.
CheckedWinding StandardRatiosWinding(const StandardRatioDesign& d) {
    // Since the coupling winding is shared, entry 0 can stand for all of them. back() is the
    // highest output only while kStandardOutputResistances ends with its largest value; a new
    // value has to be put in its place by size.
    return {Tr(check_texts::kOfCouplingWinding), d.turns[0].coupling, d.rin, d.fmin, 1,
            kStandardOutputResistances.back()};
}

// A line winding that cannot make the ratio: why, in one line.
std::optional<std::string> TransmissionLineRefusal(const TransmissionLineDesign& d) {
    // An empty list means that the line can be wound, which the caller sees as nullopt rather than
    // as an empty string.
    const std::vector<std::string> lines = LineRatioRefusal(d);
    if (lines.empty()) return std::nullopt;
    std::string text;
    // The space goes in front of a line only when there is text already, so two lines "a" and "b"
    // give "a b", with no blank at either end.
    for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
    return text;
}

// Every winding of the line transformer has the turns of the first, laid
// two- to fourfold; the windings in series face the output.
CheckedWinding TransmissionLineWinding(const TransmissionLineDesign& d) {
    // Here the fifth value is the design's own fold, not 1, so the check learns how many wires lie
    // side by side.
    return {Tr(check_texts::kOfEachWinding), d.turns, d.rin, d.fmin, d.fold, d.rout};
}

}  // namespace

// ---------------------------------------------------------------- the six

const Calculation<UnunChosenRatioInput, AutotransformerDesign, 4> kUnunChosenRatioCalculation{
    "unun",
    cli_texts::kUnunSummary,
    classic_texts::kUnunTitle,
    {{
        {"rin", "OHM", kInputResistancePrompt, &UnunChosenRatioInput::inputOhm},
        {"rout", "OHM", kOutputResistancePrompt, &UnunChosenRatioInput::outputOhm},
        {"fmin", "MHZ", kLowestFrequencyPrompt, &UnunChosenRatioInput::lowestFrequencyMegahertz},
        {"al", "N", kUnunAlPrompt, &UnunChosenRatioInput::alNanohenry},
    }},
    DesignUnunChosenRatio,
    UnunChosenRatioText,
    UnunChosenRatioJson,
    UnunChosenRatioWinding,
};

// No "rout" option: the outputs are the fixed standard ones, so three fields are enough. A value
// left out on the command line is taken from the default of the prompt named here, so the choice
// of prompt also decides what `orben calc` assumes.
const Calculation<StandardRatiosInput, StandardRatioDesign, 3> kStandardRatiosCalculation{
    "standard",
    cli_texts::kStandardSummary,
    classic_texts::kUnunTitle,
    {{
        {"rin", "OHM", kInputResistancePrompt, &StandardRatiosInput::inputOhm},
        {"fmin", "MHZ", kLowestFrequencyPrompt, &StandardRatiosInput::lowestFrequencyMegahertz},
        {"al", "N", kStandardRatioAlPrompt, &StandardRatiosInput::alNanohenry},
    }},
    DesignStandardRatios,
    StandardRatiosText,
    StandardRatiosJson,
    StandardRatiosWinding,
};

// The list stops after the JSON function. The last two pointers stay null, and CommandFor then
// leaves the command's own pointers null, which tells a caller that there is no winding to check
// and no refusal.
const Calculation<ToroidInput, ToroidDesign, 2> kToroidCalculation{
    "toroid",
    cli_texts::kToroidSummary,
    classic_texts::kToroidTitle,
    {{
        {"al", "N", kToroidAlPrompt, &ToroidInput::alNanohenry},
        {"l", "UH", kToroidInductancePrompt, &ToroidInput::inductanceMicrohenry},
    }},
    DesignToroid,
    ToroidText,
    ToroidJson,
};

// The option names are what InputFrom matches values against, so renaming "x" or "f" changes the
// command line as well as the lookup.
const Calculation<ReactanceToInductanceInput, ReactanceConversion, 2> kReactanceToInductanceCalculation{
    "x2l",
    cli_texts::kReactanceToInductanceSummary,
    classic_texts::kReactanceToInductanceTitle,
    {{
        {"x", "OHM", kReactancePrompt, &ReactanceToInductanceInput::reactanceOhm},
        {"f", "MHZ", kConversionFrequencyPrompt, &ReactanceToInductanceInput::frequencyMegahertz},
    }},
    ConvertReactanceToInductance,
    ReactanceToInductanceText,
    ReactanceToInductanceJson,
};

// "l" is also an option of the toroid calculation, but with another prompt and another input
// record; the two are independent.
const Calculation<InductanceToReactanceInput, InductanceConversion, 2> kInductanceToReactanceCalculation{
    "l2x",
    cli_texts::kInductanceToReactanceSummary,
    classic_texts::kInductanceToReactanceTitle,
    {{
        {"l", "UH", kInductancePrompt, &InductanceToReactanceInput::inductanceMicrohenry},
        {"f", "MHZ", kConversionFrequencyPrompt, &InductanceToReactanceInput::frequencyMegahertz},
    }},
    ConvertInductanceToReactance,
    InductanceToReactanceText,
    InductanceToReactanceJson,
};

// The one descriptor with a refusal. It is the last member, so the winding function must be given
// before it. The command's text and JSON entries do not ask it themselves; it is a separate
// question put to the same values.
const Calculation<TransmissionLineInput, TransmissionLineDesign, 4> kTransmissionLineCalculation{
    "line",
    cli_texts::kLineSummary,
    classic_texts::kTransmissionLineTitle,
    {{
        {"rin", "OHM", kInputResistancePrompt, &TransmissionLineInput::inputOhm},
        {"rout", "OHM", kLineOutputResistancePrompt, &TransmissionLineInput::outputOhm},
        {"fmin", "MHZ", kLowestFrequencyPrompt, &TransmissionLineInput::lowestFrequencyMegahertz},
        {"al", "N", kLineAlPrompt, &TransmissionLineInput::alNanohenry},
    }},
    DesignTransmissionLine,
    TransmissionLineText,
    TransmissionLineJson,
    TransmissionLineWinding,
    TransmissionLineRefusal,
};

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference. A descriptor that is not listed here is not among the commands, even if it is
// declared in the header.
const std::vector<CalculationCommand>& CalculationCommands() {
    static const std::vector<CalculationCommand> commands = {
        CommandFor<kToroidCalculation>(),
        CommandFor<kUnunChosenRatioCalculation>(),
        CommandFor<kStandardRatiosCalculation>(),
        CommandFor<kTransmissionLineCalculation>(),
        CommandFor<kReactanceToInductanceCalculation>(),
        CommandFor<kInductanceToReactanceCalculation>(),
    };
    return commands;
}

}  // namespace orben
