#include "report/classic_pages.hpp"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "base/decimal_text.hpp"
#include "base/format.hpp"
#include "calc/formulas.hpp"

namespace orben {

namespace {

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

constexpr std::string_view kJOhm = " JOhm"_cp;
constexpr std::string_view kMicroHenry = " micro Henry"_cp;
constexpr std::string_view kVolt = " Volt"_cp;
constexpr std::string_view kAmpere = " Ampere"_cp;

// A unit and its smaller ones, each a thousandth of the one before: a value
// that would show as zero is written in the first of them that shows it.
using UnitLadder = std::span<const std::string_view>;
constexpr std::string_view kMicroHenryLadder[] = {kMicroHenry, " nano Henry", " pico Henry"};
constexpr std::string_view kUhLadder[] = {" uH", " nH", " pH"};
constexpr std::string_view kUhCaptionLadder[] = {" uH ", " nH ", " pH "};
constexpr std::string_view kOhmLadder[] = {" Ohm", " mOhm", " uOhm", " nOhm"};
constexpr std::string_view kJOhmLadder[] = {kJOhm, " JmOhm", " JuOhm", " JnOhm"};
constexpr std::string_view kMhzCaptionLadder[] = {" MHz ", " kHz "};

// Where a design has less than one turn.
constexpr std::string_view kUnderOneTurn = "unter 1 Windung";

// No digit but zeros: the value rounds to nothing at these decimals.
bool ShowsAsZero(std::string_view text) { return text.find_first_of("123456789") == std::string_view::npos; }

// FormatReal(value, width, decimals) and its unit, the unit stepped down
// until the value shows (or the ladder ends).
std::string ScaledValue(double value, int width, int decimals, UnitLadder units) {
    std::string text = FormatReal(value, width, decimals);
    std::size_t step = 0;
    while (ShowsAsZero(text) && value != 0 && step + 1 < units.size()) {
        value *= 1000;
        ++step;
        text = FormatReal(value, width, decimals);
    }
    return text + std::string(units[step]);
}

// label + ScaledValue(...).
std::string ScaledLine(std::string_view label, double value, int width, int decimals, UnitLadder units) {
    return std::string(label) + ScaledValue(value, width, decimals, units);
}

// A number with up to two decimals, without trailing zeros: 7.5, 9, 111.11.
std::string UpToTwoDecimals(double x) {
    std::string text = FormatFixed(x, 2);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

// The ratio in a heading: at least four characters, as "1:9 " always stood there.
std::string HeadingRatio(double ratio) {
    std::string text = RatioText(ratio);
    if (text.size() < 4) text.resize(4, ' ');
    return text;
}

// A frequency in a heading: with at least `decimals` decimals, and all the
// value has, so the heading shows the value the design uses.
std::string HeadingFrequency(double megahertz, int decimals) {
    const std::string digits = ShortestPlainText(megahertz);
    const std::size_t point = digits.find('.');
    const int has = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
    return FormatReal(megahertz, 0, std::max(decimals, has));
}

// The classic bands on rows 2 on, one a row.
constexpr int kFirstBandRow = 2;
// A band's label is padded with dots to this width, then ": " follows.
constexpr std::size_t kBandLabelWidth = 31;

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
    if (frequency.find('.') == std::string::npos) frequency += ".0";
    return std::string(kClassicBands[band].name) + " bei " + frequency + " MHz";
}

std::string ClassicBandLabel(std::size_t band) {
    std::string label = " " + ClassicBandName(band);
    label.resize(std::max(label.size(), kBandLabelWidth), '.');
    return label + ": ";
}

std::string FoldText(int fold) { return std::to_string(fold) + "fach"; }

std::string RatioText(double ratio) {
    if (ratio >= 1) return "1:" + UpToTwoDecimals(ratio);
    return UpToTwoDecimals(1 / ratio) + ":1";
}

ResultPage UnunChosenRatioPage(const AutotransformerDesign& d) {
    ResultPage page;
    page.heading = Join({" UNUN Berechnungen für die Anpassung "_cp, HeadingRatio(d.ratio), " ab "_cp,
                         HeadingFrequency(d.fmin, 2), " MHz"_cp});
    page.frame = {12, 7, 68, 18};
    page.lines = {
        {2, ValueLine("Reaktanz der Koppelspule.......: "_cp, d.xk, 1, 0, kJOhm)},
        {3, ValueLine("Reaktanz der Hauptspule........: "_cp, d.xh, 1, 0, kJOhm)},
        {4, ScaledLine("Induktivität Koppelspule.......: "_cp, d.lk, 3, 1, kMicroHenryLadder)},
        {5, ScaledLine("Induktivität Hauptspule........: "_cp, d.lh, 3, 1, kMicroHenryLadder)},
        {6, ValueLine("Windungsanzahl Koppelspule.....: "_cp, d.nk, 1, 0)},
        {7, ValueLine("Windungsanzahl Hauptspule......: "_cp, d.nh, 2, 0)},
        {8, ValueLine("HF-Uspitze Eingang bei 750 Watt: "_cp, d.uinPeak, 3, 0, kVolt)},
        {9, ValueLine("HF-Uspitze Ausgang bei 750 Watt: "_cp, d.uoutPeak, 3, 0, kVolt)},
        {10, ValueLine("HF-Ieff Eingang bei 750 Watt...: "_cp, d.iinRms, 2, 2, kAmpere)},
        {11, ValueLine("HF-Ieff Ausgang bei 750 Watt...: "_cp, d.ioutRms, 2, 2, kAmpere)},
    };
    return page;
}

ResultPage StandardRatiosPage(const StandardRatioDesign& d) {
    ResultPage page;
    const auto ratio = [&](std::size_t i) { return RatioText(ImpedanceRatio(d.rin, kStandardOutputResistances[i])); };
    page.heading =
        Join({" UNUN Berechnung für die Anpassung "_cp, ratio(0), " bis "_cp,
              ratio(kStandardOutputResistances.size() - 1), " ab "_cp, HeadingFrequency(d.fmin, 2), " MHz"_cp});
    page.frame = {12, 5, 68, 19};
    for (std::size_t i = 0; i < kStandardRatioPageRows.size(); ++i) {
        const StandardRatioRows& rows = kStandardRatioPageRows[i];
        page.lines.push_back({rows.headingRow, Join({rows.heading, " ("_cp, ratio(i), ")"_cp})});
        page.lines.push_back({rows.turnsRow,
                              Join({"Windungen für Koppel/Hauptspule: "_cp, FormatReal(d.turns[i].coupling, 2, 0),
                                    "/"_cp, FormatReal(d.turns[i].main, 2, 0)})});
    }
    return page;
}

ResultPage TransmissionLinePage(const TransmissionLineDesign& d) {
    ResultPage page;
    page.heading = Join({" Leitungsübertrager UNUN für  die Anpassung "_cp, HeadingRatio(d.ratio), " ab "_cp,
                         HeadingFrequency(d.fmin, 1), " MHz"_cp});
    page.frame = {12, 6, 68, 17};
    if (!d.makeable) {
        const std::vector<std::string> refusal = LineRatioRefusal(d);
        for (std::size_t i = 0; i < refusal.size(); ++i) page.lines.push_back({2 + static_cast<int>(i), refusal[i]});
        return page;
    }
    const std::string windingsLabel = Join({FoldText(d.fold), "-Windungen auf dem Kern...: "_cp});
    page.lines = {
        {2, ValueLine("Reaktanz der ersten Spule......: "_cp, d.x1, 1, 0, kJOhm)},
        {3, ScaledLine("Induktivität 1.Spule...........: "_cp, d.l1, 3, 1, kMicroHenryLadder)},
        {4, ScaledLine("Gesamt Induktivität............: "_cp, d.totalInductance, 3, 1, kMicroHenryLadder)},
        {5, ValueLine("Gesamt Reaktanz................: "_cp, d.totalReactance, 3, 0, kJOhm)},
        {6, ValueLine(windingsLabel, d.turns, 3, 0)},
    };
    if (NeedsFourthWindingTap(d.ratio))
        page.lines.push_back({11, std::string("Anzapfung bei der vierten Spule erforderlich"_cp)});
    page.lines.push_back({7, ValueLine("HF-Uspitze Eingang bei 750 Watt: "_cp, d.uinPeak, 3, 0, "  Volt"_cp)});
    page.lines.push_back({8, ValueLine("HF-Uspitze Ausgang bei 750 Watt: "_cp, d.uoutPeak, 4, 0, kVolt)});
    page.lines.push_back({9, ValueLine("HF-Ieff Eingang bei 750 Watt...: "_cp, d.iinRms, 2, 2, kAmpere)});
    page.lines.push_back({10, ValueLine("HF-Ieff Ausgang bei 750 Watt...: "_cp, d.ioutRms, 2, 2, kAmpere)});
    return page;
}

std::vector<std::string> LineRatioRefusal(const TransmissionLineDesign& d) {
    if (d.makeable) return {};
    return {Join({"Eine 2-, 3- oder 4fach-Wicklung macht "_cp, RatioText(kLowestLineRatio), " bis "_cp,
                  RatioText(kHighestLineRatio), ","_cp}),
            Join({"nicht "_cp, RatioText(d.ratio), "; dafür gibt es den UNUN für best. Z"_cp})};
}

ResultPage InductanceBandPage(const BandTable& table) {
    return BandPage(
        Join({" Induktivitätswerte der Reaktanz "_cp, FormatReal(table.argument, 0, 1), " JOhm Amateurfunkbänder "_cp}),
        table, 2, kUhLadder);
}

ResultPage ReactanceBandPage(const BandTable& table) {
    return BandPage(
        Join({" Reaktanzwerte für "_cp, ScaledValue(table.argument, 0, 1, kUhLadder), " Amateurfunkbänder "_cp}), table,
        1, kJOhmLadder);
}

ResultBox ToroidResultBox(const ToroidDesign& d) {
    const std::string turns = d.turns >= 1 ? FormatReal(d.turns, 0, 0) : std::string(kUnderOneTurn);
    return {Join({" Windungszahl bei AL= "_cp, FormatReal(d.al, 0, 0), " und L= "_cp,
                  ScaledValue(d.inductance, 0, 3, kUhCaptionLadder)}),
            Join({" Die Windungszahl beträgt "_cp, turns})};
}

ResultBox ReactanceToInductanceBox(const ReactanceConversion& c) {
    return {Join({" Induktivität für "_cp, FormatReal(c.reactance, 1, 0), " JOhm bei "_cp,
                  ScaledValue(c.frequency, 3, 1, kMhzCaptionLadder)}),
            Join({"Die Induktivität beträgt "_cp, ScaledValue(c.inductance, 1, 2, kUhLadder)})};
}

ResultBox InductanceToReactanceBox(const InductanceConversion& c) {
    return {Join({" Reaktanz (XL) für "_cp, ScaledValue(c.inductance, 1, 2, kUhLadder), " bei "_cp,
                  ScaledValue(c.frequency, 3, 1, kMhzCaptionLadder)}),
            Join({"Der Blindwiderstand beträgt  "_cp, ScaledValue(c.reactance, 1, 2, kOhmLadder)})};
}

}  // namespace orben
