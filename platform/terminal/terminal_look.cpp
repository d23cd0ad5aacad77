#include "platform/terminal/terminal_look.hpp"

#include <string_view>
#include <utility>

namespace orben {
namespace {

// Console colour order (blue is 1) to terminal colour order (red is 1).
constexpr int kConsoleToTerminal[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

VtLook LookOfAttribute(std::uint8_t attribute, bool brightBackgrounds, int terminalColours) {
    const int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x07;
    VtLook look;
    if ((attribute & 0x80) != 0) {
        if (brightBackgrounds)
            background |= 0x08;
        else
            look.blink = true;
    }
    if (terminalColours >= 16) {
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
        constexpr int kBlue = 1, kYellow = 14;
        const bool band = (background != 0 && background != kBlue) || kLuminance[background] > kLuminance[foreground];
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

}  // namespace orben
