/*
 * Builds the rows a page should show and compares them with captured screens as exact text.
 * Expected rows are made as UTF-32 strings, one element to a cell, so that box characters and
 * umlauts count as one column, and become UTF-8 only for the comparison. Some functions drive a
 * Scenario through a script and return its captures, others check a captured Screen; screen
 * columns and rows count from one.
 */
#include "page_checks.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/cp437.hpp"

namespace orben::test {
namespace {

constexpr int kFrameLeft = 12;
constexpr int kFrameWidth = 57;  // columns 12 to 68
constexpr int kBoxLeft = 10;
constexpr int kBoxWidth = 61;    // columns 10 to 70

std::u32string Line(char32_t left, char32_t fill, char32_t right, std::size_t width) {
    std::u32string line(width, fill);
    line.front() = left;
    line.back() = right;
    return line;
}

// Puts text into line from 1-based column, cutting at the line's end.
void Place(std::u32string& line, int column, const std::u32string& text) {
    for (std::size_t i = 0; i < text.size() && column - 1 + i < line.size(); ++i)
        line[static_cast<std::size_t>(column - 1) + i] = text[i];
}

int Length(const std::string& utf8) { return static_cast<int>(DecodeUtf8(utf8).size()); }

// Half of a length, an exact half going to the even neighbour.
int HalfToEven(int length) {
    // Length 5 gives 2 and length 7 gives 4, from the halves 2.5 and 3.5; an even length is simply
    // halved.
    const int half = length / 2;
    return length % 2 == 1 && half % 2 == 1 ? half + 1 : half;
}

std::u32string FramedRow(const std::string& text) {
    std::u32string row = Line(U'│', U' ', U'│', kFrameWidth);
    // Column 4 of the row is screen column 15, since the frame starts at 12.
    if (!text.empty()) Place(row, 4, DecodeUtf8(text));
    return row;
}

void ExpectBox(const Screen& screen, std::string caption, const std::string& centredText,
               const std::string& after) {
    if (caption.empty() || caption.front() != ' ') caption = " " + caption;
    std::u32string top = Line(U'┌', U'─', U'┐', kBoxWidth);
    // A caption of 31 cells has the half 15.5, taken as 16, and starts at 31 - 16 = 15 in the
    // line, which is screen column 24.
    Place(top, 31 - HalfToEven(Length(caption)), DecodeUtf8(caption));
    std::u32string middle = Line(U'│', U' ', U'│', kBoxWidth);
    // Only centredText sets the place, so a longer default does not move the label. A label of 40
    // cells starts at 24 - 20 = 4; from 42 cells on the start stays at 3.
    Place(middle, std::max(3, 24 - Length(centredText) / 2), DecodeUtf8(centredText + after));
    const std::u32string blank = Line(U'│', U' ', U'│', kBoxWidth);
    const std::u32string expected[5] = {top, blank, middle, blank, Line(U'└', U'─', U'┘', kBoxWidth)};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(screen.Text(kBoxLeft, 10 + i, kBoxWidth), EncodeUtf8(expected[i])) << "screen row " << 10 + i;
}

}  // namespace

std::string Answers(const std::vector<std::string>& typed) {
    std::string events;
    for (const auto& text : typed) {
        if (!text.empty()) events += "type " + text + "\n";
        events += "enter\n";
    }
    return events;
}

Screen ResultPageScreen(Scenario& scenario, char hotkey, const std::vector<std::string>& typed) {
    // The page is captured before e is typed, because e ends the bar; menu.txt then shows that the
    // program went back to the menu.
    const RunResult result = scenario.Run(std::string("type ") + hotkey + "\n" + Answers(typed) +
                                          "screen result.txt\ntype e\nscreen menu.txt\nesc\n");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(ShowsMainMenu(scenario.ScreenFile("menu.txt")));
    return scenario.ScreenFile("result.txt");
}

std::vector<Screen> PromptScreens(Scenario& scenario, char hotkey, int prompts) {
    std::string script = std::string("type ") + hotkey + "\n";
    // Each capture precedes its enter, which takes the default and moves on to the next prompt.
    for (int i = 0; i < prompts; ++i) script += "screen prompt" + std::to_string(i) + ".txt\nenter\n";
    // "l" ends a list bar and is ignored by the end bar, "e" the other way round.
    EXPECT_EQ(scenario.Run(script + "type l\ntype e\nesc\n").exitCode, 0);
    std::vector<Screen> screens;
    for (int i = 0; i < prompts; ++i) screens.push_back(scenario.ScreenFile("prompt" + std::to_string(i) + ".txt"));
    return screens;
}

void ExpectTitle(const Screen& screen, const std::string& text) {
    std::u32string row = Line(U'│', U' ', U'│', 80);
    // The blank before the text goes to 40 minus half the length: 20 cells put it at column 30 and
    // the text on 31 to 50.
    Place(row, 40 - Length(text) / 2, DecodeUtf8(" " + text + " "));
    EXPECT_EQ(screen.Row(2), EncodeUtf8(row));
}

void ExpectFramedPage(const Screen& screen, int top, int bottom, const std::vector<FramedLine>& lines) {
    EXPECT_EQ(screen.Text(kFrameLeft, top, kFrameWidth), EncodeUtf8(Line(U'┌', U'─', U'┐', kFrameWidth)));
    EXPECT_EQ(screen.Text(kFrameLeft, bottom, kFrameWidth), EncodeUtf8(Line(U'└', U'─', U'┘', kFrameWidth)));
    // A row without a line of its own must be blank. With two lines for one row the first counts,
    // and a line outside the borders is not looked at.
    for (int row = top + 1; row < bottom; ++row) {
        const auto line = std::find_if(lines.begin(), lines.end(), [row](const FramedLine& l) { return l.row == row; });
        const std::string text = line == lines.end() ? "" : line->text;
        EXPECT_EQ(screen.Text(kFrameLeft, row, kFrameWidth), EncodeUtf8(FramedRow(text))) << "screen row " << row;
    }
}

void ExpectFramedLines(const Screen& screen, const std::vector<FramedLine>& lines) {
    for (const auto& line : lines)
        EXPECT_EQ(screen.Text(kFrameLeft, line.row, kFrameWidth), EncodeUtf8(FramedRow(line.text)))
            << "screen row " << line.row;
}

void ExpectResultBox(const Screen& screen, const std::string& caption, const std::string& text) {
    ExpectBox(screen, caption, text, "");
}

void ExpectResultPage(const Screen& screen, const ResultPage& page) {
    ExpectTitle(screen, cp437::ToUtf8(page.heading));
    std::vector<FramedLine> lines;
    // A report line counts the frame's top border as row 1: with the top at 4, its row 3 is screen
    // row 6.
    for (const PageLine& line : page.lines) lines.push_back({page.frame.top + line.row - 1, cp437::ToUtf8(line.text)});
    ExpectFramedPage(screen, page.frame.top, page.frame.bottom, lines);
}

void ExpectResultBox(const Screen& screen, const ResultBox& box) {
    ExpectResultBox(screen, cp437::ToUtf8(box.caption), cp437::ToUtf8(box.text));
}

void ExpectPromptBox(const Screen& screen, const std::string& caption, const std::string& label,
                     const std::string& shownDefault) {
    ExpectBox(screen, caption, label, shownDefault);
}

void ExpectBar(const Screen& screen, const std::string& buttonText) {
    EXPECT_EQ(screen.Text(34, 22, 14), " ┌──────────┐ ");
    std::u32string middle = DecodeUtf8(" │          │ ");
    // Column 4 here is screen column 37, which leaves nine cells before the button's right side.
    Place(middle, 4, DecodeUtf8(buttonText));
    EXPECT_EQ(screen.Text(34, 23, 14), EncodeUtf8(middle));
}

bool ShowsMainMenu(const Screen& screen) { return screen.Contains("Torvalin ORBEN, Version 1.0"); }

void ExpectAskedAgain(const Refusal& refusal) {
    SCOPED_TRACE(refusal.caption + " refuses " + refusal.refused);
    Scenario scenario;
    // Esc leaves the prompt for the menu, the second Esc the program.
    const RunResult result = scenario.Run(std::string("type ") + refusal.hotkey + "\n" + Answers(refusal.before) +
                                          "type " + refusal.refused + "\nenter\nscreen again.txt\nesc\nesc\n");
    // ASSERT returns here, before reading a capture that a failed run may not have written.
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    ExpectPromptBox(scenario.ScreenFile("again.txt"), refusal.caption, refusal.label, refusal.shownDefault);
}

int CatalogueHighlightedRow(const Attributes& attrs) {
    constexpr std::uint8_t kHighlight = 0x70;
    // Column 20 stands for the whole row, and the first match from the top wins.
    for (int row = 6; row <= 19; ++row)
        if (attrs.At(20, row) == kHighlight) return row;
    return 0;
}

std::string CatalogueNameOn(const Screen& screen, int row) {
    std::string name = screen.Text(5, row, 12);
    // The name ends at the first blank; one that fills all 12 cells has none, and npos then keeps
    // it whole.
    return name.substr(0, name.find(' '));
}

std::vector<std::string> TextCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        // A single blank stays inside a cell: "12 nH", three blanks and "5" give the two cells "12
        // nH" and "5".
        std::size_t end = line.find("  ", start);
        if (end == std::string::npos) end = line.size();
        std::string cell = line.substr(start, end - start);
        // Only the line's last cell can end in a blank, and then in a single one, as two would
        // have ended it earlier.
        cell.erase(cell.find_last_not_of(' ') + 1);
        cells.push_back(cell);
        at = end;
    }
    return cells;
}

}  // namespace orben::test
