#include "ui/mouse.hpp"

#include "ui/colours.hpp"
#include "ui/display_flags.hpp"
#include "ui/mouse_driver.hpp"

namespace orben {
namespace {

// The pointer turns its cell into "?" with bits 7 to 1 of the attribute
// inverted and bit 0 cleared.
constexpr std::uint16_t kScreenMask = 0xFE00;
constexpr std::uint16_t kPointerMask = 0xFE3F;

// Cell to pointer position: the last unit of the cell.
std::uint16_t CellToPosition(std::uint16_t cell) { return static_cast<std::uint16_t>(cell * kMouseUnitsPerCell - 1); }
// Cell to range limit: the first unit of the cell.
std::uint16_t CellToLimit(std::uint16_t cell) { return static_cast<std::uint16_t>((cell - 1) * kMouseUnitsPerCell); }
std::uint16_t PositionToCell(std::uint16_t units) { return static_cast<std::uint16_t>(units / kMouseUnitsPerCell + 1); }

}  // namespace

void MouseInit() {
    if (!Flags().mouseEnabled) return;
    Flags().mouseEnabled = false;
    if (!MouseDriverResident()) return;
    MouseDriverReset();  // the button count is not needed
    Flags().mouseEnabled = true;
    MouseSetTextPointer();
}

void MouseShow() {
    if (Flags().mouseEnabled) MouseDriverShow();
}

void MouseHide() {
    if (Flags().mouseEnabled) MouseDriverHide();
}

MouseState MouseGetState() {
    if (!Flags().mouseEnabled) return {};
    const MouseDriverState state = MouseDriverReadState();
    return {PositionToCell(state.x), PositionToCell(state.y), static_cast<std::uint16_t>(state.buttons)};
}

void MouseSetPosition(std::uint16_t column, std::uint16_t row) {
    if (!Flags().mouseEnabled) return;
    MouseDriverHide();
    MouseDriverSetPosition(CellToPosition(column), CellToPosition(row));
    MouseDriverShow();
}

void MouseSetWindow(std::uint16_t firstColumn, std::uint16_t lastColumn, std::uint16_t firstRow,
                    std::uint16_t lastRow) {
    if (!Flags().mouseEnabled) return;
    MouseDriverHide();
    MouseDriverSetHorizontalRange(CellToLimit(firstColumn), CellToLimit(lastColumn));
    MouseDriverSetVerticalRange(CellToLimit(firstRow), CellToLimit(lastRow));
    MouseDriverShow();
}

void MouseSetTextPointer() {
    if (!Flags().mouseEnabled) return;
    MouseDriverHide();
    SetBrightBackgrounds(true);
    MouseDriverSetTextPointer(kScreenMask, kPointerMask);
    MouseDriverShow();
}

}  // namespace orben
