/*
 * Works out the nearest thing a terminal can show for an attribute byte, a cursor shape or a
 * Unicode character, and rewrites the omegas of a filled image. The lookups keep no state between
 * calls and do not depend on each other. ShowFrame uses LookOfAttribute for the cells that changed
 * and CursorVisibilityOf for the cursor. SpellOutOhm has to come after the cells are filled in,
 * and works there on a copy: it moves cells, while the kept image is updated only where the
 * console changed and must go on matching it.
 */
#include "platform/terminal/terminal_look.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "base/cp437.hpp"

namespace orben {
namespace {

// Console colour order (blue is 1) to terminal colour order (red is 1).
constexpr int kConsoleToTerminal[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Worked out at compile time, so a code page table without this character would stop the build.
constexpr std::uint8_t kOmega = *cp437::FromUnicode(U'Ω');

}  // namespace

VtLook LookOfAttribute(std::uint8_t attribute, bool brightBackgrounds, int terminalColours) {
    const int foreground = attribute & 0x0F;
    // Only three bits are background colour here; the top bit is either its brightness or
    // blinking, decided below.
    int background = (attribute >> 4) & 0x07;
    VtLook look;
    if ((attribute & 0x80) != 0) {
        if (brightBackgrounds)
            background |= 0x08;
        else
            look.blink = true;
    }
    if (terminalColours >= 16) {
        // The table reorders only the low three bits, and the brightness bit is added back: 0x1E
        // (14 on 1) becomes foreground 3 + 8 = 11 on background 4.
        look.foreground = kConsoleToTerminal[foreground & 7] + (foreground & 8);
        look.background = kConsoleToTerminal[background & 7] + (background & 8);
    } else if (terminalColours >= 8) {
        look.foreground = kConsoleToTerminal[foreground & 7];
        look.bold = (foreground & 8) != 0;
        look.background = kConsoleToTerminal[background & 7];  // bright backgrounds show as their dark twins
    } else {
        // Without colours: black and blue are the grounds; any other
        // background, or dark text on a lighter ground, makes a band.
        static constexpr int kLuminance[16] = {0,   19,  100, 119, 51,  70,  101, 170,
                                               85,  104, 185, 204, 136, 155, 236, 255};
        constexpr int kBlue = 1, kLightBlue = 9, kYellow = 14, kBrightWhite = 15;
        // The typing colour, bright white on light blue, stands inside the
        // reversed prompt box: shown plain, the reverse of the box, the
        // typed text stands apart from the label.
        const bool typing = background == kLightBlue && foreground == kBrightWhite;
        // Black on blue (0x10) is a band because 19 > 0, while bright white on blue (0x1F) stays
        // plain. Equal colours make no band by luminance.
        const bool band =
            !typing && ((background != 0 && background != kBlue) || kLuminance[background] > kLuminance[foreground]);
        look.reverse = band;
        look.bold = (foreground & 8) != 0;
        look.underline = band && foreground == kYellow;
    }
    return look;
}

int CursorVisibilityOf(const CursorState& cursor) {
    if (!cursor.Visible()) return 0;
    const int start = cursor.startLine & 0x1F;
    const int end = cursor.endLine & 0x1F;
    // A start below the end line still counts as a visible cursor, shown as the thin one.
    if (start > end) return 1;
    // Scan lines count in a cell of 8 lines (colour), 14 (monochrome) or 32.
    const int cellLines = end < 8 ? 8 : end < 14 ? 14 : 32;
    return (end - start + 1) * 2 > cellLines ? 2 : 1;
}

char AlternateCharacterFor(char32_t c) {
    switch (c) {
        case U'─': case U'═': return 'q';
        case U'│': case U'║': return 'x';
        case U'┌': case U'╔': case U'╒': case U'╓': return 'l';
        case U'┐': case U'╗': case U'╕': case U'╖': return 'k';
        case U'└': case U'╚': case U'╘': case U'╙': return 'm';
        case U'┘': case U'╝': case U'╛': case U'╜': return 'j';
        case U'├': case U'╠': case U'╞': case U'╟': return 't';
        case U'┤': case U'╣': case U'╡': case U'╢': return 'u';
        case U'┬': case U'╦': case U'╤': case U'╥': return 'w';
        case U'┴': case U'╩': case U'╧': case U'╨': return 'v';
        case U'┼': case U'╬': case U'╪': case U'╫': return 'n';
        case U'░': case U'▒': return 'a';
        case U'▓': return 'h';
        // Half blocks and the full block share one letter, so the halves can no longer be told
        // apart.
        case U'█': case U'▄': case U'▀': case U'▌': case U'▐': case U'■': return '0';
        case U'°': return 'f';
        case U'±': return 'g';
        case U'≤': return 'y';
        case U'≥': return 'z';
        case U'π': return '{';
        case U'£': return '}';
        case U'•': case U'∙': case U'·': return '~';
        case U'♦': return '`';
        case U'↑': case U'▲': return '-';
        case U'↓': case U'▼': return '.';
        case U'←': case U'◄': return ',';
        case U'→': case U'►': return '+';
        default: return 0;
    }
}

// Plain ASCII is not in the table and gets '?' as well, so a caller has to deal with it
// beforehand. Each twin is a single character, which keeps the cell count.
char AsciiTwin(char32_t c) {
    static constexpr std::pair<std::u32string_view, char> kTwins[] = {
        {U"âäàåáª", 'a'}, {U"ÄÅ", 'A'}, {U"Çç¢", 'c'}, {U"éêëè", 'e'}, {U"É", 'E'},
        {U"ïîìí", 'i'},   {U"ôöòóº", 'o'}, {U"Ö", 'O'}, {U"üûùúµ", 'u'}, {U"Ü", 'U'},
        {U"ÿ", 'y'},      {U"¥", 'Y'},   {U"ñⁿ", 'n'}, {U"Ñ", 'N'},     {U"ß", 's'},
        {U"æ", 'a'},      {U"Æ", 'A'},   {U"ƒ", 'f'}, {U"¡‼", '!'},     {U"«", '<'},
        {U"»", '>'},      {U"÷", '/'},   {U"≈", '~'}, {U"¬", '-'},      {U"²", '2'},
        {U"\u00A0", ' '},
    };
    for (const auto& [letters, twin] : kTwins)
        if (letters.find(c) != std::u32string_view::npos) return twin;
    return '?';
}

void SpellOutOhm(VtImage& image) {
    for (int row = 0; row < image.rows; ++row) {
        std::vector<VtCell> cells;
        cells.reserve(static_cast<std::size_t>(image.columns));
        for (int column = 0; column < image.columns; ++column) cells.push_back(image.At(column, row));
        const int last = image.columns - 1;
        const auto at = [&](int column) -> VtCell& { return cells[static_cast<std::size_t>(column)]; };
        // Columns outside the row count as not blank, so the searches below may probe past either
        // edge. Reversed or underlined blanks are visible on screen and must not be used up.
        const auto blank = [&](int column, const VtLook& look) {
            if (column < 0 || column > last) return false;
            const VtCell& cell = at(column);
            return IsBlankCharacter(cell.character) && !cell.look.reverse && !cell.look.underline &&
                   cell.look.background == look.background;
        };
        const auto runOfThree = [&](int first, const VtLook& look) {
            return blank(first, look) && blank(first + 1, look) && blank(first + 2, look);
        };
        for (int omega = 0; omega <= last; ++omega) {
            if (at(omega).character != kOmega) continue;
            // A copy, since the cells are shifted before the look is used again.
            const VtLook look = at(omega).look;
            // The nearest three blanks on either side: the first of them on
            // the right, the last of them on the left.
            int right = omega + 1;
            while (right <= last && !runOfThree(right, look)) ++right;
            int left = omega - 1;
            while (left >= 0 && !runOfThree(left - 2, look)) --left;
            const bool hasRight = right <= last, hasLeft = left >= 0;
            if (!hasRight && !hasLeft) continue;
            const auto begin = cells.begin();
            int ohm = omega;  // where "Ohm" starts
            // Equal distances go to the right. With the omega at 5 and the run starting at 8,
            // cells 8 and 9 go, 6 and 7 move to 8 and 9, and the word fills 5 to 7; cell 10 stays
            // put.
            if (hasRight && (!hasLeft || right - omega <= omega - left)) {
                // Two blanks of the run go; the cells between move right by two.
                cells.erase(begin + right, begin + right + 2);
                cells.insert(cells.begin() + omega + 1, 2, VtCell{});
            } else {
                // With the omega at 10 and the run ending at 7, cells 6 and 7 go, 8 and 9 move to
                // 6 and 7, and the word fills 8 to 10.
                cells.erase(begin + left - 1, begin + left + 1);
                cells.insert(cells.begin() + omega - 1, 2, VtCell{});
                ohm = omega - 2;
            }
            at(ohm) = {'O', look};
            at(ohm + 1) = {'h', look};
            at(ohm + 2) = {'m', look};
            // Goes on after the 'm', where the next unexamined cell now is. Later omegas search
            // the row as already changed, so blanks used up here are not counted twice.
            omega = ohm + 2;
        }
        // Each replacement removes two cells and inserts two, so the row still has exactly as many
        // cells as the image has columns.
        for (int column = 0; column < image.columns; ++column) image.At(column, row) = at(column);
    }
}

}  // namespace orben
