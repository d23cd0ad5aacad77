// The resident mouse driver, as the program reaches it. Positions are
// virtual pixels, kMouseUnitsPerCell per text cell (0 to 639 across, 0 to
// 199 down). The driver follows what the console device reports and shows
// its text pointer over the presented image. Without a driver behind the
// service every operation does nothing (and a state read gives zeros).
#pragma once

#include <cstdint>

namespace orben {

inline constexpr int kMouseUnitsPerCell = 8;

// True when a driver sits behind the mouse service: the device says so.
bool MouseDriverResident();

// The pointer hidden (hide count -1), centred, ranging over the whole
// screen, the default text pointer. Gives the number of buttons (2), or 0
// without a driver.
int MouseDriverReset();
// Raises the hide count, never above 0; the pointer shows while it is 0.
void MouseDriverShow();
// Lowers the hide count.
void MouseDriverHide();

struct MouseDriverState {
    unsigned buttons = 0;  // bit 0 left, bit 1 right
    std::uint16_t x = 0;
    std::uint16_t y = 0;
};
MouseDriverState MouseDriverReadState();

// Clamped to the ranges; holds until the device reports the next movement.
void MouseDriverSetPosition(std::uint16_t x, std::uint16_t y);
// The limits, in either order; the pointer is pulled in at once.
void MouseDriverSetHorizontalRange(std::uint16_t first, std::uint16_t second);
void MouseDriverSetVerticalRange(std::uint16_t first, std::uint16_t second);
// The software text pointer: the cell becomes (cell AND screenMask) XOR
// pointerMask, attribute in the high byte.
void MouseDriverSetTextPointer(std::uint16_t screenMask, std::uint16_t pointerMask);

// The driver as after loading: nothing called yet, pointer hidden, no
// movement seen. For a fresh console in tests.
void ResetMouseDriver();

}  // namespace orben
