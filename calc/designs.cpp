#include "calc/designs.hpp"

#include <initializer_list>

#include "calc/formulas.hpp"
#include "base/format.hpp"

namespace orben {

namespace {

// a × b in extended precision, stored once as a double.
double Product(double a, double b) {
    return static_cast<double>(static_cast<long double>(a) * static_cast<long double>(b));
}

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

ResultPage BandPage(std::string heading, const BandTable& table, int decimals, std::string_view unit) {
    ResultPage page{std::move(heading), {12, 6, 68, 16}, {}};
    for (std::size_t i = 0; i < AmateurBands.size(); ++i)
        page.lines.push_back(
            {AmateurBands[i].row, ValueLine(AmateurBands[i].label, table.results[i], 3, decimals, unit)});
    return page;
}

}  // namespace

AutotransformerDesign DesignUnunChosenRatio(const UnunChosenRatioInput& input) {
    const double rin = input.inputOhm;
    const double rout = input.outputOhm;
    const double fmin = input.lowestFrequencyMegahertz;
    const double al = input.alNanohenry;
    AutotransformerDesign d{};
    d.rin = rin;
    d.rout = rout;
    d.al = al;
    d.fmin = fmin;
    d.ratio = ImpedanceRatio(rin, rout);
    const WindingFigures coupling = DesignWinding(rin, {.lowestFrequencyMhz = fmin, .al = al});
    const WindingFigures main = DesignWinding(rout, {.lowestFrequencyMhz = fmin, .al = al});
    d.xk = coupling.reactance;
    d.xh = main.reactance;
    d.lk = coupling.inductance;
    d.lh = main.inductance;
    d.nk = coupling.turns;
    d.nh = main.turns;
    d.uin = RfVoltage(rin);
    d.uout = RfVoltage(rout);
    d.iin = RfCurrent(rin);
    d.iout = RfCurrent(rout);
    return d;
}

StandardRatioDesign DesignStandardRatios(const StandardRatiosInput& input) {
    const double rin = input.inputOhm;
    const double fmin = input.lowestFrequencyMegahertz;
    const double al = input.alNanohenry;
    StandardRatioDesign d{};
    d.rin = rin;
    d.al = al;
    d.fmin = fmin;
    for (std::size_t i = 0; i < StandardRatios.size(); ++i) {
        d.r2 = StandardRatios[i].outputResistance;
        const WindingFigures coupling = DesignWinding(rin, {.lowestFrequencyMhz = fmin, .al = al});
        const WindingFigures main = DesignWinding(d.r2, {.lowestFrequencyMhz = fmin, .al = al});
        d.xk = coupling.reactance;
        d.xh = main.reactance;
        d.lk = coupling.inductance;
        d.lh = main.inductance;
        d.turns[i] = {coupling.turns, main.turns};
    }
    return d;
}

TransmissionLineDesign DesignTransmissionLine(const TransmissionLineInput& input) {
    const double rin = input.inputOhm;
    const double rout = input.outputOhm;
    const double fmin = input.lowestFrequencyMegahertz;
    const double al = input.alNanohenry;
    TransmissionLineDesign d{};
    d.rin = rin;
    d.rout = rout;
    d.al = al;
    d.fmin = fmin;
    d.ratio = ImpedanceRatio(rin, rout);
    const WindingFigures first = DesignWinding(rin, {.lowestFrequencyMhz = fmin, .al = al});
    d.x1 = first.reactance;
    d.l1 = first.inductance;
    d.turns = first.turns;
    d.totalReactance = Product(d.x1, d.ratio);
    d.totalInductance = Product(d.ratio, d.l1);
    d.uin = RfVoltage(rin);
    d.uout = RfVoltage(rout);
    d.iin = RfCurrent(rin);
    d.iout = RfCurrent(rout);
    d.multiplicity = WindingMultiplicity(d.ratio);
    return d;
}

ToroidDesign DesignToroid(const ToroidInput& input) {
    const double turns = TurnsForInductance(input.inductanceMicrohenry, input.alNanohenry);
    return {.inductance = input.inductanceMicrohenry, .al = input.alNanohenry, .turns = turns};
}

ReactanceConversion ConvertReactanceToInductance(const ReactanceToInductanceInput& input) {
    return {.reactance = input.reactanceOhm,
            .frequency = input.frequencyMegahertz,
            .inductance = InductanceForReactance(input.frequencyMegahertz, input.reactanceOhm)};
}

InductanceConversion ConvertInductanceToReactance(const InductanceToReactanceInput& input) {
    return {.inductance = input.inductanceMicrohenry,
            .frequency = input.frequencyMegahertz,
            .reactance = InductiveReactance(input.frequencyMegahertz, input.inductanceMicrohenry)};
}

BandTable InductanceBandTable(double reactance) {
    BandTable table{reactance, {}};
    for (std::size_t i = 0; i < AmateurBands.size(); ++i)
        table.results[i] = InductanceForReactance(AmateurBands[i].frequency, reactance);
    return table;
}

BandTable ReactanceBandTable(double inductance) {
    BandTable table{inductance, {}};
    for (std::size_t i = 0; i < AmateurBands.size(); ++i)
        table.results[i] = InductiveReactance(AmateurBands[i].frequency, inductance);
    return table;
}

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
    for (std::size_t i = 0; i < StandardRatios.size(); ++i) {
        page.lines.push_back({StandardRatios[i].headingRow, std::string(StandardRatios[i].heading)});
        page.lines.push_back({StandardRatios[i].turnsRow,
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
    const std::string windingsLabel = Join({d.multiplicity, "-Windungen auf dem Kern...: "_cp});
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
