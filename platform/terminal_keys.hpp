// Terminal input as the PC keyboard delivers it: what one read of the
// terminal returns (a character or a curses key code) becomes the key bytes
// a PC program reads, an extended key as 0 followed by its scan code.
// Pure: no terminal is touched, so any input can be fed in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/key_codes.hpp"

namespace orben {

// None, one or two key bytes.
struct PcKey {
    std::array<std::uint8_t, 2> bytes{};
    std::size_t count = 0;

    static PcKey None() { return {}; }
    static PcKey Plain(std::uint8_t code) { return {{code, 0}, 1}; }
    static PcKey Extended(std::uint8_t scanCode) { return {{keys::kExtendedKey, scanCode}, 2}; }
    bool operator==(const PcKey&) const = default;
};

// A typed character: ASCII and control codes as they are (Delete as
// Backspace 8), anything else as its CP437 code, or nothing without one.
PcKey PcKeyForCharacter(char32_t character);

// A curses key code (KEY_UP, KEY_F(1), ...). `name` is the terminal's name
// for keys without a fixed code (such as "kLFT5", Ctrl+Left); it may be
// empty. Mouse and resize events are not keys and give nothing.
PcKey PcKeyForKeyCode(int keyCode, std::string_view name = {});

// Esc immediately followed by this character is the terminal's way of
// sending Alt+character; the PC gives 0 and a scan code for Alt with a
// letter, digit, "-" or "=". Nothing for other characters: those stay Esc
// and the character.
std::optional<PcKey> PcAltKey(char32_t character);

}  // namespace orben
