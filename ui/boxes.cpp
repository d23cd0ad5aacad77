/*
 * Draws framed boxes, centred texts and the page header through the console's current window.
 * OpenFrame sets that window, and later positions count from its top left corner. The page header
 * builds up in layers: frame, rulers, then date and time, with the text colour restored at the
 * end. InitRulerLine must run before rulers are drawn, since the shared ruler text starts out
 * empty.
 */
#include "ui/boxes.hpp"

#include <algorithm>

#include "base/cp437.hpp"
#include "ui/clock_text.hpp"
#include "ui/colours.hpp"
#include "ui/console.hpp"

namespace orben {
namespace {

// Lengths are counted in bytes and used as screen columns, so texts must hold one byte per
// character.
constexpr std::size_t kTextLength = 80;
constexpr std::size_t kHeaderTextLength = 12;

constexpr std::string_view kHorizontal = "─"_cp;
constexpr std::string_view kVertical = "│"_cp;

std::string& Ruler() {
    static std::string ruler;
    return ruler;
}

std::string Repeated(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

ColourRole PageFrameRole() { return BackgroundColour() == 1 ? ColourRole::DefaultValue : ColourRole::PageFrame; }

// Half the length, an exact half going to the even neighbour.
int HalfRoundedToEven(std::size_t length) {
    // Length 5 gives 2 (from 2.5) and length 7 gives 4 (from 3.5).
    const auto half = static_cast<int>(length / 2);
    return length % 2 == 1 && half % 2 == 1 ? half + 1 : half;
}

}  // namespace

void OpenFrame(int x1, int y1, int x2, int y2, ColourRole role) {
    SetWindow(x1, y1, x2, y2);
    SetColourRole(role);
    ClearWindow();
    const int width = x2 - x1 + 1;
    // For the 25-row page h is 24: the bottom line is drawn in row 24 and the insertion below
    // moves it to row 25.
    const int h = y2 - y1;  // one less than the rows: the bottom line goes here first
    const std::string line = Repeated(kHorizontal, width);
    WriteAt(1, 1, line);
    WriteAt(1, h, line);
    WriteAt(1, h, "└"_cp);
    WriteAt(width, h, "┘"_cp);
    for (int row = 2; row <= h - 1; ++row) {
        WriteAt(1, row, kVertical);
        WriteAt(width, row, kVertical);
    }
    // Pushes the bottom line into the last row without writing its last cell.
    MoveCursor(2, h - 1);
    InsertLine();
    // The inserted row is blank, so its side lines are drawn again; the old ones moved down to row
    // h.
    WriteAt(1, h - 1, kVertical);
    WriteAt(width, h - 1, kVertical);
    WriteAt(1, 1, "┌"_cp);
    WriteAt(width, 1, "┐"_cp);
}

void WriteAt(int column, int row, std::string_view text) {
    MoveCursor(column, row);
    WriteText(text.substr(0, kTextLength));
}

void WriteCentred(std::string_view text, int row) {
    // Cut before centring, so the column is worked out from the text that is shown.
    text = text.substr(0, kTextLength);
    // This is the column of the leading blank: four characters give 38, and the text itself fills
    // 39 to 42.
    const int column = 40 - static_cast<int>(text.size() / 2);
    const std::string joined = " " + std::string(text) + " ";
    WriteAt(column, row, joined);
}

void ShowResult(std::string_view first, std::string_view second) {
    // The box is 61 columns wide, which makes 31 its middle column for the heading.
    OpenFrame(10, 10, 70, 14, ColourRole::PromptBox);
    std::string head(first.substr(0, kTextLength));
    // The heading gets a blank between it and the frame line; the second cut keeps the added blank
    // within the limit.
    if (head.empty() || head.front() != ' ') head = (" " + head).substr(0, kTextLength);
    WriteAt(31 - HalfRoundedToEven(head.size()), 1, head);
    second = second.substr(0, kTextLength);
    // Compares by character order: an empty text or a single blank is skipped, while a blank
    // followed by more is shown.
    if (second > std::string_view(" ")) {
        // Ten characters start at column 19. From 42 characters on the start stays at 3, clear of
        // the left frame line.
        const int column = std::max(3, 24 - static_cast<int>(second.size() / 2));
        WriteAt(column, 3, second);
    }
}

const std::string& RulerLine() { return Ruler(); }

// Two end pieces and 78 line pieces make 80 bytes, just within WriteAt's limit.
void InitRulerLine() { Ruler() = std::string("├"_cp) + Repeated(kHorizontal, 78) + std::string("┤"_cp); }

void DrawPageFrame() {
    const ColourRole role = PageFrameRole();
    OpenFrame(1, 1, 80, 25, role);
    WriteAt(4, 1, "[ ]");
    SetColourRole(ColourRole::Marker);
    // Fills the gap between the brackets, which stand in columns 4 and 6.
    WriteAt(5, 1, "■"_cp);
    SetColourRole(ColourRole::PageText);
}

void DrawRulers() {
    SetColourRole(PageFrameRole());
    WriteAt(1, 4, RulerLine());
    WriteAt(1, 21, RulerLine());
    SetColourRole(ColourRole::PageText);
}

void DrawPageHeader() {
    SetColourRole(ColourRole::PageText);
    ClearWindow();
    // The frame clears the window, so it has to come before the rulers and texts.
    DrawPageFrame();
    DrawRulers();
    const ClockReading clock = ReadClock();
    const long double hours =
        clock.hour + clock.minute / 60.0L + (clock.second + clock.hundredths / 100.0L) / 3600.0L;
    const CalendarReading calendar = ReadCalendar();
    const std::string date = DateText(calendar.day, calendar.month, calendar.year).substr(0, kHeaderTextLength);
    std::string time = TimeText(hours).substr(0, kHeaderTextLength);
    // The length checks keep both writes inside the string if the text is short.
    if (time.size() > 2) time[2] = ':';
    if (time.size() > 5) time[5] = ':';
    // The clock role has no entry: date and time keep the page text's colour.
    SetColourRole(ColourRole::Clock);
    WriteAt(3, 3, date);
    WriteAt(71, 3, time);
    SetColourRole(ColourRole::PageText);
}

}  // namespace orben
