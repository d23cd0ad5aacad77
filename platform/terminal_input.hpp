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

// The mouse as the terminal reports it, and the states PollMouse hands out.
class MouseStates {
public:
    // One report, in screen cells; `pressed` and `released` hold the button
    // bits (1 left, 2 right) that changed.
    void Take(int column, int row, unsigned pressed, unsigned released);
    // The state to hand out at a poll at `nowMilliseconds`.
    MouseReport Poll(std::int64_t nowMilliseconds);
    // True once after a report, so that it ends one wait.
    bool TakeNews();
    // No release can be seen while the screen is away: buttons up.
    void ForgetButtons();
    // Reporting is off: back to the start.
    void Reset();

    static constexpr std::size_t kStateLimit = 16;
    // A program that has not looked at the mouse for this long is not
    // waiting on it: the button changes of that time are forgotten.
    static constexpr std::int64_t kPollingMilliseconds = 1000;

private:
    MouseReport mouse_{};  // the latest state the terminal reported
    // The states after each change of the buttons that Poll has not
    // handed out yet, so that a quick click is seen pressed, then released.
    std::deque<MouseReport> unseen_;
    bool news_ = false;  // wakes one wait for a state to hand out
    std::int64_t lastPoll_ = INT64_MIN / 2;
};

}  // namespace orben
