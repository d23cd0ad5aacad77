/*
 * Turns characters and curses key codes into PC keys through two independent entry points that
 * keep no state. Key codes are tried in order: the function key range, the fixed curses codes,
 * then the terminal's own name for the key, the one step that tells Alt and Ctrl apart on cursor
 * keys. A key code that matches nowhere still gives an extended key, while a character without a
 * CP437 code gives nothing.
 */
#include "platform/terminal_keys.hpp"

// Has to be defined before curses.h is included, which reads it to decide whether to declare the
// wide-character interface.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "base/cp437.hpp"

namespace orben {
namespace {

// Unknown special keys still arrive as extended keys, with this code.
constexpr std::uint8_t kUnknownScanCode = 0;

// Terminals number the modified function keys on from F12: Shift F13-F24,
// Ctrl F25-F36, Ctrl+Shift F37-F48, Alt F49-F60, Alt+Shift F61-F63.
PcKey FunctionKey(int n) {
    if (n >= 1 && n <= 12) return PcFunctionKey(n, PcShift::None);
    if (n >= 13 && n <= 24) return PcFunctionKey(n - 12, PcShift::Shift);
    // Ctrl+Shift falls together with Ctrl: n = 38 gives (38 - 25) % 12 + 1 = 2, so Ctrl+F2.
    if (n >= 25 && n <= 48) return PcFunctionKey((n - 25) % 12 + 1, PcShift::Ctrl);
    if (n >= 49 && n <= 63) return PcFunctionKey((n - 49) % 12 + 1, PcShift::Alt);
    return PcKey::Extended(kUnknownScanCode);
}

// Names terminals give modified cursor keys: "kLFT5" is Ctrl+Left. The
// digit is 1 + Shift(1) + Alt(2) + Ctrl(4).
std::optional<PcKey> NamedKey(std::string_view name) {
    struct Named {
        std::string_view stem;
        PcScanCodes codes;
    };
    static constexpr Named kNamed[] = {
        {"kHOM", kPcHome}, {"kUP", kPcUp},   {"kPRV", kPcPageUp}, {"kLFT", kPcLeft}, {"kRIT", kPcRight},
        {"kEND", kPcEnd},  {"kDN", kPcDown}, {"kNXT", kPcPageDown}, {"kIC", kPcInsert}, {"kDC", kPcDelete},
    };
    if (name.size() < 2) return std::nullopt;
    const char digit = name.back();
    if (digit < '2' || digit > '8') return std::nullopt;
    const std::string_view stem = name.substr(0, name.size() - 1);
    // '5' gives 4, Ctrl alone; '7' gives 6, Alt and Ctrl together.
    const int modifiers = digit - '1';
    const bool alt = (modifiers & 2) != 0;
    const bool ctrl = (modifiers & 4) != 0;
    for (const auto& named : kNamed) {
        if (named.stem != stem) continue;
        // Alt is tested first and wins over Ctrl; Shift alone reaches the plain code below.
        if (alt) return PcKey::Extended(named.codes.alt);
        if (ctrl) return PcKey::Extended(named.codes.ctrl);
        return PcKey::Extended(named.codes.plain);
    }
    return std::nullopt;
}

}  // namespace

PcKey PcKeyForCharacter(char32_t character) {
    // A plain 0 byte would read as the start of an extended key, so NUL goes out as the extended
    // Ctrl+@ key.
    if (character == 0) return PcKey::Extended(kPcCtrlAt);
    if (character == 0x7F) return PcKey::Plain(keys::kBackspace);  // the Backspace key of most terminals
    if (character < 0x7F) return PcKey::Plain(static_cast<std::uint8_t>(character));
    if (const auto code = cp437::FromUnicode(character)) return PcKey::Plain(*code);
    return PcKey::None();
}

PcKey PcKeyForKeyCode(int keyCode, std::string_view name) {
    if (keyCode >= KEY_F(1) && keyCode <= KEY_F(63)) return FunctionKey(keyCode - KEY_F0);
    switch (keyCode) {
        case KEY_UP: case KEY_SR: return PcKey::Extended(kPcUp.plain);
        case KEY_DOWN: case KEY_SF: return PcKey::Extended(kPcDown.plain);
        case KEY_LEFT: case KEY_SLEFT: return PcKey::Extended(kPcLeft.plain);
        case KEY_RIGHT: case KEY_SRIGHT: return PcKey::Extended(kPcRight.plain);
        case KEY_HOME: case KEY_SHOME: case KEY_A1: return PcKey::Extended(kPcHome.plain);
        case KEY_END: case KEY_SEND: case KEY_C1: return PcKey::Extended(kPcEnd.plain);
        case KEY_PPAGE: case KEY_SPREVIOUS: case KEY_A3: return PcKey::Extended(kPcPageUp.plain);
        case KEY_NPAGE: case KEY_SNEXT: case KEY_C3: return PcKey::Extended(kPcPageDown.plain);
        case KEY_IC: case KEY_SIC: return PcKey::Extended(kPcInsert.plain);
        case KEY_DC: case KEY_SDC: return PcKey::Extended(kPcDelete.plain);
        case KEY_B2: return PcKey::Extended(kPcKeypadCentre);
        case KEY_BTAB: return PcKey::Extended(kPcShiftTab);
        case KEY_BACKSPACE: return PcKey::Plain(keys::kBackspace);
        case KEY_ENTER: return PcKey::Plain(keys::kEnter);
        case KEY_MOUSE: case KEY_RESIZE:
#ifdef KEY_EVENT
        case KEY_EVENT:
#endif
            return PcKey::None();
        default:
            break;
    }
    // The name is consulted only after the fixed codes, so a shifted arrow with its own curses
    // code never gets here.
    if (const auto named = NamedKey(name)) return *named;
    return PcKey::Extended(kUnknownScanCode);
}

}  // namespace orben
