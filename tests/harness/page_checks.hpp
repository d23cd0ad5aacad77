// Script pieces and screen checks shared by the tests of the calculation
// pages: answering prompts, and the exact rows of a framed result page, of
// the result or prompt box and of the command bar. A result is checked
// against what report/ makes of the same values: the pages must draw the
// report's lines, whose words the report's own tests pin.
#pragma once

#include <string>
#include <vector>

#include "report/classic_pages.hpp"
#include "scenario.hpp"

namespace orben::test {

// The prompts the UNUN pages share: caption and label of the input and the
// output resistance and of the lowest frequency. A test takes them with
// `using namespace unun_prompts;`.
namespace unun_prompts {
inline const std::string kRin = "Eingangswiderstand des UNUN ";
inline const std::string kRinLabel = " Eingabe Eingangswiderstand in Ohm ";
inline const std::string kRout = "Ausgangswiderstand des UNUN ";
inline const std::string kRoutLabel = " Eingabe Ausgangswiderstand in Ohm ";
inline const std::string kFmin = " Unterste Betriebs QRG des Langdrahts ";
inline const std::string kFminLabel = " Eingabe kleinste Betriebsfrequenz MHz ";
}  // namespace unun_prompts

// Answers prompts in order: each text typed (nothing for an empty one), then Enter.
std::string Answers(const std::vector<std::string>& typed);

// Chooses the page by its hotkey, answers its prompts, captures the result
// page while the end bar waits, and leaves by the bar and the menu.
Screen ResultPageScreen(Scenario& scenario, char hotkey, const std::vector<std::string>& typed);
// Each of the page's first prompts, captured before its default is taken.
std::vector<Screen> PromptScreens(Scenario& scenario, char hotkey, int prompts);

// Row 2 of the page holds only the text, with a blank either side, centred.
void ExpectTitle(const Screen& screen, const std::string& text);

// A line of a framed result page: screen row and the text from column 15.
struct FramedLine {
    int row;
    std::string text;  // empty: the row inside the frame is blank
};
// The frame from column 12 to 68, rows top to bottom, holding exactly the
// lines given and nothing else.
void ExpectFramedPage(const Screen& screen, int top, int bottom, const std::vector<FramedLine>& lines);
// Only the rows given, each across the whole inside of the frame.
void ExpectFramedLines(const Screen& screen, const std::vector<FramedLine>& lines);

// The box from 10, 10 to 70, 14: the caption in its top line, the text on
// screen row 12, nothing else in it.
void ExpectResultBox(const Screen& screen, const std::string& caption, const std::string& text);
// A prompt box: the label placed like a result text, the field's default right after it.
void ExpectPromptBox(const Screen& screen, const std::string& caption, const std::string& label,
                     const std::string& shownDefault);

// The result page as the report lays it out: its heading as the title, its
// frame's rows holding its lines and nothing else.
void ExpectResultPage(const Screen& screen, const ResultPage& page);
// The result box holding the report's caption and text.
void ExpectResultBox(const Screen& screen, const ResultBox& box);

// The command bar's button text on row 23 from column 37.
void ExpectBar(const Screen& screen, const std::string& buttonText);

bool ShowsMainMenu(const Screen& screen);

// The catalogue's list box on the core pages (rows 6 to 19): the row whose
// cells carry the highlight, or 0; the core's name on a row.
int CatalogueHighlightedRow(const Attributes& attrs);
std::string CatalogueNameOn(const Screen& screen, int row);

// The cells of a text table line: columns are two or more blanks apart.
std::vector<std::string> TextCells(const std::string& line);

// A value the prompt must refuse: after the earlier prompts are answered
// and the value is typed and entered, the same prompt shows its default again.
struct Refusal {
    char hotkey;
    std::vector<std::string> before;  // answers to the earlier prompts
    std::string refused;
    std::string caption;
    std::string label;
    std::string shownDefault;
};
void ExpectAskedAgain(const Refusal& refusal);

}  // namespace orben::test
