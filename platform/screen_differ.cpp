/*
 * Compares a frame's cells with those kept from the last one and gathers the differing ones into
 * runs, row by row. Take updates the kept state as it compares, so the next call measures against
 * this frame; after Forget it reports every cell.
 */
#include "platform/screen_differ.hpp"

namespace orben {
namespace {

bool SamePointer(const PointerOverlay& a, const PointerOverlay& b) {
    return a.shown == b.shown && a.column == b.column && a.row == b.row && a.screenMask == b.screenMask &&
           a.pointerMask == b.pointerMask;
}

constexpr std::uint8_t kBit7 = 0x80;

}  // namespace

ScreenChanges ScreenDiffer::Take(const Frame& frame) {
    ScreenChanges changes;
    // Leaves before any kept state is touched.
    if (frame.image == nullptr) return changes;
    const CursorState& cursor = frame.cursor;
    changes.cursorMoved = !known_ || cursor.column != cursor_.column || cursor.row != cursor_.row;
    changes.cursorShapeChanged = !known_ || cursor.startLine != cursor_.startLine || cursor.endLine != cursor_.endLine;
    changes.brightChanged = !known_ || frame.brightBackgrounds != brightBackgrounds_;
    cursor_ = cursor;
    const bool sameCells =
        known_ && !changes.brightChanged && *frame.image == image_ && SamePointer(frame.pointer, pointer_);
    if (!sameCells) {
        for (int row = 1; row <= kScreenRows; ++row) {
            CellRun run{row, 0, 0};
            for (int column = 1; column <= kScreenColumns; ++column) {
                const ShownCell cell = CellAsShown(frame, column, row);
                ShownCell& shown = cells_[static_cast<std::size_t>((row - 1) * kScreenColumns + (column - 1))];
                // When bit 7 changes its meaning, an unchanged attribute 0x9F still counts as
                // different, while 0x1F does not.
                const bool differs =
                    !known_ || cell != shown || (changes.brightChanged && (cell.attribute & kBit7) != 0);
                shown = cell;
                if (differs) {
                    if (run.length == 0) run.column = column;
                    // If columns 5 to 7 differ, run.column stays 5 and the length reaches 7 - 5 +
                    // 1 = 3; an equal cell at 8 ends the run.
                    run.length = column - run.column + 1;
                } else if (run.length > 0) {
                    changes.runs.push_back(run);
                    run.length = 0;
                }
            }
            // A run that reaches the last column has no equal cell after it to end it.
            if (run.length > 0) changes.runs.push_back(run);
        }
        image_ = *frame.image;
        pointer_ = frame.pointer;
    }
    brightBackgrounds_ = frame.brightBackgrounds;
    known_ = true;
    return changes;
}

}  // namespace orben
