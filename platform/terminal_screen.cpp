// The curses side of the terminal device's output: colour pairs, glyphs,
// the too-small message and the frame, cell by cell where it changed.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cwchar>
#include <iterator>
#include <string>
#include <string_view>

#include "base/cp437.hpp"
#include "platform/terminal_curses.hpp"
#include "platform/terminal_look.hpp"

namespace orben::terminal {
namespace {

// wcrtomb answers -1 when the locale's encoding has no bytes for the character, so the locale must
// be set beforehand. The fresh state keeps one test from affecting the next.
bool LocaleCanShow(char32_t c) {
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(bytes, static_cast<wchar_t>(c), &state) != static_cast<std::size_t>(-1);
}

// Chooses once, for each of the 256 codes, what PutCell will draw: the Unicode character itself
// where the terminal takes UTF-8 or the code is ASCII, else a line-drawing character, else the
// character if the locale can encode it, and its ASCII twin as the last resort.
void BuildGlyphs(Terminal& t) {
    for (int code = 0; code < 256; ++code) {
        const char32_t unicode = cp437::ToUnicode(static_cast<std::uint8_t>(code));
        Terminal::Glyph& glyph = t.glyphs[static_cast<std::size_t>(code)];
        glyph = {static_cast<wchar_t>(unicode), A_NORMAL};
        if (t.utf8 || unicode < 0x7F) continue;
        if (const char letter = AlternateCharacterFor(unicode)) {
            const cchar_t* alternate = NCURSES_WACS(letter);
            wchar_t text[CCHARW_MAX + 1] = {};
            attr_t attributes = A_NORMAL;
            short pair = 0;
            // Only the alternate-character-set bit is kept from the curses cell; bold, blink and
            // reverse come from each cell's look in PutCell. An empty text falls through to the
            // locale test.
            if (getcchar(alternate, text, &attributes, &pair, nullptr) == OK && text[0] != 0) {
                glyph = {text[0], attributes & A_ALTCHARSET};
                continue;
            }
        }
        if (!LocaleCanShow(unicode)) glyph.character = static_cast<wchar_t>(AsciiTwin(unicode));
    }
}

void SetUpColours(Terminal& t) {
    // -1 marks a combination that has no pair yet; 0 cannot serve, because pair 0 is a valid
    // answer. The fill comes before the early return so that the table is set without colours too.
    t.pairs.fill(-1);
    if (!has_colors() || start_color() == ERR) return;
    // 256 colours are used as 16, 8 to 15 as 8, and fewer as none, which makes PairFor answer 0
    // throughout.
    t.colours = COLORS >= 16 ? 16 : COLORS >= 8 ? 8 : 0;
    // Where pairs are scarce (64 on an 8-colour terminal), pair 0 holds light
    // grey on black, the console's own colours, so that all 64 fit. Elsewhere
    // pair 0 keeps the terminal's own colours: curses then closes every update
    // with a shorter reset, which a keystroke's echo pays for each time.
    const bool pairsScarce = COLOR_PAIRS <= t.colours * t.colours;
    // With 8 colours and 64 pairs, 64 <= 8 * 8 holds and pair 0 is redefined; with 256 pairs it
    // does not.
    if (t.colours > 0 && pairsScarce)
        t.greyOnBlackIsPairZero = assume_default_colors(COLOR_WHITE, COLOR_BLACK) == OK;
    else if (t.colours > 0)
        use_default_colors();
}

// Allocates colour pairs on first use and remembers them, so a combination costs one
// initialisation however many cells use it.
int PairFor(Terminal& t, const TerminalLook& look) {
    if (t.colours == 0 || look.foreground < 0) return 0;
    // A reference into the table, so each assignment below also stores the answer. Foreground 7 on
    // background 1 is entry 7 * 16 + 1 = 113.
    int& pair = t.pairs[static_cast<std::size_t>(look.foreground) * 16 + static_cast<std::size_t>(look.background)];
    if (pair >= 0) return pair;
    if (t.greyOnBlackIsPairZero && look.foreground == COLOR_WHITE && look.background == COLOR_BLACK) return pair = 0;
    // Once the pairs run out, the combination is bound to pair 0 for good and shows in its
    // colours.
    if (t.nextPair >= COLOR_PAIRS) return pair = 0;
#if defined(NCURSES_EXT_COLORS)
    init_extended_pair(t.nextPair, look.foreground, look.background);
#else
    init_pair(static_cast<short>(t.nextPair), static_cast<short>(look.foreground),
              static_cast<short>(look.background));
#endif
    return pair = t.nextPair++;
}

void PutCell(Terminal& t, int y, int x, std::uint8_t character, const TerminalLook& look) {
    const Terminal::Glyph& glyph = t.glyphs[character];
    attr_t attributes = glyph.extra;
    if (look.bold) attributes |= A_BOLD;
    if (look.blink) attributes |= A_BLINK;
    if (look.reverse) attributes |= A_REVERSE;
    const wchar_t text[2] = {glyph.character, L'\0'};
    cchar_t cell;
    setcchar(&cell, text, attributes, static_cast<short>(PairFor(t, look)), nullptr);
    mvwadd_wch(stdscr, y, x, &cell);  // the bottom-right cell answers ERR but is drawn
}

// DrawTooSmall passes these strings to PutCell byte by byte as glyph codes, so one byte must stand
// for one cell, the umlaut included.
constexpr std::string_view kTooSmall = "Terminal zu klein"_cp;
constexpr std::string_view kSizeNeeded = "nötig: "_cp;
constexpr std::string_view kSizeNow = "jetzt: "_cp;

void DrawTooSmall(Terminal& t) {
    werase(stdscr);
    const auto number = [](int value) {
        // Twelve characters hold the sign and ten digits of a 32-bit int. to_chars writes no
        // terminator, hence the end pointer.
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return std::string(digits, end);
    };
    const std::string lines[] = {
        std::string(kTooSmall),
        std::string(kSizeNeeded) + number(kScreenColumns) + " x " + number(kScreenRows),
        std::string(kSizeNow) + number(t.columns) + " x " + number(t.lines),
    };
    const int count = static_cast<int>(std::size(lines));
    // The first line sets the shared left edge: at 60 x 10, its 17 characters start at column (60
    // - 17) / 2 = 21, and the three lines at row 3. On smaller terminals the start stops at 0 and
    // the loops cut off what overhangs.
    const int width = static_cast<int>(lines[0].size());
    const int top = std::max(0, (t.lines - count) / 2);
    const int left = std::max(0, (t.columns - width) / 2);
    const TerminalLook look = LookOfAttribute(0x07, false, t.colours);
    for (int i = 0; i < count && top + i < t.lines; ++i) {
        const std::string& line = lines[i];
        for (int j = 0; j < static_cast<int>(line.size()) && left + j < t.columns; ++j)
            PutCell(t, top + i, left + j, static_cast<std::uint8_t>(line[static_cast<std::size_t>(j)]), look);
    }
}

void ShowCursor(Terminal& t, int visibility) {
    if (visibility == t.cursorVisibility) return;
    if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
    // Stores the visibility asked for, even if curs_set refused it, so a terminal without that
    // cursor is not asked again on every frame.
    t.cursorVisibility = visibility;
}

}  // namespace

void SetUpScreen(Terminal& t) {
    SetUpColours(t);
    BuildGlyphs(t);
}

// Answers true once per size change, as the new size is stored at once. It only prepares stdscr;
// RefreshTooSmall or ShowFrame sends it out.
bool FollowSize(Terminal& t) {
    if (LINES == t.lines && COLS == t.columns) return false;
    t.lines = LINES;
    t.columns = COLS;
    t.fits = t.columns >= kScreenColumns && t.lines >= kScreenRows;
    t.left = t.fits ? (t.columns - kScreenColumns) / 2 : 0;
    t.top = t.fits ? (t.lines - kScreenRows) / 2 : 0;
    // The remembered cells belong to the old position, so the next ShowFrame has to draw all of
    // them.
    t.shownValid = false;
    werase(stdscr);
    // Makes the next refresh clear and repaint the whole terminal, whose contents after a resize
    // need not match what curses remembers.
    clearok(curscr, TRUE);
    if (!t.fits) DrawTooSmall(t);
    return true;
}

void RefreshTooSmall(Terminal& t) {
    ShowCursor(t, 0);
    wrefresh(stdscr);
}

void ShowFrame(Terminal& t, const Frame& frame) {
    if (frame.image == nullptr) return;
    const auto samePointer = [](const PointerOverlay& a, const PointerOverlay& b) {
        return a.shown == b.shown && a.column == b.column && a.row == b.row && a.screenMask == b.screenMask &&
               a.pointerMask == b.pointerMask;
    };
    const auto sameCursor = [](const CursorState& a, const CursorState& b) {
        return a.column == b.column && a.row == b.row && a.startLine == b.startLine && a.endLine == b.endLine;
    };
    // The cheap way out for repeated calls: if image, cursor, pointer and brightness are all
    // unchanged, curses is not touched.
    if (t.shownValid && frame.brightBackgrounds == t.brightShown && *frame.image == t.lastImage &&
        sameCursor(frame.cursor, t.lastCursor) && samePointer(frame.pointer, t.lastPointer))
        return;
    t.lastImage = *frame.image;
    t.lastCursor = frame.cursor;
    t.lastPointer = frame.pointer;
    // Brightness changes how an attribute looks but not its value, so the comparison of cells
    // below would miss it.
    if (frame.brightBackgrounds != t.brightShown) t.shownValid = false;
    for (int row = 1; row <= kScreenRows; ++row) {
        for (int column = 1; column <= kScreenColumns; ++column) {
            const ShownCell cell = CellAsShown(frame, column, row);
            // Attribute 0x1F with character 0x41 gives 0x1F41, so one comparison covers both.
            const auto key = static_cast<std::uint16_t>(cell.attribute << 8 | cell.character);
            auto& shown = t.shown[static_cast<std::size_t>((row - 1) * kScreenColumns + column - 1)];
            if (t.shownValid && shown == key) continue;
            shown = key;
            PutCell(t, t.top + row - 1, t.left + column - 1, cell.character,
                    LookOfAttribute(cell.attribute, frame.brightBackgrounds, t.colours));
        }
    }
    t.shownValid = true;
    t.brightShown = frame.brightBackgrounds;
    ShowCursor(t, CursorVisibilityOf(frame.cursor));
    // Comes after the drawing because PutCell moves the curses cursor too. The clamp keeps it
    // inside the frame: row 0 becomes row 1.
    wmove(stdscr, t.top + std::clamp(frame.cursor.row, 1, kScreenRows) - 1,
          t.left + std::clamp(frame.cursor.column, 1, kScreenColumns) - 1);
    wrefresh(stdscr);
}

}  // namespace orben::terminal
