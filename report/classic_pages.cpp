/*
 * Turns finished classic designs into the texts of their result pages and boxes. Each page or box
 * builder reads a design, formats its figures to fixed widths and decimals, and joins them with
 * catalogue words in the language in use at that call; nothing is kept between calls. Small
 * inductances, reactances and frequencies go through a unit ladder, so that a value above zero
 * does not read as zero while a smaller unit can still show it. Framed pages carry row numbers
 * within their frame, and their lines stand in the order they are written, which need not be the
 * row order.
 */
#include "report/classic_pages.hpp"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "base/decimal_text.hpp"
#include "base/format.hpp"
#include "calc/formulas.hpp"
#include "texts/classic_texts.hpp"

namespace orben {

namespace {

using namespace classic_texts;

// The texts one after the other.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const auto part : parts) text += part;
    return text;
}

// label + FormatReal(value, width, decimals) + unit.
std::string ValueLine(std::string_view label, double value, int width, int decimals, std::string_view unit = {}) {
    std::string text(label);
    text += FormatReal(value, width, decimals);
    text += unit;
    return text;
}

// Units that read the same in both languages.
constexpr std::string_view kVolt = " Volt";
constexpr std::string_view kAmpere = " Ampere";

// A unit and its smaller ones, each a thousandth of the one before: a value
// that would show as zero is written in the first of them that shows it.
// An entry is a catalogue text where the languages write it differently.
struct Unit {
    // Used only where `text` is null. A catalogue entry takes precedence and is looked up on each
    // call, so it follows a change of language.
    std::string_view same;
    const Text* text = nullptr;
    std::string_view Shown() const { return text != nullptr ? Tr(*text) : same; }
};
using UnitLadder = std::span<const Unit>;
constexpr Unit kMicroHenryLadder[] = {{" micro Henry"}, {" nano Henry"}, {" pico Henry"}};
constexpr Unit kUhLadder[] = {{{}, &kMicrohenryUnit}, {" nH"}, {" pH"}};
// The units end in a blank because they close a box caption; the ladder for running text leaves it
// out.
constexpr Unit kUhCaptionLadder[] = {{{}, &kMicrohenryCaptionUnit}, {" nH "}, {" pH "}};
constexpr Unit kOhmLadder[] = {{" Ohm"}, {" mOhm"}, {" uOhm"}, {" nOhm"}};
constexpr Unit kJOhmLadder[] = {{{}, &kReactanceUnit}, {" JmOhm"}, {" JuOhm"}, {" JnOhm"}};
// Two steps are enough for the frequency prompt's lowest value: 0.01 MHz shows as 0.0 at one
// decimal, so it is written as 10.0 kHz.
constexpr Unit kMhzCaptionLadder[] = {{" MHz "}, {" kHz "}};

// No digit but zeros: the value rounds to nothing at these decimals.
bool ShowsAsZero(std::string_view text) { return text.find_first_of("123456789") == std::string_view::npos; }

// FormatReal(value, width, decimals) and its unit, the unit stepped down
// until the value shows (or the ladder ends).
std::string ScaledValue(double value, int width, int decimals, UnitLadder units) {
    // Example with the micro Henry ladder at one decimal: 0.004 formats as 0.0, so it is
    // multiplied by 1000 and written as 4.0 nano Henry. The ladder needs at least one entry, since
    // its first unit is read even when no step is taken.
    std::string text = FormatReal(value, width, decimals);
    std::size_t step = 0;
    // A true zero stays in the first unit, as no smaller unit would make it show. The size test
    // keeps `step` on the last entry, so a value too small even for that one is still written as
    // zero.
    while (ShowsAsZero(text) && value != 0 && step + 1 < units.size()) {
        value *= 1000;
        ++step;
        text = FormatReal(value, width, decimals);
    }
    return text + std::string(units[step].Shown());
}

// label + ScaledValue(...).
std::string ScaledLine(std::string_view label, double value, int width, int decimals, UnitLadder units) {
    return std::string(label) + ScaledValue(value, width, decimals, units);
}

// A number with up to two decimals, without trailing zeros: 7.5, 9, 111.11.
std::string UpToTwoDecimals(double x) {
    std::string text = FormatFixed(x, 2);
    // Without a decimal point the zeros belong to the number itself, and stripping them would turn
    // 100 into 1. With one, 7.50 becomes 7.5, and 9.00 becomes "9." and then loses the bare point.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

// The ratio in a heading: at least four characters, as "1:9 " always stood there.
std::string HeadingRatio(double ratio) {
    std::string text = RatioText(ratio);
    // Only shorter texts are padded: "1:9" gains a blank, while "1:7.5" stays whole, because
    // resizing it to four would cut it.
    if (text.size() < 4) text.resize(4, ' ');
    return text;
}

// A frequency in a heading: with at least `decimals` decimals, and all the
// value has, so the heading shows the value the design uses.
std::string HeadingFrequency(double megahertz, int decimals) {
    const std::string digits = ShortestPlainText(megahertz);
    // Counts the decimals of the shortest text for the value. With a minimum of 2, 1.8125 has four
    // and keeps them all, while 7 has none and is padded to 7.00.
    const std::size_t point = digits.find('.');
    const int has = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
    return FormatReal(megahertz, 0, std::max(decimals, has));
}

// The classic bands on rows 2 on, one a row.
constexpr int kFirstBandRow = 2;
// A band's label is padded with dots to this width, then ": " follows.
constexpr std::size_t kBandLabelWidth = 31;

// The results are matched to the classic bands by index, so the table must hold a result for each
// band in the same order. Each value steps down its units on its own, and neighbouring rows may
// therefore show different units.
ResultPage BandPage(std::string heading, const BandTable& table, int decimals, UnitLadder units) {
    ResultPage page{std::move(heading), {12, 6, 68, 16}, {}};
    for (std::size_t i = 0; i < kClassicBands.size(); ++i)
        page.lines.push_back({kFirstBandRow + static_cast<int>(i),
                              ScaledLine(ClassicBandLabel(i), table.results[i], 3, decimals, units)});
    return page;
}

}  // namespace

std::string ClassicBandName(std::size_t band) {
    std::string frequency = ShortestPlainText(kClassicBands[band].frequency);
    // A whole frequency gets one decimal, so 7 reads as 7.0.
    if (frequency.find('.') == std::string::npos) frequency += ".0";
    return std::string(kClassicBands[band].name) + TrString(kBandAt) + frequency + " MHz";
}

std::string ClassicBandLabel(std::size_t band) {
    std::string label = " " + ClassicBandName(band);
    // The leading blank counts towards the width: " 160 m bei 1.82 MHz" has 19 characters and gets
    // 12 dots. Taking the larger size keeps a longer label from being cut.
    label.resize(std::max(label.size(), kBandLabelWidth), '.');
    return label + ": ";
}

std::string FoldText(int fold) { return std::to_string(fold) + TrString(kFoldSuffix); }

std::string RatioText(double ratio) {
    // The side that is 1 is chosen so that the other figure is never below 1: 9 gives "1:9", and
    // 0.9 is inverted to 1.111 and gives "1.11:1". The ratio must be above zero, because the
    // second form divides by it.
    if (ratio >= 1) return "1:" + UpToTwoDecimals(ratio);
    return UpToTwoDecimals(1 / ratio) + ":1";
}

ResultPage UnunChosenRatioPage(const AutotransformerDesign& d) {
    ResultPage page;
    page.heading = Join({Tr(kUnunHeading), HeadingRatio(d.ratio), Tr(kHeadingFrom),
                         HeadingFrequency(d.fmin, 2), " MHz"});
    page.frame = {12, 7, 68, 18};
    // Only the two inductances use a ladder; the other figures keep one unit and are rounded to
    // the decimals given here.
    page.lines = {
        {2, ValueLine(Tr(kCouplingReactance), d.xk, 1, 0, Tr(kReactanceUnit))},
        {3, ValueLine(Tr(kMainReactance), d.xh, 1, 0, Tr(kReactanceUnit))},
        {4, ScaledLine(Tr(kCouplingInductance), d.lk, 3, 1, kMicroHenryLadder)},
        {5, ScaledLine(Tr(kMainInductance), d.lh, 3, 1, kMicroHenryLadder)},
        {6, ValueLine(Tr(kCouplingTurns), d.nk, 1, 0)},
        {7, ValueLine(Tr(kMainTurns), d.nh, 2, 0)},
        {8, ValueLine(Tr(kInputPeakVoltage), d.uinPeak, 3, 0, kVolt)},
        {9, ValueLine(Tr(kOutputPeakVoltage), d.uoutPeak, 3, 0, kVolt)},
        {10, ValueLine(Tr(kInputRmsCurrent), d.iinRms, 2, 2, kAmpere)},
        {11, ValueLine(Tr(kOutputRmsCurrent), d.ioutRms, 2, 2, kAmpere)},
    };
    return page;
}

ResultPage StandardRatiosPage(const StandardRatioDesign& d) {
    ResultPage page;
    // The index ties together the output resistance, the rows on the page and the pair of turns,
    // so the three arrays must keep one order. With 50 Ohm at the input, 300 Ohm gives 1:6 and 800
    // Ohm gives 1:16, and these two make the heading's range.
    const auto ratio = [&](std::size_t i) { return RatioText(ImpedanceRatio(d.rin, kStandardOutputResistances[i])); };
    page.heading =
        Join({Tr(kStandardHeading), ratio(0), Tr(kHeadingTo),
              ratio(kStandardOutputResistances.size() - 1), Tr(kHeadingFrom), HeadingFrequency(d.fmin, 2), " MHz"});
    page.frame = {12, 5, 68, 19};
    for (std::size_t i = 0; i < kStandardRatioPageRows.size(); ++i) {
        const StandardRatioRows& rows = kStandardRatioPageRows[i];
        page.lines.push_back({rows.headingRow, Join({Tr(rows.heading), " (", ratio(i), ")"})});
        page.lines.push_back({rows.turnsRow,
                              Join({Tr(kStandardTurns), FormatReal(d.turns[i].coupling, 2, 0),
                                    "/", FormatReal(d.turns[i].main, 2, 0)})});
    }
    return page;
}

ResultPage TransmissionLinePage(const TransmissionLineDesign& d) {
    ResultPage page;
    page.heading = Join({Tr(kLineHeading), HeadingRatio(d.ratio), Tr(kHeadingFrom),
                         HeadingFrequency(d.fmin, 1), " MHz"});
    page.frame = {12, 6, 68, 17};
    // A ratio that cannot be made still gets its heading and frame, but the refusal takes the
    // place of the figures from row 2 on. Returning here keeps the design's figures off the page.
    if (!d.makeable) {
        const std::vector<std::string> refusal = LineRatioRefusal(d);
        for (std::size_t i = 0; i < refusal.size(); ++i) page.lines.push_back({2 + static_cast<int>(i), refusal[i]});
        return page;
    }
    const std::string windingsLabel = Join({FoldText(d.fold), Tr(kFoldTurns)});
    page.lines = {
        {2, ValueLine(Tr(kFirstCoilReactance), d.x1, 1, 0, Tr(kReactanceUnit))},
        {3, ScaledLine(Tr(kFirstCoilInductance), d.l1, 3, 1, kMicroHenryLadder)},
        {4, ScaledLine(Tr(kTotalInductance), d.totalInductance, 3, 1, kMicroHenryLadder)},
        {5, ValueLine(Tr(kTotalReactance), d.totalReactance, 3, 0, Tr(kReactanceUnit))},
        {6, ValueLine(windingsLabel, d.turns, 3, 0)},
    };
    // Added before rows 7 to 10 although it stands on row 11, because the list gives the writing
    // order. Sorting the lines by row would change that order.
    if (NeedsFourthWindingTap(d.ratio)) page.lines.push_back({11, TrString(kFourthWindingTap)});
    // Three places and two blanks take as many columns as the four places and one blank of the
    // next line, which keeps the two units in step while the figures fit their widths.
    page.lines.push_back({7, ValueLine(Tr(kInputPeakVoltage), d.uinPeak, 3, 0, "  Volt")});
    page.lines.push_back({8, ValueLine(Tr(kOutputPeakVoltage), d.uoutPeak, 4, 0, kVolt)});
    page.lines.push_back({9, ValueLine(Tr(kInputRmsCurrent), d.iinRms, 2, 2, kAmpere)});
    page.lines.push_back({10, ValueLine(Tr(kOutputRmsCurrent), d.ioutRms, 2, 2, kAmpere)});
    return page;
}

std::vector<std::string> LineRatioRefusal(const TransmissionLineDesign& d) {
    // An empty list means that the ratio can be made, so a caller may test the result instead of
    // the flag.
    if (d.makeable) return {};
    return {Join({Tr(kLineRefusalMakes), RatioText(kLowestLineRatio), Tr(kLineRefusalTo),
                  RatioText(kHighestLineRatio), ","}),
            Join({Tr(kLineRefusalNot), RatioText(d.ratio), Tr(kLineRefusalInstead)})};
}

// Here the argument is the reactance asked for and the results are inductances in microhenry; on
// the reactance page the two change places.
ResultPage InductanceBandPage(const BandTable& table) {
    return BandPage(
        Join({Tr(kInductanceBandHeading), FormatReal(table.argument, 0, 1), Tr(kInductanceBandHeadingEnd)}),
        table, 2, kUhLadder);
}

ResultPage ReactanceBandPage(const BandTable& table) {
    // The argument is an inductance and can be small, so the heading scales it too: 0.02 uH reads
    // as 20.0 nH.
    return BandPage(
        Join({Tr(kReactanceBandHeading), ScaledValue(table.argument, 0, 1, kUhLadder), Tr(kOnAmateurBands)}), table,
        1, kJOhmLadder);
}

ResultBox ToroidResultBox(const ToroidDesign& d) {
    // Below one turn the box uses words, since a figure without decimals could read 0.
    const std::string turns = d.turns >= 1 ? FormatReal(d.turns, 0, 0) : TrString(kUnderOneTurn);
    return {Join({Tr(kToroidBoxCaption), FormatReal(d.al, 0, 0), Tr(kToroidBoxAnd),
                  ScaledValue(d.inductance, 0, 3, kUhCaptionLadder)}),
            Join({Tr(kToroidBoxText), turns})};
}

// What was entered goes into the caption and the result into the text. The reactance has no
// ladder: its prompt starts at 1 Ohm, which still shows without decimals.
ResultBox ReactanceToInductanceBox(const ReactanceConversion& c) {
    return {Join({Tr(kReactanceBoxCaption), FormatReal(c.reactance, 1, 0), Tr(kReactanceBoxAt),
                  ScaledValue(c.frequency, 3, 1, kMhzCaptionLadder)}),
            Join({Tr(kReactanceBoxText), ScaledValue(c.inductance, 1, 2, kUhLadder)})};
}

// The prompt's smallest inductance, 0.000001 uH, needs the whole ladder: at two decimals it shows
// as 0.00 uH, then as 0.00 nH, and at last as 1.00 pH.
ResultBox InductanceToReactanceBox(const InductanceConversion& c) {
    return {Join({Tr(kInductanceBoxCaption), ScaledValue(c.inductance, 1, 2, kUhLadder), Tr(kInductanceBoxAt),
                  ScaledValue(c.frequency, 3, 1, kMhzCaptionLadder)}),
            Join({Tr(kInductanceBoxText), ScaledValue(c.reactance, 1, 2, kOhmLadder)})};
}

}  // namespace orben
