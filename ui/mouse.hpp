// The pointing device in text cells: detection and reset of the driver, the
// character-cell pointer, its cell and buttons, moving it and confining it.
// Every operation does nothing while Flags().mouseEnabled is false, so
// callers never test for a mouse themselves.
#pragma once

#include <cstdint>

namespace orben {

// Looks for the driver and resets it. mouseEnabled stays true only when one
// is found; the pointer is then set up and left hidden.
void MouseInit();
void MouseShow();
void MouseHide();
// The pointer's cell (1-based) and button mask (bit 0 left, bit 1 right).
struct MouseState {
    std::uint16_t column = 0;
    std::uint16_t row = 0;
    std::uint16_t buttons = 0;
};
// All 0 without a mouse: no cell and no button.
MouseState MouseGetState();
// Puts the pointer on the last unit of the cell.
void MouseSetPosition(std::uint16_t column, std::uint16_t row);
// Confines the pointer to the cells from first to last column and row.
void MouseSetWindow(std::uint16_t firstColumn, std::uint16_t lastColumn, std::uint16_t firstRow,
                    std::uint16_t lastRow);
// The "?" pointer with the cell's attribute inverted; bright backgrounds on.
void MouseSetTextPointer();

}  // namespace orben
