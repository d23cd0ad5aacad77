// Terminal keys as the PC keyboard delivers them: a typed character, a
// cursor or function key with its modifiers, or a terminfo key capability
// becomes the key bytes a PC program reads, an extended key as 0 followed
// by its scan code. Pure: no terminal is touched, so any input can be fed in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orben {

// None, one or two key bytes.
struct PcKey {
    std::array<std::uint8_t, 2> bytes{};
    std::size_t count = 0;

    static PcKey None() { return {}; }
    static PcKey Plain(std::uint8_t code) { return {{code, 0}, 1}; }
    static PcKey Extended(std::uint8_t scanCode) { return {{0, scanCode}, 2}; }
    // A special key the program does not know: an extended key that chooses nothing.
    static PcKey Unknown() { return Extended(0); }
    bool operator==(const PcKey&) const = default;
};

// Modifier bits as terminals count them (xterm's parameter minus 1).
inline constexpr unsigned kShiftModifier = 1;
inline constexpr unsigned kAltModifier = 2;
inline constexpr unsigned kCtrlModifier = 4;

enum class CursorKey { Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete };

// A cursor key: Alt and Ctrl have scan codes of their own; Shift adds nothing.
PcKey PcCursorKey(CursorKey key, unsigned modifiers);
// F1 to F12 with Shift, Ctrl or Alt (Alt before Ctrl before Shift); others unknown.
PcKey PcFunctionKey(int number, unsigned modifiers);
// The keypad's centre key (5 without Num Lock) and Shift+Tab.
PcKey PcKeypadCentre();
PcKey PcShiftTab();

// A typed character: ASCII and control codes as they are (Delete as
// Backspace 8), anything else as its CP437 code, or nothing without one.
PcKey PcKeyForCharacter(char32_t character);

// The key a terminfo key capability stands for ("kcuu1", "kf5", and the
// modified "kLFT5", Ctrl+Left); nothing for capabilities the program does
// not map. Function keys past F12 count on as terminals number them:
// Shift F13-F24, Ctrl F25-F36, Ctrl+Shift F37-F48, Alt F49-F60, Alt+Shift F61-F63.
std::optional<PcKey> PcKeyForCapability(std::string_view name);

// Esc immediately followed by this character is the terminal's way of
// sending Alt+character; the PC gives 0 and a scan code for Alt with a
// letter, digit, "-" or "=". Nothing for other characters: those stay Esc
// and the character.
std::optional<PcKey> PcAltKey(char32_t character);

}  // namespace orben
