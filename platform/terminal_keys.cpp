#include "platform/terminal_keys.hpp"

#include <charconv>

#include "base/cp437.hpp"

namespace orben {
namespace {

// Scan codes of the keys the PC reports as extended keys, by modifier.
struct ScanCodes {
    std::uint8_t plain, ctrl, alt;
};
constexpr ScanCodes kCursorCodes[] = {
    {72, 141, 152},   // Up
    {80, 145, 160},   // Down
    {75, 115, 155},   // Left
    {77, 116, 157},   // Right
    {71, 119, 151},   // Home
    {79, 117, 159},   // End
    {73, 132, 153},   // Page Up
    {81, 118, 161},   // Page Down
    {82, 146, 162},   // Insert
    {83, 147, 163},   // Delete
};

constexpr std::uint8_t kShiftTab = 15;
constexpr std::uint8_t kKeypadCentre = 76;
constexpr std::uint8_t kCtrlAt = 3;  // Ctrl+2, the PC's NUL key

// Function keys 1 to 12: F1-F10 lie in one run, F11 and F12 elsewhere.
std::uint8_t FunctionKeyScanCode(int number, std::uint8_t firstOfTen, std::uint8_t eleven) {
    return number <= 10 ? static_cast<std::uint8_t>(firstOfTen + number - 1)
                        : static_cast<std::uint8_t>(eleven + number - 11);
}

// Terminals number the modified function keys on from F12.
PcKey NumberedFunctionKey(int n) {
    if (n >= 1 && n <= 12) return PcFunctionKey(n, 0);
    if (n >= 13 && n <= 24) return PcFunctionKey(n - 12, kShiftModifier);
    if (n >= 25 && n <= 48) return PcFunctionKey((n - 25) % 12 + 1, kCtrlModifier);
    if (n >= 49 && n <= 63) return PcFunctionKey((n - 49) % 12 + 1, kAltModifier);
    return PcKey::Unknown();
}

}  // namespace

PcKey PcCursorKey(CursorKey key, unsigned modifiers) {
    const ScanCodes& codes = kCursorCodes[static_cast<std::size_t>(key)];
    if ((modifiers & kAltModifier) != 0) return PcKey::Extended(codes.alt);
    if ((modifiers & kCtrlModifier) != 0) return PcKey::Extended(codes.ctrl);
    return PcKey::Extended(codes.plain);
}

PcKey PcFunctionKey(int number, unsigned modifiers) {
    if (number < 1 || number > 12) return PcKey::Unknown();
    if ((modifiers & kAltModifier) != 0) return PcKey::Extended(FunctionKeyScanCode(number, 104, 139));
    if ((modifiers & kCtrlModifier) != 0) return PcKey::Extended(FunctionKeyScanCode(number, 94, 137));
    if ((modifiers & kShiftModifier) != 0) return PcKey::Extended(FunctionKeyScanCode(number, 84, 135));
    return PcKey::Extended(FunctionKeyScanCode(number, 59, 133));
}

PcKey PcKeypadCentre() { return PcKey::Extended(kKeypadCentre); }
PcKey PcShiftTab() { return PcKey::Extended(kShiftTab); }

PcKey PcKeyForCharacter(char32_t character) {
    if (character == 0) return PcKey::Extended(kCtrlAt);
    if (character == 0x7F) return PcKey::Plain(8);  // the Backspace key of most terminals
    if (character < 0x7F) return PcKey::Plain(static_cast<std::uint8_t>(character));
    if (const auto code = cp437::FromUnicode(character)) return PcKey::Plain(*code);
    return PcKey::None();
}

std::optional<PcKey> PcKeyForCapability(std::string_view name) {
    struct Cursor {
        std::string_view name;
        CursorKey key;
    };
    // The plain names, their Shift twins, and the keypad's corners.
    static constexpr Cursor kCursorNames[] = {
        {"kcuu1", CursorKey::Up},      {"kri", CursorKey::Up},         {"kcud1", CursorKey::Down},
        {"kind", CursorKey::Down},     {"kcub1", CursorKey::Left},     {"kLFT", CursorKey::Left},
        {"kcuf1", CursorKey::Right},   {"kRIT", CursorKey::Right},     {"khome", CursorKey::Home},
        {"kHOM", CursorKey::Home},     {"ka1", CursorKey::Home},       {"kend", CursorKey::End},
        {"kEND", CursorKey::End},      {"kc1", CursorKey::End},        {"kpp", CursorKey::PageUp},
        {"kPRV", CursorKey::PageUp},   {"ka3", CursorKey::PageUp},     {"knp", CursorKey::PageDown},
        {"kNXT", CursorKey::PageDown}, {"kc3", CursorKey::PageDown},   {"kich1", CursorKey::Insert},
        {"kIC", CursorKey::Insert},    {"kdch1", CursorKey::Delete},   {"kDC", CursorKey::Delete},
    };
    for (const auto& cursor : kCursorNames)
        if (cursor.name == name) return PcCursorKey(cursor.key, 0);
    if (name == "kb2") return PcKeypadCentre();
    if (name == "kcbt") return PcShiftTab();
    if (name == "kent") return PcKey::Plain(13);
    if (name == "kbs") return PcKey::Plain(8);
    if (name.size() > 2 && name.substr(0, 2) == "kf") {
        int number = 0;
        const auto [end, error] = std::from_chars(name.data() + 2, name.data() + name.size(), number);
        if (error == std::errc{} && end == name.data() + name.size()) return NumberedFunctionKey(number);
        return std::nullopt;
    }
    // Names with the modifiers in a digit: 1 + Shift(1) + Alt(2) + Ctrl(4).
    struct Modified {
        std::string_view stem;
        CursorKey key;
    };
    static constexpr Modified kModified[] = {
        {"kHOM", CursorKey::Home}, {"kUP", CursorKey::Up},     {"kPRV", CursorKey::PageUp},
        {"kLFT", CursorKey::Left}, {"kRIT", CursorKey::Right}, {"kEND", CursorKey::End},
        {"kDN", CursorKey::Down},  {"kNXT", CursorKey::PageDown}, {"kIC", CursorKey::Insert},
        {"kDC", CursorKey::Delete},
    };
    if (name.size() < 2) return std::nullopt;
    const char digit = name.back();
    if (digit < '2' || digit > '8') return std::nullopt;
    const std::string_view stem = name.substr(0, name.size() - 1);
    for (const auto& modified : kModified)
        if (modified.stem == stem) return PcCursorKey(modified.key, static_cast<unsigned>(digit - '1'));
    return std::nullopt;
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
