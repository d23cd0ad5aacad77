/*
 * Maps what a terminal reports onto PC keys by three routes: typed characters, cursor or function
 * keys with a modifier mask, and terminfo capability names. The name lookup tries exact names
 * first, then numbered function keys, then stems with a modifier digit; its cursor names end in
 * the same builder as cursor keys that come with a mask. No state is kept between calls. When
 * several modifiers are set, one wins: Alt, then Ctrl, then Shift.
 */
#include "platform/terminal/terminal_keys.hpp"

#include <charconv>

#include "base/cp437.hpp"

namespace orben {
namespace {

// Indexed by the value of CursorKey, so the entries must keep the order of that enum.
constexpr PcScanCodes kCursorCodes[] = {kPcUp,  kPcDown,   kPcLeft,     kPcRight,  kPcHome,
                                         kPcEnd, kPcPageUp, kPcPageDown, kPcInsert, kPcDelete};

// Terminals number the modified function keys on from F12.
PcKey NumberedFunctionKey(int n) {
    if (n >= 1 && n <= 12) return PcFunctionKey(n, PcShift::None);
    if (n >= 13 && n <= 24) return PcFunctionKey(n - 12, PcShift::Shift);
    // Two rounds of twelve share this branch, since Shift adds nothing to Ctrl here: 31 and 43
    // both give (n - 25) % 12 + 1 = 7, Ctrl+F7.
    if (n >= 25 && n <= 48) return PcFunctionKey((n - 25) % 12 + 1, PcShift::Ctrl);
    // The second round stops early at 63, which gives (63 - 49) % 12 + 1 = 3, Alt+F3, the same key
    // as 51.
    if (n >= 49 && n <= 63) return PcFunctionKey((n - 49) % 12 + 1, PcShift::Alt);
    return PcKey::Unknown();
}

}  // namespace

PcKey PcCursorKey(CursorKey key, unsigned modifiers) {
    const PcScanCodes& codes = kCursorCodes[static_cast<std::size_t>(key)];
    if ((modifiers & kAltModifier) != 0) return PcKey::Extended(codes.alt);
    if ((modifiers & kCtrlModifier) != 0) return PcKey::Extended(codes.ctrl);
    return PcKey::Extended(codes.plain);
}

PcKey PcModifiedFunctionKey(int number, unsigned modifiers) {
    if (number < 1 || number > 12) return PcKey::Unknown();
    if ((modifiers & kAltModifier) != 0) return PcFunctionKey(number, PcShift::Alt);
    if ((modifiers & kCtrlModifier) != 0) return PcFunctionKey(number, PcShift::Ctrl);
    if ((modifiers & kShiftModifier) != 0) return PcFunctionKey(number, PcShift::Shift);
    return PcFunctionKey(number, PcShift::None);
}

PcKey PcKeypadCentre() { return PcKey::Extended(kPcKeypadCentre); }
PcKey PcShiftTab() { return PcKey::Extended(kPcShiftTab); }

PcKey PcKeyForCharacter(char32_t character) {
    // A plain 0 would read as the lead byte of an extended key, so the NUL character goes out as
    // an extended key itself.
    if (character == 0) return PcKey::Extended(kPcCtrlAt);
    if (character == 0x7F) return PcKey::Plain(keys::kBackspace);  // the Backspace key of most terminals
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
    // A bare Shift twin such as kLFT has no digit and is matched here with an empty mask, giving
    // plain Left.
    for (const auto& cursor : kCursorNames)
        if (cursor.name == name) return PcCursorKey(cursor.key, 0);
    if (name == "kb2") return PcKeypadCentre();
    if (name == "kcbt") return PcShiftTab();
    if (name == "kent") return PcKey::Plain(13);
    if (name == "kbs") return PcKey::Plain(8);
    if (name.size() > 2 && name.substr(0, 2) == "kf") {
        int number = 0;
        const auto [end, error] = std::from_chars(name.data() + 2, name.data() + name.size(), number);
        // The whole rest must be a number: "kf5" is F5, "kf5x" maps to nothing, and "kf0" or
        // "kf64" is an unknown key rather than no mapping.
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
    // Also keeps back() from being called on an empty name, which is undefined.
    if (name.size() < 2) return std::nullopt;
    const char digit = name.back();
    // The digit less one is the modifier mask, so '2' to '8' give 1 to 7: "kLFT5" gives 4,
    // Ctrl+Left, and "kLFT7" gives 6, Alt and Ctrl, which ends as Alt+Left.
    if (digit < '2' || digit > '8') return std::nullopt;
    const std::string_view stem = name.substr(0, name.size() - 1);
    for (const auto& modified : kModified)
        if (modified.stem == stem) return PcCursorKey(modified.key, static_cast<unsigned>(digit - '1'));
    return std::nullopt;
}

}  // namespace orben
