// What the terminal's input becomes for the program, without touching a
// terminal: the key bytes waiting to be read, with Esc paired to the
// character right behind it as Alt, and the mouse states the terminal
// reported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/console_device.hpp"
#include "platform/mouse_states.hpp"
#include "platform/terminal_keys.hpp"

namespace orben {

// The key bytes that wait for the program.
class KeyInput {
public:
    // Keys that come while not accepting (at the too-small message) are dropped.
    void SetAccepting(bool accepting) { accepting_ = accepting; }

    // A typed character. An Esc is held until the next read shows whether
    // it starts Alt+character. True when a key came for the program.
    bool TakeCharacter(char32_t character);
    // A special key by its curses code and name.
    bool TakeKeyCode(int keyCode, std::string_view name);
    // Nothing follows right now: a held Esc is Esc.
    bool EndOfReads();

    bool Empty() const { return keys_.empty(); }
    std::uint8_t Pop();

    static constexpr std::size_t kLimit = 256;

private:
    bool Queue(const PcKey& key);

    std::deque<std::uint8_t> keys_;
    bool accepting_ = true;
    bool escapeHeld_ = false;
};

}  // namespace orben
