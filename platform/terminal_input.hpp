// What the terminal's input becomes for the program, without touching a
// terminal: the key bytes waiting to be read, and the mouse state the
// program polls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/console_device.hpp"
#include "platform/input_decoder.hpp"
#include "platform/terminal_keys.hpp"

namespace orben {

// The key bytes that wait for the program.
class KeyQueue {
public:
    // False when the key is dropped: empty, or no room for it.
    bool Push(const PcKey& key);
    bool Empty() const { return keys_.empty(); }
    std::uint8_t Pop();

    static constexpr std::size_t kLimit = 256;

private:
    std::deque<std::uint8_t> keys_;
};

// The mouse as the program polls it: the state as it is now. A press that
// came and went while the program waited is still seen once, pressed, by
// the poll after that wait; nothing older is replayed, so a click made
// while the program was busy elsewhere (or in an earlier wait) never
// chooses anything in a later one.
class MouseStates {
public:
    // One report, in screen cells.
    void Take(const MouseEvent& event, bool duringWait);
    MouseReport Poll();
    // True once after a report, so that it ends one wait.
    bool TakeNews();
    // A new wait begins, or a key was read: a press not polled yet is forgotten.
    void BeginWait() { press_.reset(); }
    // No release can be seen while the screen is away: buttons up.
    void ForgetButtons();
    // Reporting is off: back to the start.
    void Reset();

private:
    MouseReport mouse_{};  // the latest state the terminal reported
    std::optional<MouseReport> press_;  // the first press of the current wait, until polled
    MouseReport handedOut_{};           // what the latest poll gave
    bool news_ = false;
};

}  // namespace orben
