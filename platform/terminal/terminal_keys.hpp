// Terminal keys as the PC keyboard delivers them: a typed character, a
// cursor or function key with its modifiers, or a terminfo key capability
// becomes the key bytes a PC program reads, an extended key as 0 followed
// by its scan code. Pure: no terminal is touched, so any input can be fed in.
#pragma once

#include <optional>
#include <string_view>

#include "platform/pc_keys.hpp"

namespace orben {

// Modifier bits as terminals count them (xterm's parameter minus 1).
inline constexpr unsigned kShiftModifier = 1;
inline constexpr unsigned kAltModifier = 2;
inline constexpr unsigned kCtrlModifier = 4;

enum class CursorKey { Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete };

// A cursor key: Alt and Ctrl have scan codes of their own; Shift adds nothing.
PcKey PcCursorKey(CursorKey key, unsigned modifiers);
// F1 to F12 with Shift, Ctrl or Alt (Alt before Ctrl before Shift); others unknown.
PcKey PcModifiedFunctionKey(int number, unsigned modifiers);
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

// Esc immediately followed by a character is the terminal's way of sending
// Alt+character (PcAltKey); other characters stay Esc and the character.

}  // namespace orben
