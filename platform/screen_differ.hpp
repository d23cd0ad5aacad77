// What a frame shows, cell by cell, and what changed since the frame shown
// before it. Every device draws through one differ: it hands each frame in
// and writes only the changes, in its own way (escape sequences, console
// cells, the page's canvas). Pure: nothing is drawn here.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/console_device.hpp"

namespace orben {

// Cells of one row that show differently, screen coordinates (1-based).
struct CellRun {
    int row = 1;
    int column = 1;
    int length = 0;
    bool operator==(const CellRun&) const = default;
};

struct ScreenChanges {
    std::vector<CellRun> runs;        // row by row, left to right, each as long as it goes
    bool cursorMoved = false;         // the cursor stands on another cell
    bool cursorShapeChanged = false;  // other scan lines, shown or hidden
    bool brightChanged = false;       // attribute bit 7 now means the other thing
    bool Any() const { return !runs.empty() || cursorMoved || cursorShapeChanged || brightChanged; }
    int FirstRow() const { return runs.empty() ? 0 : runs.front().row; }
    int LastRow() const { return runs.empty() ? 0 : runs.back().row; }
};

class ScreenDiffer {
public:
    static constexpr std::size_t kCellCount = static_cast<std::size_t>(kScreenColumns) * kScreenRows;
    using Cells = std::array<ShownCell, kCellCount>;

    // Takes the frame as the one now shown and gives what differs from the
    // one before: a cell differs in its character or attribute, or (when
    // the meaning of bit 7 changes) by having bit 7 set. The first frame,
    // and the first after Forget, differs everywhere. A frame without an
    // image changes nothing.
    ScreenChanges Take(const Frame& frame);
    // What the device shows is no longer known (a resize, a screen drawn
    // over): the next frame counts as new everywhere.
    void Forget() { known_ = false; }

    // The frame taken last, with the mouse pointer drawn over its cell.
    const ShownCell& Cell(int column, int row) const {
        return cells_[static_cast<std::size_t>((row - 1) * kScreenColumns + (column - 1))];
    }
    const Cells& AllCells() const { return cells_; }
    const CursorState& Cursor() const { return cursor_; }
    bool BrightBackgrounds() const { return brightBackgrounds_; }

private:
    bool known_ = false;
    // The frame as it came, to see at once that nothing changed.
    ScreenImage image_{};
    PointerOverlay pointer_{};
    CursorState cursor_{};
    bool brightBackgrounds_ = false;
    Cells cells_{};
};

}  // namespace orben
