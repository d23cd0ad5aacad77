/*
 * Draws the text screen as one SVG string. RenderSvg first resolves every cell into a Look, its
 * character, two colours and blink state, and the drawing steps then work on that grid instead of
 * the raw attributes. SVG paints later elements over earlier ones, so the order is fixed:
 * backgrounds, block glyphs, text, cursor. Neighbouring cells that look alike are merged into one
 * element, which keeps the output small. Grid indexes count from 0, while the frame's rows,
 * columns and cursor count from 1.
 */
#include "platform/script/svg_picture.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/cp437.hpp"

namespace orben {
namespace {

// The sixteen console colours as a VGA adapter shows them.
constexpr std::array<std::string_view, 16> kPalette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

constexpr int kWidth = kScreenColumns * kPictureCellWidth;
constexpr int kHeight = kScreenRows * kPictureCellHeight;
constexpr int kBaseline = 15;   // from the top of the cell
constexpr int kScanLines = 8;   // the cursor shape counts in eighths of a cell

// The character block glyphs are drawn as rectangles so that they fill the
// cell exactly, whatever font the viewer has.
struct BlockShape {
    // Two halves make a full cell each way: the right half is {1, 0, 1, 2}, starting one half in
    // from the left, one half wide and two high.
    int left, top, width, height;  // in half cells
};

std::optional<BlockShape> BlockOf(std::uint8_t character) {
    switch (character) {
        case 219: return BlockShape{0, 0, 2, 2};  // full block
        case 220: return BlockShape{0, 1, 2, 1};  // lower half
        case 223: return BlockShape{0, 0, 2, 1};  // upper half
        case 221: return BlockShape{0, 0, 1, 2};  // left half
        case 222: return BlockShape{1, 0, 1, 2};  // right half
        default: return std::nullopt;
    }
}

// These codes leave no mark in the foreground colour; the cell's background is painted all the
// same.
bool IsBlank(std::uint8_t character) { return character == 0 || character == ' ' || character == 255; }

struct Look {
    std::uint8_t character;
    int foreground;
    int background;
    bool blinking;
};

// Bit 7 of the attribute has two meanings, chosen by brightBackgrounds. Attribute 0x9E has
// foreground 14 either way. With bright backgrounds its background is 9 and it stands still;
// otherwise the background is 1 and the character blinks. The colours stay within 0 to 15, as
// kPalette is indexed with them unchecked.
Look LookOf(const Frame& frame, int column, int row) {
    const ShownCell cell = CellAsShown(frame, column, row);
    const bool bit7 = (cell.attribute & 0x80) != 0;
    return {cell.character, cell.attribute & 0x0F,
            frame.brightBackgrounds ? cell.attribute >> 4 : (cell.attribute >> 4) & 0x07,
            bit7 && !frame.brightBackgrounds};
}

// to_chars writes no terminating zero, so the length comes from result.ptr. Sixteen characters are
// ample for a 32-bit int, which needs at most eleven with its sign, so the result's error code is
// not looked at.
void AppendNumber(std::string& out, int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// ` name="value"`
void AppendAttribute(std::string& out, std::string_view name, int value) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendNumber(out, value);
    out += '"';
}

// x, y, width and height in pixels.
void AppendRect(std::string& out, int x, int y, int width, int height, int colour, bool blinking) {
    out += "<rect";
    AppendAttribute(out, "x", x);
    AppendAttribute(out, "y", y);
    AppendAttribute(out, "width", width);
    AppendAttribute(out, "height", height);
    out += " fill=\"";
    out += kPalette[static_cast<std::size_t>(colour)];
    // Class k is the blink animation in the style element that RenderSvg writes; the name must be
    // the same in both, and in AppendTextRun.
    out += blinking ? "\" class=\"k\"/>\n" : "\"/>\n";
}

// Only for text between tags, where quotation marks may stand as they are. A value inside an
// attribute would need them escaped too.
void AppendEscaped(std::string& out, char32_t c) {
    switch (c) {
        case U'&': out += "&amp;"; break;
        case U'<': out += "&lt;"; break;
        case U'>': out += "&gt;"; break;
        default: cp437::AppendUtf8(out, c);
    }
}

using ScreenLooks = std::array<std::array<Look, kScreenColumns>, kScreenRows>;

// On a tie the lower colour number wins, since a later colour must have strictly more cells. The
// choice affects only how many rectangles are written, not how the picture looks.
int MostCommonBackground(const ScreenLooks& looks) {
    std::array<int, 16> counts{};
    for (const auto& row : looks)
        for (const Look& look : row) ++counts[static_cast<std::size_t>(look.background)];
    int best = 0;
    for (int colour = 1; colour < 16; ++colour)
        if (counts[static_cast<std::size_t>(colour)] > counts[static_cast<std::size_t>(best)]) best = colour;
    return best;
}

// One rectangle per run of cells with the same background; the most common
// background is painted once under everything.
void AppendBackgrounds(std::string& out, const ScreenLooks& looks, int common) {
    // Has to come before the runs, because it covers the whole picture. The runs in this colour
    // are then skipped below.
    AppendRect(out, 0, 0, kWidth, kHeight, common, false);
    for (int row = 0; row < kScreenRows; ++row) {
        const auto& cells = looks[static_cast<std::size_t>(row)];
        for (int column = 0; column < kScreenColumns;) {
            const int colour = cells[static_cast<std::size_t>(column)].background;
            int end = column + 1;
            while (end < kScreenColumns && cells[static_cast<std::size_t>(end)].background == colour) ++end;
            if (colour != common)
                AppendRect(out, column * kPictureCellWidth, row * kPictureCellHeight,
                           (end - column) * kPictureCellWidth, kPictureCellHeight, colour, false);
            // Goes on behind the run. As end starts at column + 1, each turn moves by at least one
            // cell and the loop ends.
            column = end;
        }
    }
}

// Block glyphs; runs of the same full-width block in the same look make one rectangle.
void AppendBlocks(std::string& out, const ScreenLooks& looks) {
    // Half-cell edges in pixels: 0, the middle, the far edge.
    const auto across = [](int halves) { return halves * kPictureCellWidth / 2; };
    // An odd height cannot be split evenly: 19 * 1 / 2 is 9, so an upper half covers pixels 0 to 9
    // and a lower half 9 to 19. Both take the shared edge from the same sum, which leaves neither
    // gap nor overlap between them.
    const auto down = [](int halves) { return halves * kPictureCellHeight / 2; };
    for (int row = 0; row < kScreenRows; ++row) {
        const auto& cells = looks[static_cast<std::size_t>(row)];
        for (int column = 0; column < kScreenColumns;) {
            const Look& look = cells[static_cast<std::size_t>(column)];
            const auto shape = BlockOf(look.character);
            int end = column + 1;
            if (!shape) {
                column = end;
                continue;
            }
            // Only shapes that span the cell can join. Left or right halves side by side have a
            // gap between them, which a single rectangle would fill.
            if (shape->width == 2) {
                while (end < kScreenColumns) {
                    const Look& next = cells[static_cast<std::size_t>(end)];
                    if (next.character != look.character || next.foreground != look.foreground ||
                        next.blinking != look.blinking)
                        break;
                    ++end;
                }
            }
            const int left = column * kPictureCellWidth + across(shape->left);
            // Measured from the last cell of the run. Full blocks in columns 3 to 5 give left 30
            // and right 50 + 10 = 60. A right half alone in column 3 gives left 35 and right 30 +
            // 10 = 40.
            const int right = (end - 1) * kPictureCellWidth + across(shape->left + shape->width);
            const int top = row * kPictureCellHeight + down(shape->top);
            const int bottom = row * kPictureCellHeight + down(shape->top + shape->height);
            AppendRect(out, left, top, right - left, bottom - top, look.foreground, look.blinking);
            column = end;
        }
    }
}

// Draws the cells first to last, both included, in the look of the first one. The caller sees to
// it that the visible characters between them share its foreground and blink state.
void AppendTextRun(std::string& out, const std::array<Look, kScreenColumns>& cells, int row, int first, int last) {
    const Look& look = cells[static_cast<std::size_t>(first)];
    out += "<text";
    AppendAttribute(out, "x", first * kPictureCellWidth);
    AppendAttribute(out, "y", row * kPictureCellHeight + kBaseline);
    // Makes the viewer fit the run to exactly its cells, so a font with a slightly different
    // advance does not push the characters out of their columns.
    AppendAttribute(out, "textLength", (last - first + 1) * kPictureCellWidth);
    out += " fill=\"";
    out += kPalette[static_cast<std::size_t>(look.foreground)];
    out += look.blinking ? "\" class=\"k\">" : "\">";
    for (int column = first; column <= last; ++column) {
        const std::uint8_t character = cells[static_cast<std::size_t>(column)].character;
        // Blanks and blocks still take up a space each, so the characters behind them stay in
        // their columns. The root element's xml:space and the white-space style keep such spaces
        // from being collapsed.
        AppendEscaped(out, IsBlank(character) || BlockOf(character) ? U' ' : cp437::ToUnicode(character));
    }
    out += "</text>\n";
}

// One <text> per run of characters in the same colour and blink state;
// blanks and blocks between them join the run as blanks.
void AppendTexts(std::string& out, const ScreenLooks& looks) {
    for (int row = 0; row < kScreenRows; ++row) {
        const auto& cells = looks[static_cast<std::size_t>(row)];
        int first = -1;
        int last = -1;
        for (int column = 0; column < kScreenColumns; ++column) {
            const Look& look = cells[static_cast<std::size_t>(column)];
            // Skipped without ending the run and without moving last. In `AB  C` in one colour,
            // first is 0 and last is 4, so one element covers all five cells; if C were missing,
            // last would stay at 1 and the trailing blanks would not be drawn. A blank's own
            // colour does not matter, since nothing of it shows.
            if (IsBlank(look.character) || BlockOf(look.character)) continue;
            if (first >= 0) {
                const Look& start = cells[static_cast<std::size_t>(first)];
                if (start.foreground == look.foreground && start.blinking == look.blinking) {
                    last = column;
                    continue;
                }
                AppendTextRun(out, cells, row, first, last);
            }
            first = last = column;
        }
        // The loop writes a run only when a different one begins, so the last run of the row is
        // still open here. A row without visible characters leaves first at -1.
        if (first >= 0) AppendTextRun(out, cells, row, first, last);
    }
}

// The hardware cursor: a blinking bar over its scan lines, in the cell's
// foreground colour.
void AppendCursor(std::string& out, const Frame& frame, const ScreenLooks& looks) {
    const CursorState& cursor = frame.cursor;
    if (!cursor.Visible()) return;
    // A cursor parked outside the screen is not drawn; without this check it would index past the
    // grid below.
    if (cursor.column < 1 || cursor.column > kScreenColumns || cursor.row < 1 || cursor.row > kScreenRows) return;
    // Only the low five bits count as a scan line. The end is cut to the last line, 7, but the
    // start is not: a start of 9 is then greater than the end and no cursor is drawn.
    const int start = cursor.startLine & 0x1F;
    const int end = std::min<int>(cursor.endLine & 0x1F, kScanLines - 1);
    if (start > end) return;
    const Look& look = looks[static_cast<std::size_t>(cursor.row - 1)][static_cast<std::size_t>(cursor.column - 1)];
    // For start 6 and end 7 in the first row, the top is 6 * 19 / 8 = 14 and the bottom 8 * 19 / 8
    // = 19, a bar five pixels high. The end line belongs to the bar, hence the + 1.
    const int top = (cursor.row - 1) * kPictureCellHeight + start * kPictureCellHeight / kScanLines;
    const int bottom = (cursor.row - 1) * kPictureCellHeight + (end + 1) * kPictureCellHeight / kScanLines;
    AppendRect(out, (cursor.column - 1) * kPictureCellWidth, top, kPictureCellWidth, bottom - top, look.foreground,
               true);
}

}  // namespace

std::string RenderSvg(const Frame& frame) {
    // Without an image the looks stay zero: character 0 draws nothing and background 0 is black,
    // so the result is still a complete document.
    ScreenLooks looks{};
    if (frame.image)
        for (int row = 1; row <= kScreenRows; ++row)
            for (int column = 1; column <= kScreenColumns; ++column)
                looks[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] =
                    LookOf(frame, column, row);

    std::string out;
    out.reserve(std::size_t{32} * 1024);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    AppendAttribute(out, "width", kWidth);
    AppendAttribute(out, "height", kHeight);
    out += " viewBox=\"0 0 ";
    AppendNumber(out, kWidth);
    out += ' ';
    AppendNumber(out, kHeight);
    out += "\" xml:space=\"preserve\">\n";
    // Blinking text shows for half of about a second and hides for the other half.
    out += "<style>text{font-family:'DejaVu Sans Mono','Liberation Mono',Consolas,Menlo,monospace;"
           "font-size:16.6px;white-space:pre}rect{shape-rendering:crispEdges}"
           ".k{animation:k 0.94s step-end infinite}@keyframes k{50%{visibility:hidden}}</style>\n";
    AppendBackgrounds(out, looks, MostCommonBackground(looks));
    AppendBlocks(out, looks);
    AppendTexts(out, looks);
    AppendCursor(out, frame, looks);
    out += "</svg>\n";
    return out;
}

}  // namespace orben
