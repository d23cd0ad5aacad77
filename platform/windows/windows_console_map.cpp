#include "platform/windows/windows_console_map.hpp"

#include <algorithm>

#include "base/cp437.hpp"
#include "platform/key_codes.hpp"

namespace orben::windows_console {
namespace {

// Virtual key codes.
constexpr std::uint16_t kVkBack = 0x08;
constexpr std::uint16_t kVkTab = 0x09;
constexpr std::uint16_t kVkClear = 0x0C;
constexpr std::uint16_t kVkShift = 0x10;
constexpr std::uint16_t kVkControl = 0x11;
constexpr std::uint16_t kVkMenu = 0x12;  // Alt
constexpr std::uint16_t kVkPause = 0x13;
constexpr std::uint16_t kVkCapital = 0x14;
constexpr std::uint16_t kVkPrior = 0x21;
constexpr std::uint16_t kVkNext = 0x22;
constexpr std::uint16_t kVkEnd = 0x23;
constexpr std::uint16_t kVkHome = 0x24;
constexpr std::uint16_t kVkLeft = 0x25;
constexpr std::uint16_t kVkUp = 0x26;
constexpr std::uint16_t kVkRight = 0x27;
constexpr std::uint16_t kVkDown = 0x28;
constexpr std::uint16_t kVkInsert = 0x2D;
constexpr std::uint16_t kVkDelete = 0x2E;
constexpr std::uint16_t kVk0 = 0x30;
constexpr std::uint16_t kVk2 = 0x32;
constexpr std::uint16_t kVk9 = 0x39;
constexpr std::uint16_t kVkA = 0x41;
constexpr std::uint16_t kVkZ = 0x5A;
constexpr std::uint16_t kVkF1 = 0x70;
constexpr std::uint16_t kVkF12 = 0x7B;
constexpr std::uint16_t kVkOemPlus = 0xBB;
constexpr std::uint16_t kVkOemMinus = 0xBD;

bool AltDown(std::uint32_t keys) { return (keys & (kLeftAlt | kRightAlt)) != 0; }
bool CtrlDown(std::uint32_t keys) { return (keys & (kLeftCtrl | kRightCtrl)) != 0; }

// The cursor and editing keys, which give no character.
std::optional<PcScanCodes> MovementKey(std::uint16_t virtualKey) {
    switch (virtualKey) {
        case kVkHome: return kPcHome;
        case kVkUp: return kPcUp;
        case kVkPrior: return kPcPageUp;
        case kVkLeft: return kPcLeft;
        case kVkRight: return kPcRight;
        case kVkEnd: return kPcEnd;
        case kVkDown: return kPcDown;
        case kVkNext: return kPcPageDown;
        case kVkInsert: return kPcInsert;
        case kVkDelete: return kPcDelete;
        default: return std::nullopt;
    }
}

// What the key in the layout's base level names, for Alt+key: its letter,
// digit, "-" or "=" (the key right of "-" on the PC).
char32_t BaseCharacter(std::uint16_t virtualKey) {
    if ((virtualKey >= kVkA && virtualKey <= kVkZ) || (virtualKey >= kVk0 && virtualKey <= kVk9)) return virtualKey;
    if (virtualKey == kVkOemMinus) return U'-';
    if (virtualKey == kVkOemPlus) return U'=';
    return 0;
}

PcKey PcKeyOfCharacter(char16_t character) {
    if (character >= 0xD800 && character <= 0xDFFF) return PcKey::None();  // beyond code page 437 anyway
    if (character < 0x80) return PcKey::Plain(static_cast<std::uint8_t>(character));
    if (const auto code = cp437::FromUnicode(character)) return PcKey::Plain(*code);
    return PcKey::None();
}

}  // namespace

PcKey PcKeyOfRecord(const KeyRecord& record) {
    const std::uint16_t key = record.virtualKey;
    const std::uint32_t modifiers = record.controlKeys;
    if (!record.keyDown) {
        // Alt+digits on the keypad: the character comes as Alt is let go.
        return key == kVkMenu && record.character != 0 ? PcKeyOfCharacter(record.character) : PcKey::None();
    }
    switch (key) {
        case kVkShift: case kVkControl: case kVkMenu: case kVkCapital: case kVkPause:
            return PcKey::None();
        default:
            break;
    }
    const bool alt = AltDown(modifiers);
    const bool ctrl = CtrlDown(modifiers);
    const bool shift = (modifiers & kShift) != 0;
    if (key >= kVkF1 && key <= kVkF12) {
        const PcShift with = alt ? PcShift::Alt : ctrl ? PcShift::Ctrl : shift ? PcShift::Shift : PcShift::None;
        return PcFunctionKey(key - kVkF1 + 1, with);
    }
    // The keypad's cursor keys give a digit while Num Lock is on; the
    // others (and those with Num Lock off) are cursor keys.
    if (const auto codes = MovementKey(key); codes && record.character == 0) {
        // Alt with the keypad's keys spells a character code in digits.
        if (alt && (modifiers & kEnhancedKey) == 0) return PcKey::None();
        return PcKey::Extended(alt ? codes->alt : ctrl ? codes->ctrl : codes->plain);
    }
    if (key == kVkClear && record.character == 0) return PcKey::Extended(kPcKeypadCentre);
    if (key == kVkTab && shift && !ctrl && !alt) return PcKey::Extended(kPcShiftTab);
    // Ctrl and Alt together with a character is how Windows reports AltGr
    // ("@", "{", "\" and "€" on a German keyboard): the character is typed.
    if (alt && ctrl && record.character != 0) return PcKeyOfCharacter(record.character);
    if (alt && !ctrl) {
        if (const char32_t base = BaseCharacter(key); base != 0) return *PcAltKey(base);
        return record.character != 0 ? PcKeyOfCharacter(record.character) : PcKey::None();
    }
    if (ctrl && key == kVk2 && record.character == 0) return PcKey::Extended(kPcCtrlAt);
    if (key == kVkBack && ctrl) return PcKey::Plain(0x7F);
    // Dead keys and keys without a meaning here give no character.
    if (record.character == 0) return PcKey::None();
    return PcKeyOfCharacter(record.character);
}

std::optional<PointerState> PointerOfRecord(const MouseRecord& record) {
    if ((record.eventFlags & (kMouseWheeled | kMouseHorizontallyWheeled)) != 0) return std::nullopt;
    PointerState state;
    state.column = std::clamp(record.x + 1, 1, kScreenColumns);
    state.row = std::clamp(record.y + 1, 1, kScreenRows);
    if ((record.buttonState & kLeftButton) != 0) state.buttons |= 1u;
    if ((record.buttonState & kRightButton) != 0) state.buttons |= 2u;
    return state;
}

PcKey WheelKeyOfRecord(const MouseRecord& record) {
    if ((record.eventFlags & kMouseWheeled) == 0) return PcKey::None();
    // The high word of the button state is the turn, signed: positive away from the user.
    const auto turn = static_cast<std::int16_t>(record.buttonState >> 16);
    if (turn == 0) return PcKey::None();
    return PcKey::Extended(turn > 0 ? keys::kScrollUp : keys::kScrollDown);
}

std::uint16_t ConsoleAttribute(std::uint8_t attribute, bool brightBackgrounds) {
    return brightBackgrounds ? attribute : static_cast<std::uint16_t>(attribute & 0x7F);
}

ConsoleCursor ConsoleCursorOf(const CursorState& cursor) {
    if (!cursor.Visible()) return {false, 25};
    const int start = cursor.startLine & 0x1F;
    const int end = cursor.endLine & 0x1F;
    if (start > end) return {true, 25};  // a split cursor: shown as the normal line
    // Scan lines count in a cell of 8 lines (colour), 14 (monochrome) or 32.
    const int cellLines = end < 8 ? 8 : end < 14 ? 14 : 32;
    const int percent = std::clamp((end - start + 1) * 100 / cellLines, 1, 100);
    return {true, static_cast<std::uint32_t>(percent)};
}

}  // namespace orben::windows_console
