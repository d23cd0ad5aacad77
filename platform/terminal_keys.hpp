// Terminal input as the PC keyboard delivers it: what one read of the
// terminal returns (a character or a curses key code) becomes the key bytes
// a PC program reads, an extended key as 0 followed by its scan code.
// Pure: no terminal is touched, so any input can be fed in.
#pragma once

#include <string_view>

#include "platform/pc_keys.hpp"

namespace orben {

// A typed character: ASCII and control codes as they are (Delete as
// Backspace 8), anything else as its CP437 code, or nothing without one.
PcKey PcKeyForCharacter(char32_t character);

// A curses key code (KEY_UP, KEY_F(1), ...). `name` is the terminal's name
// for keys without a fixed code (such as "kLFT5", Ctrl+Left); it may be
// empty. Mouse and resize events are not keys and give nothing.
PcKey PcKeyForKeyCode(int keyCode, std::string_view name = {});

// Esc immediately followed by a character is the terminal's way of sending
// Alt+character (PcAltKey); other characters stay Esc and the character.

}  // namespace orben
