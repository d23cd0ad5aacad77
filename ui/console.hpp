// Console services: the one layer through which everything is drawn and
// read. The screen image is the single truth of what the screen shows;
// positions are 1-based and relative to the current window.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console_device.hpp"

namespace orben {

// Start-up step 1: the console works on this device from now on.
void InitConsole(ConsoleDevice& device);
ConsoleDevice& Device();

// The mouse driver's pointer is drawn over the presented image.
void SetPointerOverlay(const PointerOverlay& pointer);
Frame CurrentFrame();

std::uint8_t CurrentAttribute();
void SetCurrentAttribute(std::uint8_t attribute);

// Screen coordinates; an invalid rectangle is ignored. The cursor goes to 1, 1.
void SetWindow(int x1, int y1, int x2, int y2);
int WindowLeft();
int WindowTop();
int WindowRight();
int WindowBottom();

void ClearWindow();
void InsertLine();
void MoveCursor(int column, int row);
int CursorColumn();
int CursorRow();
void WriteText(std::string_view text);
void WriteChar(std::uint8_t character);

bool KeyWaiting();
PcKey NextKey();
void WaitMilliseconds(int milliseconds);
// The device shows the screen now, without waiting.
void ShowScreenNow();
// A clock that never jumps, for waits.
std::int64_t MonotonicMilliseconds();

struct ClockReading {
    int hour, minute, second, hundredths;
};
struct CalendarReading {
    int year, month, day, weekday;
};
ClockReading ReadClock();
CalendarReading ReadCalendar();

int RandomBelow(int n);
void ReseedRandom();

// Video services: cursor shape (bit 5 of the start line hides the cursor),
// and attribute bit 7 as bright background or as blinking.
void SetCursorShape(std::uint8_t startLine, std::uint8_t endLine);
void SetBlinking(bool blinking);
bool BrightBackgrounds();

// The screen memory.
ScreenImage& ScreenMemory();

// Cell access for tests and the devices (screen coordinates).
std::uint8_t CharacterAt(int column, int row);
std::uint8_t AttributeAt(int column, int row);

}  // namespace orben
