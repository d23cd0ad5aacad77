// The words of the six classic calculations: every prompt's texts and
// limits, the titles of the pages, and each result page's texts and frame.
// The pages draw these texts and `orben calc` prints them; neither holds a
// text of its own. Texts are CP437 bytes. report/calculations.hpp ties each
// calculation's pieces together.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp437.hpp"
#include "calc/designs.hpp"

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

inline constexpr ParameterPrompt kInputResistancePrompt{
    50, "Eingangswiderstand des UNUN "_cp, " Eingabe Eingangswiderstand in Ohm "_cp, 6, 1, 50000};
inline constexpr ParameterPrompt kOutputResistancePrompt{
    450, "Ausgangswiderstand des UNUN "_cp, " Eingabe Ausgangswiderstand in Ohm "_cp, 6, 100, 5000};
inline constexpr ParameterPrompt kLowestFrequencyPrompt{
    1.81, " Unterste Betriebs QRG des Langdrahts "_cp, " Eingabe kleinste Betriebsfrequenz MHz "_cp, 7, 1, 150000};
inline constexpr ParameterPrompt kUnunAlPrompt{
    2150, " AL-Wert des Ringkerns (Amidon-Tabelle)"_cp, " Eingabe AL-Wert in nH/n^2 "_cp, 7, 3, 150000};
inline constexpr ParameterPrompt kStandardRatioAlPrompt{
    2150, " AL-Wert des Ringkerns (Amidon-Tabelle)"_cp, " Eingabe AL-Wert in nH/N^2 "_cp, 7, 3, 150000};
// The transmission-line UNUN takes only 450 to 800 Ohm on its output.
inline constexpr ParameterPrompt kLineOutputResistancePrompt{
    450, "Ausgangswiderstand des UNUN "_cp, " Eingabe Ausgangswiderstand in Ohm "_cp, 3, 450, 800};
inline constexpr ParameterPrompt kLineAlPrompt{
    2150, " AL-Wert des Ringkerns"_cp, " Eingabe AL-Wert in nH/N^2 "_cp, 7, 3, 150000};
inline constexpr ParameterPrompt kToroidAlPrompt{
    2150, " AL-Wert des Ringkerns (Amidon Tabelle) "_cp, " Eingabe AL-Wert in nH/N^2 "_cp, 6, 1, 100000};
inline constexpr ParameterPrompt kToroidInductancePrompt{
    15, " Gewünschte Induktivität "_cp, " Eingabe Induktivität in uH "_cp, 8, 0.000001, 1000000};
inline constexpr ParameterPrompt kReactancePrompt{
    20, " Blindwiderstand (Reaktanz) in JOhm "_cp, " Eingabe Reaktanz "_cp, 5, 1, 10000};
inline constexpr ParameterPrompt kInductancePrompt{
    20, "Induktivität in uH "_cp, " Eingabe Induktivität "_cp, 12, 0.000001, 1000000000};
inline constexpr ParameterPrompt kConversionFrequencyPrompt{
    3.6, " Gewünschte Frequenz in MHz "_cp, " Eingabe Frequenz in MHz "_cp, 8, 0.01, 10000};

// Titles on line 2 of each page while its prompts are asked.
inline constexpr std::string_view kUnunTitle = " Langdrahtanpassung mit UNUN Transformator "_cp;
inline constexpr std::string_view kTransmissionLineTitle = " Langdrahtanpassung mit Magnetischem Balun "_cp;
inline constexpr std::string_view kToroidTitle = " Berechnung der Windungszahl bei Ringkernen "_cp;
inline constexpr std::string_view kReactanceToInductanceTitle = "Reaktanz einer Spule in Induktivität umwandeln "_cp;
inline constexpr std::string_view kInductanceToReactanceTitle = "Reaktanz einer Spule aus Induktivität "_cp;

// ---------------------------------------------------------------- fixed texts

// The rows of one standard ratio on its page. The heading names the output
// resistance; the ratio it makes with the input given follows in brackets.
struct StandardRatioRows {
    std::string_view heading;
    int headingRow;
    int turnsRow;
};

// One per kStandardOutputResistances.
inline constexpr std::array<StandardRatioRows, kStandardOutputResistances.size()> kStandardRatioPageRows = {{
    {"Daten für die Anpassung an 300 Ohm"_cp, 2, 3},
    {"Daten für die Anpassung auf 450 Ohm"_cp, 5, 6},
    {"Daten für die Anpassung an 600 Ohm"_cp, 8, 9},
    {"Daten für die Anpassung an 800 Ohm"_cp, 11, 12},
}};

// An impedance ratio as the pages write it, with up to two decimals: "1:9",
// "1:7.5"; "1.11:1" where the output is the lower.
std::string RatioText(double ratio);

// "160 m bei 1.82 MHz": a classic band with its frequency, as the JSON names it.
std::string ClassicBandName(std::size_t band);
// " 160 m bei 1.82 MHz............: ": the name as the page's label, 33 characters.
std::string ClassicBandLabel(std::size_t band);

// "2fach", "3fach", "4fach": a winding's fold as the classic page writes it.
std::string FoldText(int fold);

// ---------------------------------------------------------------- page texts

struct PageLine {
    int row;  // within the result frame
    std::string text;
};

struct FrameRect {
    int left, top, right, bottom;
};

// A framed result page: the heading centred on line 2, then each line at
// kResultColumn of the frame, in the order the page writes them.
struct ResultPage {
    std::string heading;
    FrameRect frame;
    std::vector<PageLine> lines;
};

inline constexpr int kResultColumn = 4;

// The result box of a page without frame: caption in its top line, text below.
struct ResultBox {
    std::string caption;
    std::string text;
};

ResultPage UnunChosenRatioPage(const AutotransformerDesign& design);
ResultPage StandardRatiosPage(const StandardRatioDesign& design);
// The tap line on row 11 follows row 6 when the ratio needs it. A ratio the
// winding cannot make gets the refusal's lines instead of a design.
ResultPage TransmissionLinePage(const TransmissionLineDesign& design);
// Why a line winding cannot make the design's ratio, in lines of the page;
// empty for a ratio it makes.
std::vector<std::string> LineRatioRefusal(const TransmissionLineDesign& design);
ResultPage InductanceBandPage(const BandTable& table);
ResultPage ReactanceBandPage(const BandTable& table);
ResultBox ToroidResultBox(const ToroidDesign& design);
ResultBox ReactanceToInductanceBox(const ReactanceConversion& conversion);
ResultBox InductanceToReactanceBox(const InductanceConversion& conversion);

}  // namespace orben
