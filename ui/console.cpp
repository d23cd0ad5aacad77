/*
 * Holds the screen as an image in memory, together with window, cursor, attribute and random
 * generator, in one static ConsoleState. Drawing calls change only that state; the device fetches
 * it through the frame source that InitConsole registers. InitConsole must run first, since
 * Device() follows the stored pointer unchecked. Callers use window-relative positions, while the
 * state keeps window and cursor in screen coordinates.
 */
#include "ui/console.hpp"

#include <random>

namespace orben {
namespace {

// An idle menu or bar loop polls the keyboard; while nothing happens it
// sleeps in the device until a key or a mouse change comes, instead of spinning.
constexpr int kUntilInput = -1;

struct ConsoleState {
    ConsoleDevice* device = nullptr;
    ScreenImage image{};
    int left = 1, top = 1, right = kScreenColumns, bottom = kScreenRows;
    int column = 1, row = 1;  // screen coordinates of the cursor
    std::uint8_t attribute = 0x07;
    CursorState cursorShape{};
    bool brightBackgrounds = false;
    PointerOverlay pointer{};
    // The fixed seed gives the same sequence on every run until ReseedRandom is called.
    std::mt19937 random{1};
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

// A cell is two neighbouring bytes, character then attribute. Positions are not checked here; the
// writers stay in range because SetWindow refuses rectangles beyond the screen.
void PutCell(int column, int row, std::uint8_t character, std::uint8_t attribute) {
    auto& image = State().image;
    image[CellOffset(column, row)] = character;
    image[CellOffset(column, row) + 1] = attribute;
}

void BlankRow(int row) {
    const auto& s = State();
    for (int column = s.left; column <= s.right; ++column) PutCell(column, row, ' ', s.attribute);
}

void CopyRow(int from, int to) {
    auto& s = State();
    for (int column = s.left; column <= s.right; ++column) {
        s.image[CellOffset(column, to)] = s.image[CellOffset(column, from)];
        s.image[CellOffset(column, to) + 1] = s.image[CellOffset(column, from) + 1];
    }
}

// Goes from the top down so that each row is read before it is overwritten: in a window of rows 22
// to 24, 23 goes to 22, 24 to 23, and 24 is blanked.
void ScrollWindowUp() {
    auto& s = State();
    for (int row = s.top; row < s.bottom; ++row) CopyRow(row + 1, row);
    BlankRow(s.bottom);
}

}  // namespace

void InitConsole(ConsoleDevice& device) {
    auto& s = State();
    // Resets everything, the device pointer included, so the device is stored after it. The fresh
    // image holds zero bytes until the loop below fills it with blanks.
    s = ConsoleState{};
    s.device = &device;
    device.SetFrameSource([] { return CurrentFrame(); });
    for (int row = 1; row <= kScreenRows; ++row)
        for (int column = 1; column <= kScreenColumns; ++column) PutCell(column, row, ' ', 0x07);
}

ConsoleDevice& Device() { return *State().device; }

void SetPointerOverlay(const PointerOverlay& pointer) { State().pointer = pointer; }

Frame CurrentFrame() {
    const auto& s = State();
    Frame frame;
    // Points at the live image and copies nothing, so later writes show through a frame still
    // held.
    frame.image = &s.image;
    // The shape is copied first; assigned after the position, it would overwrite column and row.
    frame.cursor = s.cursorShape;
    frame.cursor.column = s.column;
    frame.cursor.row = s.row;
    frame.brightBackgrounds = s.brightBackgrounds;
    frame.pointer = s.pointer;
    return frame;
}

std::uint8_t CurrentAttribute() { return State().attribute; }
void SetCurrentAttribute(std::uint8_t attribute) { State().attribute = attribute; }

void SetWindow(int x1, int y1, int x2, int y2) {
    // A refused rectangle leaves the old window and cursor as they were. A single column or row is
    // allowed.
    if (x1 < 1 || y1 < 1 || x2 > kScreenColumns || y2 > kScreenRows || x1 > x2 || y1 > y2) return;
    auto& s = State();
    s.left = x1;
    s.top = y1;
    s.right = x2;
    s.bottom = y2;
    s.column = x1;
    s.row = y1;
}

int WindowLeft() { return State().left; }
int WindowTop() { return State().top; }
int WindowRight() { return State().right; }
int WindowBottom() { return State().bottom; }

void ClearWindow() {
    auto& s = State();
    for (int row = s.top; row <= s.bottom; ++row) BlankRow(row);
    s.column = s.left;
    s.row = s.top;
}

void InsertLine() {
    auto& s = State();
    // Runs from the bottom up, the reverse of scrolling, so no row is overwritten before it is
    // copied. The window's last row is lost and the cursor stays.
    for (int row = s.bottom; row > s.row; --row) CopyRow(row - 1, row);
    BlankRow(s.row);
}

void MoveCursor(int column, int row) {
    auto& s = State();
    // A position outside the window leaves the cursor alone. In a window from column 10 to 70,
    // column 5 becomes screen column 10 + 5 - 1 = 14, and column 62 is ignored.
    if (column < 1 || row < 1 || column > s.right - s.left + 1 || row > s.bottom - s.top + 1) return;
    s.column = s.left + column - 1;
    s.row = s.top + row - 1;
}

int CursorColumn() { return State().column - State().left + 1; }
int CursorRow() { return State().row - State().top + 1; }

// Every byte is stored as a cell, line ends included. The cursor moves on at once, so writing the
// bottom-right cell scrolls the window immediately, not at the next character.
void WriteChar(std::uint8_t character) {
    auto& s = State();
    PutCell(s.column, s.row, character, s.attribute);
    if (++s.column > s.right) {
        s.column = s.left;
        if (++s.row > s.bottom) {
            s.row = s.bottom;
            ScrollWindowUp();
        }
    }
}

void WriteText(std::string_view text) {
    for (const char c : text) WriteChar(static_cast<std::uint8_t>(c));
}

bool KeyWaiting() { return Device().AwaitKey(kUntilInput); }

PcKey NextKey() { return Device().ReadKey(); }

void WaitMilliseconds(int milliseconds) {
    // Zero or less returns without reaching the device, which is why ShowScreenNow calls Sleep(0)
    // itself.
    if (milliseconds > 0) Device().Sleep(milliseconds);
}

// A wait of no time: every device presents its frame before it waits.
void ShowScreenNow() { Device().Sleep(0); }

std::int64_t MonotonicMilliseconds() { return Device().MonotonicMilliseconds(); }

ClockReading ReadClock() {
    const WallClock now = Device().Now();
    return {now.hour, now.minute, now.second, now.hundredths};
}

CalendarReading ReadCalendar() {
    const WallClock now = Device().Now();
    return {now.year, now.month, now.day, now.weekday};
}

// Gives 0 to n - 1; for n of 1 or less the answer is 0 and the generator does not advance.
int RandomBelow(int n) {
    if (n <= 1) return 0;
    return static_cast<int>(State().random() % static_cast<std::uint32_t>(n));
}

void ReseedRandom() {
    const WallClock now = Device().Now();
    // Hundredths since year 0 need 64 bits; the seed keeps the low 32.
    const std::int64_t minutes =
        (((std::int64_t{now.year} * 12 + now.month) * 31 + now.day) * 24 + now.hour) * 60 + now.minute;
    // A minute has 6000 hundredths, so 30 seconds and 50 hundredths add 3050 to the minutes'
    // share.
    const auto seed = static_cast<std::uint32_t>(minutes * 6000 + std::int64_t{now.second} * 100 + now.hundredths);
    State().random.seed(seed);
}

void SetCursorShape(std::uint8_t startLine, std::uint8_t endLine) {
    State().cursorShape.startLine = startLine;
    State().cursorShape.endLine = endLine;
}

// The state stores the opposite sense: blinking on means bright backgrounds off.
void SetBlinking(bool blinking) { State().brightBackgrounds = !blinking; }
bool BrightBackgrounds() { return State().brightBackgrounds; }

// A reference to the live image: assigning to it, as RestoreScreen does, changes the screen
// without moving the cursor.
ScreenImage& ScreenMemory() { return State().image; }

std::uint8_t CharacterAt(int column, int row) { return State().image[CellOffset(column, row)]; }
std::uint8_t AttributeAt(int column, int row) { return State().image[CellOffset(column, row) + 1]; }

}  // namespace orben
