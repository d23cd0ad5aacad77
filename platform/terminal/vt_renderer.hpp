// The terminal renderer: turns the difference between what a terminal shows
// and the wanted picture into the fewest bytes of ECMA-48 escapes it can
// find. Pure: it only appends to a string. What the terminal can do comes
// in a capabilities record (filled from terminfo by terminal_caps, or by
// hand for a console that speaks VT sequences).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orben {

// How a cell shows. Colours are terminal colour numbers (0 black, 1 red,
// 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, 8-15 their bright
// twins); -1 without colours (the terminal's own).
struct VtLook {
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool underline = false;
    bool operator==(const VtLook&) const = default;
};

// What the terminal is sent for one code page 437 character.
struct VtGlyph {
    std::string bytes = " ";
    bool alternate = false;  // a letter of the alternate (line-drawing) character set
};

struct VtCapabilities {
    int colours = 0;  // 16, 8 or 0
    // SGR parameters of each colour ("31", "91", "38;5;9").
    std::array<std::string, 16> foreground{};
    std::array<std::string, 16> background{};
    // SGR parameters of the attributes ("1"); empty where the terminal lacks one.
    std::string bold = "1", blink = "5", reverse = "7", underline = "4";
    // The terminal knows the codes that end one attribute (22, 24, 25, 27),
    // so a change need not start from a reset.
    bool attributesOff = false;
    bool backColourErase = false;  // erased cells take the current background
    bool eraseCharacters = false;  // ECH
    bool eraseLine = false;        // EL
    bool repeat = false;           // REP
    bool repeatMultibyte = false;  // REP also repeats a character of several bytes
    bool columnAddress = false;    // HPA
    bool rowAddress = false;       // VPA
    bool relativeMoves = false;    // CUU, CUD, CUF, CUB with a count
    bool backspaceMoves = true;    // BS moves one cell left
    bool lastCellScrolls = false;  // writing the bottom-right cell scrolls the screen
    bool insertCharacter = false;  // ICH ("ESC [ @"): the bottom-right cell is drawn one to its left, then pushed
    bool spellOutOhm = false;      // the terminal cannot show Ω: it is written "Ohm" (SpellOutOhm)
    std::string clearScreen;       // home and erase all; empty: none
    std::string enterAlternate, exitAlternate;
    std::string hideCursor, showCursor, blockCursor;
    // Absolute cursor placement (0-based row, column); the ECMA-48 CUP when unset.
    std::function<std::string(int row, int column)> placeCursor;
    std::array<VtGlyph, 256> glyphs{};
};

// The capabilities of an xterm-like terminal with 16 colours and UTF-8, for
// consoles that need no terminfo (and as a base for tests).
VtCapabilities XtermCapabilities();

// Code page 437 characters 0 and 32 draw nothing but their background.
constexpr bool IsBlankCharacter(std::uint8_t character) { return character == 0 || character == ' '; }

struct VtCell {
    std::uint8_t character = ' ';
    VtLook look{};
    bool operator==(const VtCell&) const = default;
};

struct VtImage {
    int columns = 0;
    int rows = 0;
    std::vector<VtCell> cells;  // row by row
    VtImage() = default;
    VtImage(int columnCount, int rowCount, const VtCell& fill = {})
        : columns(columnCount), rows(rowCount),
          cells(static_cast<std::size_t>(columnCount) * static_cast<std::size_t>(rowCount), fill) {}
    VtCell& At(int column, int row) { return cells[Index(column, row)]; }
    const VtCell& At(int column, int row) const { return cells[Index(column, row)]; }

private:
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }
};

// Where the image sits on the terminal (0-based cell of its top left) and
// the terminal's size.
struct VtPlacement {
    int left = 0;
    int top = 0;
    int terminalColumns = 80;
    int terminalRows = 25;
};

// The cursor in image cells (0-based); visibility 0 hidden, 1 normal, 2 a block.
struct VtCursor {
    int column = 0;
    int row = 0;
    int visibility = 1;
};

// What the renderer knows of the terminal between updates. A fresh state
// knows nothing: the next update clears the screen and draws it all.
struct VtState {
    struct Shown {
        VtCell cell{};
        bool known = false;
    };
    std::vector<Shown> shown;  // the image area, row by row
    int columns = 0, rows = 0;
    VtLook sgr{};
    bool sgrKnown = false;
    bool alternate = false;
    bool charsetKnown = false;
    int cursorColumn = -1;  // terminal cell; -1 unknown (or waiting at the right margin)
    int cursorRow = -1;
    int cursorVisibility = -1;  // -1 unknown
    // Forgets everything: after a resize, a stop and continue, or foreign output.
    void Invalidate() { *this = VtState{}; }
};

// Appends to `out` what brings the terminal from `state` to `wanted` with
// the cursor as given, and updates `state` to match.
void RenderUpdate(const VtCapabilities& caps, const VtImage& wanted, const VtPlacement& placement,
                  const VtCursor& cursor, VtState& state, std::string& out);

// The shortest SGR sequence from `from` (nullptr: unknown) to `to`; empty
// when nothing changes.
std::string SgrChange(const VtCapabilities& caps, const VtLook* from, const VtLook& to);

}  // namespace orben
