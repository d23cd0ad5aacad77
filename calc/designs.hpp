// The six calculations as plain data and pure functions: every prompt's
// texts and limits, the input and design records, the fixed tables, and the
// texts of each result page. The pages draw these texts and `orben calc`
// prints them; neither holds a formula or a text of its own. Texts are CP437
// bytes. Nothing here touches the screen. calc/calculations.hpp ties each
// calculation's pieces together.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp437.hpp"

namespace orben {

// ---------------------------------------------------------------- prompts

// One parameter prompt: the field shows defaultValue, accepts at most
// `width` characters, and a value outside minimum..maximum is asked again
// (unless it equals the default).
struct ParameterPrompt {
    double defaultValue;
    std::string_view caption;
    std::string_view label;
    int width;
    double minimum;
    double maximum;
};

inline constexpr ParameterPrompt InputResistancePrompt{
    50, "Eingangswiderstand des UNUN "_cp, " Eingabe Eingangswiderstand in Ohm "_cp, 6, 1, 50000};
inline constexpr ParameterPrompt OutputResistancePrompt{
    450, "Ausgangswiderstand des UNUN "_cp, " Eingabe Ausgangswiderstand in Ohm "_cp, 6, 100, 5000};
inline constexpr ParameterPrompt LowestFrequencyPrompt{
    1.81, " Unterste Betriebs QRG des Langdrahts "_cp, " Eingabe kleinste Betriebsfrequenz MHz "_cp, 4, 1, 150000};
inline constexpr ParameterPrompt UnunAlPrompt{
    2150, " AL-Wert des Ringkerns (Amidon-Tabelle)"_cp, " Eingabe AL-Wert in nH/n^2 "_cp, 7, 3, 150000};
inline constexpr ParameterPrompt StandardRatioAlPrompt{
    2150, " AL-Wert des Ringkerns (Amidon-Tabelle)"_cp, " Eingabe AL-Wert in nH/N^2 "_cp, 7, 3, 150000};
// The transmission-line UNUN takes only 450 to 800 Ohm on its output.
inline constexpr ParameterPrompt LineOutputResistancePrompt{
    450, "Ausgangswiderstand des UNUN "_cp, " Eingabe Ausgangswiderstand in Ohm "_cp, 3, 450, 800};
inline constexpr ParameterPrompt LineAlPrompt{
    2150, " AL-Wert des Ringkerns"_cp, " Eingabe AL-Wert in nH/N^2 "_cp, 7, 3, 150000};
inline constexpr ParameterPrompt ToroidAlPrompt{
    2150, " AL-Wert des Ringkerns (Amidon Tabelle) "_cp, " Eingabe AL-Wert in nH/N^2 "_cp, 5, 1, 100000};
inline constexpr ParameterPrompt ToroidInductancePrompt{
    15, " Gewünschte Induktivität "_cp, " Eingabe Induktivität in uH "_cp, 6, 0.000001, 1000000};
inline constexpr ParameterPrompt ReactancePrompt{
    20, " Blindwiderstand (Reaktanz) in JOhm "_cp, " Eingabe Reaktanz "_cp, 5, 1, 10000};
inline constexpr ParameterPrompt InductancePrompt{
    20, "Induktivität in uH "_cp, " Eingabe Induktivität "_cp, 12, 0.000001, 1000000000};
inline constexpr ParameterPrompt ConversionFrequencyPrompt{
    3.6, " Gewünschte Frequenz in MHz "_cp, " Eingabe Frequenz in MHz "_cp, 8, 0.01, 10000};

// Titles on line 2 of each page while its prompts are asked.
inline constexpr std::string_view UnunTitle = " Langdrahtanpassung mit UNUN Transformator "_cp;
inline constexpr std::string_view TransmissionLineTitle = " Langdrahtanpassung mit Magnetischem Balun "_cp;
inline constexpr std::string_view ToroidTitle = " Berechnung der Windungszahl bei Ringkernen "_cp;
inline constexpr std::string_view ReactanceToInductanceTitle = "Reaktanz einer Spule in Induktivität umwandeln "_cp;
inline constexpr std::string_view InductanceToReactanceTitle = "Reaktanz einer Spule aus Induktivität "_cp;

// ---------------------------------------------------------------- fixed tables

struct StandardRatio {
    double outputResistance;  // Ohm
    std::string_view heading;
    int headingRow;
    int turnsRow;
};

// The ratios in the headings are fixed text; they do not follow the input.
inline constexpr std::array<StandardRatio, 4> StandardRatios = {{
    {300, "Daten für die Anpassung an 300 Ohm (1:6)"_cp, 2, 3},
    {450, "Daten für die Anpassung auf 450 Ohm (1:9)"_cp, 5, 6},
    {600, "Daten für die Anpassung an 600 Ohm (1:12)"_cp, 8, 9},
    {800, "Daten für die Anpassung an 800 Ohm (1:16)"_cp, 11, 12},
}};

struct AmateurBand {
    std::string_view label;
    double frequency;  // MHz
    int row;
};

inline constexpr std::array<AmateurBand, 9> AmateurBands = {{
    {" 160 m bei 1.82 MHz............: "_cp, 1.82, 2},
    {" 80 m bei 3.6 MHz..............: "_cp, 3.6, 3},
    {" 40 m bei 7.0 MHz..............: "_cp, 7.0, 4},
    {" 30 m bei 10.1 MHz.............: "_cp, 10.1, 5},
    {" 20 m bei 14.0 MHz.............: "_cp, 14.0, 6},
    {" 15 m bei 21.0 MHz.............: "_cp, 21.0, 7},
    {" 12 m bei 24.9 MHz.............: "_cp, 24.9, 8},
    {" 10 m bei 28.5 MHz.............: "_cp, 28.5, 9},
    {" 6 m bei 51.0 MHz..............: "_cp, 51.0, 10},
}};

// ---------------------------------------------------------------- inputs

// What each calculation is given, one member per prompt; the unit is part
// of the name.
struct UnunChosenRatioInput {
    double inputOhm;
    double outputOhm;
    double lowestFrequencyMegahertz;
    double alNanohenry;  // nH per turn squared
};

struct StandardRatiosInput {
    double inputOhm;
    double lowestFrequencyMegahertz;
    double alNanohenry;
};

struct TransmissionLineInput {
    double inputOhm;
    double outputOhm;
    double lowestFrequencyMegahertz;
    double alNanohenry;
};

struct ToroidInput {
    double alNanohenry;
    double inductanceMicrohenry;
};

struct ReactanceToInductanceInput {
    double reactanceOhm;
    double frequencyMegahertz;
};

struct InductanceToReactanceInput {
    double inductanceMicrohenry;
    double frequencyMegahertz;
};

// ---------------------------------------------------------------- records

// Autotransformer UNUN for a chosen ratio. Whole numbers (ratio, turns) are
// computed as 32-bit integers and held as doubles.
struct AutotransformerDesign {
    double rin;   // input resistance, Ohm
    double rout;  // output resistance, Ohm
    double ratio;
    double al;    // nH per turn squared
    double xk;    // coupling-winding reactance, Ohm
    double xh;    // main-winding reactance, Ohm
    double lk;    // coupling-winding inductance, micro Henry
    double lh;    // main-winding inductance, micro Henry
    double nk;    // coupling-winding turns
    double nh;    // main-winding turns
    double uin;   // RF voltage at 750 W, V
    double uout;
    double iin;   // RF current at 750 W, A
    double iout;
    double fmin;  // lowest operating frequency, MHz
};

struct TurnPair {
    double coupling;
    double main;
};

// The autotransformer for the four standard output resistances. The working
// values xk..lh hold those of the last row computed.
struct StandardRatioDesign {
    double rin;
    double r2;  // output resistance of the row being computed
    double al;
    double xk;
    double xh;
    double lk;
    double lh;
    std::array<TurnPair, 4> turns;  // one pair per row of StandardRatios
    double fmin;
};

struct TransmissionLineDesign {
    double rin;
    double rout;
    double ratio;
    double al;
    double x1;              // first-winding reactance, Ohm
    double totalReactance;  // x1 * ratio
    double l1;              // first-winding inductance, micro Henry
    double turns;           // per winding
    double totalInductance; // ratio * l1
    double iin;
    double iout;
    double uin;
    double uout;
    double fmin;
    std::string_view multiplicity;  // "2fach", "3fach" or "4fach"
};

struct ToroidDesign {
    double inductance;  // micro Henry
    double al;
    double turns;
};

// Menu item 4: a reactance at a frequency as an inductance.
struct ReactanceConversion {
    double reactance;  // Ohm
    double frequency;  // MHz
    double inductance; // micro Henry
};

// Menu item 5: an inductance at a frequency as a reactance.
struct InductanceConversion {
    double inductance;
    double frequency;
    double reactance;
};

// One conversion on the nine amateur bands: results[i] belongs to AmateurBands[i].
struct BandTable {
    double argument;  // the reactance (inductance table) or inductance (reactance table)
    std::array<double, 9> results;
};

// ---------------------------------------------------------------- designs

AutotransformerDesign DesignUnunChosenRatio(const UnunChosenRatioInput& input);
StandardRatioDesign DesignStandardRatios(const StandardRatiosInput& input);
// Fills in the winding multiplicity as well.
TransmissionLineDesign DesignTransmissionLine(const TransmissionLineInput& input);
ToroidDesign DesignToroid(const ToroidInput& input);
ReactanceConversion ConvertReactanceToInductance(const ReactanceToInductanceInput& input);
InductanceConversion ConvertInductanceToReactance(const InductanceToReactanceInput& input);
// The inductance of a reactance on each band.
BandTable InductanceBandTable(double reactance);
// The reactance of an inductance on each band.
BandTable ReactanceBandTable(double inductance);

// ---------------------------------------------------------------- page texts

struct PageLine {
    int row;  // within the result frame
    std::string text;
};

struct FrameRect {
    int left, top, right, bottom;
};

// A framed result page: the heading centred on line 2, then each line at
// ResultColumn of the frame, in the order the page writes them.
struct ResultPage {
    std::string heading;
    FrameRect frame;
    std::vector<PageLine> lines;
};

inline constexpr int ResultColumn = 4;

// The result box of a page without frame: caption in its top line, text below.
struct ResultBox {
    std::string caption;
    std::string text;
};

ResultPage UnunChosenRatioPage(const AutotransformerDesign& design);
ResultPage StandardRatiosPage(const StandardRatioDesign& design);
// The tap line on row 11 follows row 6 when the ratio needs it.
ResultPage TransmissionLinePage(const TransmissionLineDesign& design);
ResultPage InductanceBandPage(const BandTable& table);
ResultPage ReactanceBandPage(const BandTable& table);
ResultBox ToroidResultBox(const ToroidDesign& design);
ResultBox ReactanceToInductanceBox(const ReactanceConversion& conversion);
ResultBox InductanceToReactanceBox(const InductanceConversion& conversion);

}  // namespace orben
