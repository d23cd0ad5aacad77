/*
 * Turns the loaded terminfo entry into the renderer's capability record. String capabilities are
 * fetched, stripped of padding and, where they take parameters, formatted with sample values; many
 * features count as present when the result is exactly the expected ECMA-48 sequence. Colours and
 * attributes are kept as bare SGR parameters. The glyph table for the 256 CP437 codes is built
 * last, because it depends on the switch to the alternate character set read before it.
 */
#include "platform/terminal/terminal_caps.hpp"

#include <climits>
#include <cstdlib>
#include <cwchar>

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "base/cp437.hpp"
#include "platform/terminal/terminal_look.hpp"
#include "platform/terminal/terminal_restore.hpp"

namespace orben {
namespace {

// The parameters of an "ESC [ ... m" string; false for anything else.
bool SgrParameters(const std::string& text, std::string& parameters) {
    if (text.size() < 4 || text.compare(0, 2, "\033[") != 0 || text.back() != 'm') return false;
    // Drops the two leading bytes and the final m: "\033[31m" has five bytes, so two are taken
    // from offset 2, giving "31". An SGR without parameters, "\033[m", is too short to get here.
    parameters = text.substr(2, text.size() - 3);
    return parameters.find_first_not_of("0123456789;") == std::string::npos && !parameters.empty();
}

std::string SgrCode(const char* name) {
    std::string parameters;
    return SgrParameters(TerminfoString(name), parameters) ? parameters : std::string();
}

const char* RawString(const char* name) {
    const char* value = tigetstr(name);
    // tigetstr returns -1 for a name that is no string capability and null for one the terminal
    // lacks; both become null, so callers need a single test.
    return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

// A parameterised capability with the given parameters, unpadded.
std::string Formatted(const char* name, long first, long second = 0) {
    const char* format = RawString(name);
    if (format == nullptr) return "";
    const char* text = tiparm(format, first, second);
    return Unpadded(text);
}

bool Flag(const char* name) { return tigetflag(name) > 0; }

bool LocaleCanShow(char32_t c) {
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(bytes, static_cast<wchar_t>(c), &state) != static_cast<std::size_t>(-1);
}

std::string LocaleBytes(char32_t c) {
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(c), &state);
    return length == static_cast<std::size_t>(-1) ? std::string() : std::string(bytes, length);
}

// What stands in for a line-drawing letter the terminal lacks.
char LineDrawingAscii(char letter) {
    switch (letter) {
        case 'q': return '-';
        case 'x': return '|';
        case 'a': case 'h': return ':';
        case '0': return '#';
        case 'f': return '\'';
        case 'g': return '#';
        case 'y': return '<';
        case 'z': return '>';
        case '{': return '*';
        case '}': return 'f';
        case '~': return 'o';
        case '`': return '+';
        case '-': return '^';
        case '.': return 'v';
        case ',': return '<';
        default: return '+';  // corners, tees and crossings
    }
}

// Where acsc (pairs of a VT100 line-drawing letter and what this terminal
// sends for it) has the letter; npos when the terminal lacks it.
std::size_t FindLineDrawing(const std::string& acsc, char letter) {
    // The bound keeps the byte after a found letter readable, and an odd last byte is ignored. In
    // "qDxE", x is found at 2 and its byte E sits at 3.
    for (std::size_t i = 0; i + 1 < acsc.size(); i += 2)
        if (acsc[i] == letter) return i;
    return std::string::npos;
}

void BuildGlyphs(VtCapabilities& caps, bool utf8) {
    caps.spellOutOhm = !utf8 && !LocaleCanShow(U'Ω');
    // Without a switch into the alternate set its letters could not be drawn, so the map stays
    // empty and every lookup in it fails.
    const std::string acsc = caps.enterAlternate.empty() ? std::string() : TerminfoString("acsc");
    for (int code = 0; code < 256; ++code) {
        const char32_t unicode = cp437::ToUnicode(static_cast<std::uint8_t>(code));
        VtGlyph& glyph = caps.glyphs[static_cast<std::size_t>(code)];
        glyph = {};
        if (utf8 || unicode < 0x7F) {
            glyph.bytes.clear();
            cp437::AppendUtf8(glyph.bytes, unicode);
            continue;
        }
        if (const char letter = AlternateCharacterFor(unicode)) {
            const std::size_t at = FindLineDrawing(acsc, letter);
            if (at != std::string::npos) {
                glyph = {std::string(1, acsc[at + 1]), true};
                continue;
            }
            // With nothing from the terminal's drawing set, the locale's own character comes next,
            // at the end of the loop. When the locale has none either, letter q becomes '-'.
            if (!LocaleCanShow(unicode)) {
                glyph.bytes = std::string(1, LineDrawingAscii(letter));
                continue;
            }
        }
        glyph.bytes = LocaleCanShow(unicode) ? LocaleBytes(unicode) : std::string(1, AsciiTwin(unicode));
    }
}

}  // namespace

std::string TerminfoString(const char* name) { return Unpadded(RawString(name)); }

VtCapabilities CapabilitiesFromTerminfo(bool utf8) {
    VtCapabilities caps;
    const int colours = tigetnum("colors");
    // 256 colours count as 16, 8 to 15 as 8, and fewer, or the negative answer for a missing
    // capability, as none.
    caps.colours = colours >= 16 ? 16 : colours >= 8 ? 8 : 0;
    for (int colour = 0; colour < caps.colours && colour < 16; ++colour) {
        std::string foreground, background;
        if (!SgrParameters(Formatted("setaf", colour), foreground) ||
            !SgrParameters(Formatted("setab", colour), background)) {
            caps.colours = 0;  // colours this renderer cannot combine into one SGR
            break;
        }
        caps.foreground[static_cast<std::size_t>(colour)] = foreground;
        caps.background[static_cast<std::size_t>(colour)] = background;
    }
    if (caps.colours == 8) {
        // The upper eight repeat the lower eight, so colour 12 is shown as colour 4 and all
        // sixteen entries are filled.
        for (std::size_t colour = 8; colour < 16; ++colour) {
            caps.foreground[colour] = caps.foreground[colour - 8];
            caps.background[colour] = caps.background[colour - 8];
        }
    }
    caps.bold = SgrCode("bold");
    caps.blink = SgrCode("blink");
    caps.reverse = SgrCode("rev");
    caps.underline = SgrCode("smul");
    // Terminals with ECMA-48 colours also know the codes that end one attribute.
    caps.attributesOff = caps.colours > 0;
    caps.backColourErase = Flag("bce");
    caps.eraseCharacters = Formatted("ech", 5) == "\033[5X";
    caps.eraseLine = TerminfoString("el") == "\033[K";
    // REP repeats the character already printed, so five x in all are one x and a count of 4.
    caps.repeat = Formatted("rep", 'x', 5) == "x\033[4b";
    // tmux and screen repeat only single-byte characters, whatever TERM
    // says about the terminal outside.
    caps.repeatMultibyte = caps.repeat && std::getenv("TMUX") == nullptr && std::getenv("STY") == nullptr;
    // Terminfo counts columns and rows from 0 and these sequences count from 1, hence 4 in and 5
    // out.
    caps.columnAddress = Formatted("hpa", 4) == "\033[5G";
    caps.rowAddress = Formatted("vpa", 4) == "\033[5d";
    caps.relativeMoves = Formatted("cuf", 5) == "\033[5C" && Formatted("cub", 5) == "\033[5D" &&
                         Formatted("cuu", 5) == "\033[5A" && Formatted("cud", 5) == "\033[5B";
    caps.backspaceMoves = TerminfoString("cub1") == "\b";
    // With am and no xenl the cursor wraps as soon as the last column is written, so filling the
    // bottom right cell scrolls the screen.
    caps.lastCellScrolls = Flag("am") && !Flag("xenl");
    caps.insertCharacter = Formatted("ich", 1) == "\033[1@" || TerminfoString("ich1") == "\033[@";
    caps.clearScreen = TerminfoString("clear");
    caps.enterAlternate = TerminfoString("smacs");
    caps.exitAlternate = TerminfoString("rmacs");
    caps.hideCursor = TerminfoString("civis");
    caps.showCursor = TerminfoString("cnorm");
    caps.blockCursor = TerminfoString("cvvis");
    if (Formatted("cup", 4, 9) != "\033[5;10H") {
        const std::string cup = RawString("cup") != nullptr ? RawString("cup") : "";
        // The lambda holds its own copy of the format, so it does not rely on the pointer tigetstr
        // returned.
        caps.placeCursor = [cup](int row, int column) { return Unpadded(tiparm(cup.c_str(), row, column)); };
    }
    BuildGlyphs(caps, utf8);
    return caps;
}

}  // namespace orben
