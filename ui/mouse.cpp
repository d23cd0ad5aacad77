#include "ui/mouse.hpp"

#include "ui/mouse_driver.hpp"
#include "ui/colours.hpp"
#include "ui/display_flags.hpp"

namespace orben {
namespace {

constexpr std::uint16_t kUnitsPerCell = 8;

enum Function : std::uint16_t {
    kReset = 0,
    kShow = 1,
    kHide = 2,
    kState = 3,
    kPosition = 4,
    kColumnRange = 7,
    kRowRange = 8,
    kTextPointer = 10,
};

// The pointer turns its cell into "?" with bits 7 to 1 of the attribute
// inverted and bit 0 cleared.
constexpr std::uint16_t kSoftwarePointer = 0;
constexpr std::uint16_t kScreenMask = 0xFE00;
constexpr std::uint16_t kPointerMask = 0xFE3F;

MouseRegisters Call(std::uint16_t function, std::uint16_t bx = 0, std::uint16_t cx = 0, std::uint16_t dx = 0) {
    MouseRegisters registers{function, bx, cx, dx};
    MouseCall(registers);
    return registers;
}

// Cell to pointer position: the last unit of the cell.
std::uint16_t CellToPosition(std::uint16_t cell) { return static_cast<std::uint16_t>(cell * kUnitsPerCell - 1); }
// Cell to range limit: the first unit of the cell.
std::uint16_t CellToLimit(std::uint16_t cell) { return static_cast<std::uint16_t>((cell - 1) * kUnitsPerCell); }
std::uint16_t PositionToCell(std::uint16_t units) { return static_cast<std::uint16_t>(units / kUnitsPerCell + 1); }

}  // namespace

void MouseInit() {
    if (!Flags().MouseEnabled) return;
    Flags().MouseEnabled = false;
    if (!MouseDriverResident()) return;
    Call(kReset);  // the installed flag and button count are not needed
    Flags().MouseEnabled = true;
    MouseSetTextPointer();
}

void MouseShow() {
    if (Flags().MouseEnabled) Call(kShow);
}

void MouseHide() {
    if (Flags().MouseEnabled) Call(kHide);
}

void MouseGetState(std::uint16_t& column, std::uint16_t& row, std::uint16_t& buttons) {
    if (!Flags().MouseEnabled) return;
    const MouseRegisters state = Call(kState);
    buttons = state.BX;
    column = PositionToCell(state.CX);
    row = PositionToCell(state.DX);
}

void MouseSetPosition(std::uint16_t column, std::uint16_t row) {
    if (!Flags().MouseEnabled) return;
    Call(kHide);
    Call(kPosition, 0, CellToPosition(column), CellToPosition(row));
    Call(kShow);
}

void MouseSetWindow(std::uint16_t firstColumn, std::uint16_t lastColumn, std::uint16_t firstRow,
                    std::uint16_t lastRow) {
    if (!Flags().MouseEnabled) return;
    Call(kHide);
    Call(kColumnRange, 0, CellToLimit(firstColumn), CellToLimit(lastColumn));
    Call(kRowRange, 0, CellToLimit(firstRow), CellToLimit(lastRow));
    Call(kShow);
}

void MouseSetTextPointer() {
    if (!Flags().MouseEnabled) return;
    Call(kHide);
    SetBrightBackgrounds(true);
    Call(kTextPointer, kSoftwarePointer, kScreenMask, kPointerMask);
    Call(kShow);
}

}  // namespace orben
