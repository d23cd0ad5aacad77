/*
 * Compares captured screens with a fixed 80 x 25 frame. One function computes the character due at
 * a frame cell, the comparison walks the frame cells in row order and collects the mismatches, and
 * a formatter turns that list into lines for a test message.
 */
#include "page_frame.hpp"

namespace orben::test {
namespace {

// Meaningful for frame cells only: on rows other than 1, 4, 21 and 25 it answers with the side
// line whatever the column, so the caller must skip the interior first.
char32_t ExpectedFrameCell(int column, int row) {
    const bool rulerRow = row == 4 || row == 21;
    if (row == 1) {
        if (column == 1) return U'┌';
        if (column == 80) return U'┐';
        if (column == 4) return U'[';
        if (column == 5) return U'■';
        if (column == 6) return U']';
        return U'─';
    }
    if (row == 25) return column == 1 ? U'└' : column == 80 ? U'┘' : U'─';
    if (rulerRow) return column == 1 ? U'├' : column == 80 ? U'┤' : U'─';
    return U'│';
}

}  // namespace

std::vector<FrameFault> PageFrameFaults(const Screen& screen, bool pointerMayShow) {
    std::vector<FrameFault> faults;
    bool pointerSeen = false;
    for (int row = 1; row <= 25; ++row) {
        const bool wholeRow = row == 1 || row == 4 || row == 21 || row == 25;
        for (int column = 1; column <= 80; ++column) {
            if (!wholeRow && column != 1 && column != 80) continue;
            const char32_t expected = ExpectedFrameCell(column, row);
            const char32_t found = screen.Cell(column, row);
            if (found == expected) continue;
            // The allowance is spent on the first "?" found, so a second one is reported even when
            // the pointer may show.
            if (found == U'?' && pointerMayShow && !pointerSeen) {
                pointerSeen = true;
                continue;
            }
            faults.push_back({column, row, expected, found});
        }
    }
    return faults;
}

bool IsBlankScreen(const Screen& screen) {
    // Rows compare as UTF-8 text, so a row shorter than 80 cells is not blank either.
    for (int row = 1; row <= 25; ++row)
        if (screen.Row(row) != std::string(80, ' ')) return false;
    return true;
}

std::string DescribeFaults(const std::vector<FrameFault>& faults) {
    std::string text;
    for (const auto& fault : faults) {
        text += "  column " + std::to_string(fault.column) + " row " + std::to_string(fault.row) + ": expected " +
                EncodeUtf8(std::u32string(1, fault.expected)) + ", found " +
                EncodeUtf8(std::u32string(1, fault.found)) + "\n";
    }
    return text;
}

}  // namespace orben::test
