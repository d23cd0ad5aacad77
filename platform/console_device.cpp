/*
 * Works out how one cell looks once the pointer's masks are applied to it.
 */
#include "platform/console_device.hpp"

namespace orben {

ShownCell CellAsShown(const Frame& frame, int column, int row) {
    const std::size_t offset = CellOffset(column, row);
    ShownCell cell{(*frame.image)[offset], (*frame.image)[offset + 1]};
    if (frame.pointer.shown && frame.pointer.column == column && frame.pointer.row == row) {
        const std::uint16_t word = static_cast<std::uint16_t>(cell.attribute << 8 | cell.character);
        // With the default masks 0xFFFF and 0x7700, character 0x41 on attribute 0x07 goes from
        // 0x0741 to 0x7041: same character, colours swapped.
        const std::uint16_t shown =
            static_cast<std::uint16_t>((word & frame.pointer.screenMask) ^ frame.pointer.pointerMask);
        cell = {static_cast<std::uint8_t>(shown & 0xFF), static_cast<std::uint8_t>(shown >> 8)};
    }
    return cell;
}

}  // namespace orben
