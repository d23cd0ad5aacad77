#include "report/classic_pages.hpp"

#include <algorithm>
#include <initializer_list>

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

// The classic bands on rows 2 on, one a row.
constexpr int kFirstBandRow = 2;
// A band's label is padded with dots to this width, then ": " follows.
constexpr std::size_t kBandLabelWidth = 31;

ResultPage BandPage(std::string heading, const BandTable& table, int decimals, std::string_view unit) {
    ResultPage page{std::move(heading), {12, 6, 68, 16}, {}};
    for (std::size_t i = 0; i < kClassicBands.size(); ++i)
        page.lines.push_back({kFirstBandRow + static_cast<int>(i),
                              ValueLine(ClassicBandLabel(i), table.results[i], 3, decimals, unit)});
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

ResultPage UnunChosenRatioPage(const AutotransformerDesign& d) {
    ResultPage page;
    page.heading = Join({" UNUN Berechnungen für die Anpassung 1:"_cp, FormatReal(d.ratio, 1, 0), " ab "_cp,
                         FormatReal(d.fmin, 0, 2), " MHz"_cp});
    page.frame = {12, 7, 68, 18};
    page.lines = {
        {2, ValueLine("Reaktanz der Koppelspule.......: "_cp, d.xk, 1, 0, kJOhm)},
        {3, ValueLine("Reaktanz der Hauptspule........: "_cp, d.xh, 1, 0, kJOhm)},
        {4, ValueLine("Induktivität Koppelspule.......: "_cp, d.lk, 3, 1, kMicroHenry)},
        {5, ValueLine("Induktivität Hauptspule........: "_cp, d.lh, 3, 1, kMicroHenry)},
        {6, ValueLine("Windungsanzahl Koppelspule.....: "_cp, d.nk, 1, 0)},
        {7, ValueLine("Windungsanzahl Hauptspule......: "_cp, d.nh, 2, 0)},
        {8, ValueLine("HF-Uss im Eingang bei 750 Watt.: "_cp, d.uin, 3, 0, kVolt)},
        {9, ValueLine("HF-Uss im Ausgang bei 750 Watt.: "_cp, d.uout, 3, 0, kVolt)},
        {10, ValueLine("HF-Strom Eingang bei 750 Watt..: "_cp, d.iin, 2, 2, kAmpere)},
        {11, ValueLine("HF-Strom Ausgang bei 750 Watt..: "_cp, d.iout, 2, 2, kAmpere)},
    };
    return page;
}

ResultPage StandardRatiosPage(const StandardRatioDesign& d) {
    ResultPage page;
    page.heading =
        Join({" UNUN Berechnung für die Anpassung 1:6 bis 1:16 ab "_cp, FormatReal(d.fmin, 0, 2), " MHz"_cp});
    page.frame = {12, 5, 68, 19};
    for (std::size_t i = 0; i < kStandardRatioPageRows.size(); ++i) {
        const StandardRatioRows& rows = kStandardRatioPageRows[i];
        page.lines.push_back({rows.headingRow, std::string(rows.heading)});
        page.lines.push_back({rows.turnsRow,
                              Join({"Windungen für Koppel/Hauptspule: "_cp, FormatReal(d.turns[i].coupling, 2, 0),
                                    "/"_cp, FormatReal(d.turns[i].main, 2, 0)})});
    }
    return page;
}

ResultPage TransmissionLinePage(const TransmissionLineDesign& d) {
    ResultPage page;
    page.heading = Join({" Leitungsübertrager UNUN für  die Anpassung 1:"_cp, FormatReal(d.ratio, 1, 0), " ab "_cp,
                         FormatReal(d.fmin, 0, 1), " MHz"_cp});
    page.frame = {12, 6, 68, 17};
    const std::string windingsLabel = Join({FoldText(d.fold), "-Windungen auf dem Kern...: "_cp});
    page.lines = {
        {2, ValueLine("Reaktanz der ersten Spule......: "_cp, d.x1, 1, 0, kJOhm)},
        {3, ValueLine("Induktivität 1.Spule...........: "_cp, d.l1, 3, 1, kMicroHenry)},
        {4, ValueLine("Gesamt Induktivität............: "_cp, d.totalInductance, 3, 1, kMicroHenry)},
        {5, ValueLine("Gesamt Reaktanz................: "_cp, d.totalReactance, 3, 0, kJOhm)},
        {6, ValueLine(windingsLabel, d.turns, 3, 0)},
    };
    if (NeedsFourthWindingTap(d.ratio))
        page.lines.push_back({11, std::string("Anzapfung bei der vierten Spule erforderlich"_cp)});
    page.lines.push_back({7, ValueLine("HF-Uss Eingang bei 750 Watt....: "_cp, d.uin, 3, 0, "  Volt"_cp)});
    page.lines.push_back({8, ValueLine("HF-Uss Ausgang bei 750 Watt....: "_cp, d.uout, 4, 0, kVolt)});
    page.lines.push_back({9, ValueLine("HF-Strom Eingang bei 750 Watt..: "_cp, d.iin, 2, 2, kAmpere)});
    page.lines.push_back({10, ValueLine("HF-Strom Ausgang bei 750 Watt..: "_cp, d.iout, 2, 2, kAmpere)});
    return page;
}

ResultPage InductanceBandPage(const BandTable& table) {
    return BandPage(Join({" Induktivitätswerte der Reaktanz "_cp, FormatReal(table.argument, 0, 1),
                          " JOhm Amateurfunkbänder "_cp}),
                    table, 2, " uH"_cp);
}

ResultPage ReactanceBandPage(const BandTable& table) {
    return BandPage(Join({" Reaktanzwerte für "_cp, FormatReal(table.argument, 0, 1), " uH Amateurfunkbänder "_cp}),
                    table, 1, kJOhm);
}

ResultBox ToroidResultBox(const ToroidDesign& d) {
    return {Join({" Windungszahl bei AL= "_cp, FormatReal(d.al, 0, 0), " und L= "_cp, FormatReal(d.inductance, 0, 3),
                  " uH "_cp}),
            Join({" Die Windungszahl beträgt "_cp, FormatReal(d.turns, 0, 0)})};
}

ResultBox ReactanceToInductanceBox(const ReactanceConversion& c) {
    return {Join({" Induktivität für "_cp, FormatReal(c.reactance, 1, 0), " JOhm bei "_cp,
                  FormatReal(c.frequency, 3, 1), " MHz "_cp}),
            Join({"Die Induktivität beträgt "_cp, FormatReal(c.inductance, 1, 2), " uH"_cp})};
}

ResultBox InductanceToReactanceBox(const InductanceConversion& c) {
    return {Join({" Reaktanz (XL) für "_cp, FormatReal(c.inductance, 1, 2), " uH bei "_cp,
                  FormatReal(c.frequency, 3, 1), " MHz "_cp}),
            Join({"Der Blindwiderstand beträgt  "_cp, FormatReal(c.reactance, 1, 2), " Ohm"_cp})};
}

}  // namespace orben
