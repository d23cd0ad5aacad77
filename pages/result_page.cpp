/*
 * Draws the common page header with its title, asks single values and fills framed result pages;
 * the header comes first because frame and lines are written over it.
 */
#include "pages/result_page.hpp"

#include "ui/boxes.hpp"
#include "ui/colours.hpp"
#include "ui/editor.hpp"

namespace orben {
namespace {

constexpr int kTitleRow = 2;

}  // namespace

void DrawCalculationPage(std::string_view title) {
    DrawPageHeader();
    SetColourRole(ColourRole::Caption);
    WriteCentred(title, kTitleRow);
}

double AskParameter(const ParameterPrompt& prompt) {
    // Starts at the default and receives the accepted answer from the prompt box; Esc leaves by
    // exception, so nothing is returned then.
    double value = prompt.defaultValue;
    PromptParameter(prompt.defaultValue, value, prompt.caption, prompt.label, static_cast<std::uint8_t>(prompt.width),
                    prompt.minimum, prompt.maximum);
    return value;
}

void DrawResultPage(const ResultPage& page) {
    DrawCalculationPage(page.heading);
    OpenFrame(page.frame.left, page.frame.top, page.frame.right, page.frame.bottom, ColourRole::Typing);
    for (const PageLine& line : page.lines) WriteAt(kResultColumn, line.row, line.text);
}

}  // namespace orben
