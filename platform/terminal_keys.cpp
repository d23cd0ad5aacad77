#include "platform/terminal_keys.hpp"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "base/cp437.hpp"

namespace orben {
namespace {

// Scan codes of the keys the PC reports as extended keys, by modifier.
struct ScanCodes {
    std::uint8_t plain, ctrl, alt;
};
constexpr ScanCodes kHome{keys::kHome, 119, 151};
constexpr ScanCodes kUp{keys::kUp, 141, 152};
constexpr ScanCodes kPageUp{keys::kPageUp, 132, 153};
constexpr ScanCodes kLeft{keys::kLeft, 115, 155};
constexpr ScanCodes kRight{keys::kRight, 116, 157};
constexpr ScanCodes kEnd{keys::kEnd, 117, 159};
constexpr ScanCodes kDown{keys::kDown, 145, 160};
constexpr ScanCodes kPageDown{keys::kPageDown, 118, 161};
constexpr ScanCodes kInsert{keys::kInsert, 146, 162};
constexpr ScanCodes kDelete{keys::kDelete, 147, 163};

constexpr std::uint8_t kShiftTab = 15;
constexpr std::uint8_t kKeypadCentre = 76;
constexpr std::uint8_t kCtrlAt = 3;  // Ctrl+2, the PC's NUL key
// Unknown special keys still arrive as extended keys, with this code.
constexpr std::uint8_t kUnknownScanCode = 0;

// Function keys 1 to 12: F1-F10 lie in one run, F11 and F12 elsewhere.
std::uint8_t FunctionKeyScanCode(int number, std::uint8_t firstOfTen, std::uint8_t eleven) {
    return number <= 10 ? static_cast<std::uint8_t>(firstOfTen + number - 1)
                        : static_cast<std::uint8_t>(eleven + number - 11);
}

// Terminals number the modified function keys on from F12: Shift F13-F24,
// Ctrl F25-F36, Ctrl+Shift F37-F48, Alt F49-F60, Alt+Shift F61-F63.
PcKey FunctionKey(int n) {
    if (n >= 1 && n <= 12) return PcKey::Extended(FunctionKeyScanCode(n, 59, 133));
    if (n >= 13 && n <= 24) return PcKey::Extended(FunctionKeyScanCode(n - 12, 84, 135));
    if (n >= 25 && n <= 48) return PcKey::Extended(FunctionKeyScanCode((n - 25) % 12 + 1, 94, 137));
    if (n >= 49 && n <= 63) return PcKey::Extended(FunctionKeyScanCode((n - 49) % 12 + 1, 104, 139));
    return PcKey::Extended(kUnknownScanCode);
}

// Names terminals give modified cursor keys: "kLFT5" is Ctrl+Left. The
// digit is 1 + Shift(1) + Alt(2) + Ctrl(4).
std::optional<PcKey> NamedKey(std::string_view name) {
    struct Named {
        std::string_view stem;
        ScanCodes codes;
    };
    static constexpr Named kNamed[] = {
        {"kHOM", kHome}, {"kUP", kUp},   {"kPRV", kPageUp}, {"kLFT", kLeft}, {"kRIT", kRight},
        {"kEND", kEnd},  {"kDN", kDown}, {"kNXT", kPageDown}, {"kIC", kInsert}, {"kDC", kDelete},
    };
    if (name.size() < 2) return std::nullopt;
    const char digit = name.back();
    if (digit < '2' || digit > '8') return std::nullopt;
    const std::string_view stem = name.substr(0, name.size() - 1);
    const int modifiers = digit - '1';
    const bool alt = (modifiers & 2) != 0;
    const bool ctrl = (modifiers & 4) != 0;
    for (const auto& named : kNamed) {
        if (named.stem != stem) continue;
        if (alt) return PcKey::Extended(named.codes.alt);
        if (ctrl) return PcKey::Extended(named.codes.ctrl);
        return PcKey::Extended(named.codes.plain);
    }
    return std::nullopt;
}

}  // namespace

PcKey PcKeyForCharacter(char32_t character) {
    if (character == 0) return PcKey::Extended(kCtrlAt);
    if (character == 0x7F) return PcKey::Plain(keys::kBackspace);  // the Backspace key of most terminals
    if (character < 0x7F) return PcKey::Plain(static_cast<std::uint8_t>(character));
    if (const auto code = cp437::FromUnicode(character)) return PcKey::Plain(*code);
    return PcKey::None();
}

PcKey PcKeyForKeyCode(int keyCode, std::string_view name) {
    if (keyCode >= KEY_F(1) && keyCode <= KEY_F(63)) return FunctionKey(keyCode - KEY_F0);
    switch (keyCode) {
        case KEY_UP: case KEY_SR: return PcKey::Extended(kUp.plain);
        case KEY_DOWN: case KEY_SF: return PcKey::Extended(kDown.plain);
        case KEY_LEFT: case KEY_SLEFT: return PcKey::Extended(kLeft.plain);
        case KEY_RIGHT: case KEY_SRIGHT: return PcKey::Extended(kRight.plain);
        case KEY_HOME: case KEY_SHOME: case KEY_A1: return PcKey::Extended(kHome.plain);
        case KEY_END: case KEY_SEND: case KEY_C1: return PcKey::Extended(kEnd.plain);
        case KEY_PPAGE: case KEY_SPREVIOUS: case KEY_A3: return PcKey::Extended(kPageUp.plain);
        case KEY_NPAGE: case KEY_SNEXT: case KEY_C3: return PcKey::Extended(kPageDown.plain);
        case KEY_IC: case KEY_SIC: return PcKey::Extended(kInsert.plain);
        case KEY_DC: case KEY_SDC: return PcKey::Extended(kDelete.plain);
        case KEY_B2: return PcKey::Extended(kKeypadCentre);
        case KEY_BTAB: return PcKey::Extended(kShiftTab);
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
    if (const auto named = NamedKey(name)) return *named;
    return PcKey::Extended(kUnknownScanCode);
}

std::optional<PcKey> PcAltKey(char32_t character) {
    // Scan codes of the letter keys A to Z and of the digit row 1 to 0.
    static constexpr std::uint8_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                  49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    if (character >= 'a' && character <= 'z') return PcKey::Extended(kLetters[character - 'a']);
    if (character >= 'A' && character <= 'Z') return PcKey::Extended(kLetters[character - 'A']);
    if (character >= '1' && character <= '9') return PcKey::Extended(static_cast<std::uint8_t>(120 + character - '1'));
    if (character == '0') return PcKey::Extended(129);
    if (character == '-') return PcKey::Extended(130);
    if (character == '=') return PcKey::Extended(131);
    return std::nullopt;
}

}  // namespace orben
