// The six classic calculations' prompts (their texts and limits), the
// titles of the pages, and each result page's texts and frame, in the
// language in use. The pages draw these texts and `orben calc` prints them;
// neither holds a text of its own. The words come from the catalogue
// (texts/classic_texts.hpp); texts are CP437 bytes. report/calculations.hpp ties each
// calculation's pieces together.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp437.hpp"
#include "calc/designs.hpp"
#include "texts/classic_texts.hpp"

namespace orben {

// ---------------------------------------------------------------- prompts

// One parameter prompt as the page shows it: the field shows
// defaultValue, accepts at most `width` characters, and a value outside
// minimum..maximum is asked again (unless it equals the default).
struct ParameterPrompt {
    double defaultValue;
    std::string_view caption;
    std::string_view label;
    int width;
    double minimum;
    double maximum;
};

// A prompt whose texts come from the catalogue, shown in the language in use.
struct TextPrompt {
    double defaultValue;
    Text caption;
    Text label;
    int width;
    double minimum;
    double maximum;

    ParameterPrompt Shown() const { return {defaultValue, Tr(caption), Tr(label), width, minimum, maximum}; }
};

inline constexpr TextPrompt kInputResistancePrompt{
    50, classic_texts::kInputResistanceCaption, classic_texts::kInputResistanceLabel, 6, 1, 50000};
inline constexpr TextPrompt kOutputResistancePrompt{
    450, classic_texts::kOutputResistanceCaption, classic_texts::kOutputResistanceLabel, 6, 100, 5000};
inline constexpr TextPrompt kLowestFrequencyPrompt{
    1.81, classic_texts::kLowestFrequencyCaption, classic_texts::kLowestFrequencyLabel, 7, 1, 150000};
inline constexpr TextPrompt kUnunAlPrompt{
    2150, classic_texts::kAlAmidonCaption, classic_texts::kAlLowerNLabel, 7, 3, 150000};
inline constexpr TextPrompt kStandardRatioAlPrompt{
    2150, classic_texts::kAlAmidonCaption, classic_texts::kAlLabel, 7, 3, 150000};
// The transmission-line UNUN takes only 450 to 800 Ohm on its output.
inline constexpr TextPrompt kLineOutputResistancePrompt{
    450, classic_texts::kOutputResistanceCaption, classic_texts::kOutputResistanceLabel, 3, 450, 800};
inline constexpr TextPrompt kLineAlPrompt{
    2150, classic_texts::kLineAlCaption, classic_texts::kAlLabel, 7, 3, 150000};
inline constexpr TextPrompt kToroidAlPrompt{
    2150, classic_texts::kToroidAlCaption, classic_texts::kAlLabel, 6, 1, 100000};
inline constexpr TextPrompt kToroidInductancePrompt{
    15, classic_texts::kToroidInductanceCaption, classic_texts::kToroidInductanceLabel, 8, 0.000001, 1000000};
inline constexpr TextPrompt kReactancePrompt{
    20, classic_texts::kReactanceCaption, classic_texts::kReactanceLabel, 5, 1, 10000};
inline constexpr TextPrompt kInductancePrompt{
    20, classic_texts::kInductanceCaption, classic_texts::kInductanceLabel, 12, 0.000001, 1000000000};
inline constexpr TextPrompt kConversionFrequencyPrompt{
    3.6, classic_texts::kFrequencyCaption, classic_texts::kFrequencyLabel, 8, 0.01, 10000};

// ---------------------------------------------------------------- fixed texts

// The rows of one standard ratio on its page. The heading names the output
// resistance; the ratio it makes with the input given follows in brackets.
struct StandardRatioRows {
    Text heading;
    int headingRow;
    int turnsRow;
};

// One per kStandardOutputResistances.
inline constexpr std::array<StandardRatioRows, kStandardOutputResistances.size()> kStandardRatioPageRows = {{
    {classic_texts::kStandardRows300, 2, 3},
    {classic_texts::kStandardRows450, 5, 6},
    {classic_texts::kStandardRows600, 8, 9},
    {classic_texts::kStandardRows800, 11, 12},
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
