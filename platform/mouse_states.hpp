// The mouse as a device reports it, and the state PollMouse hands out.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/console_device.hpp"

namespace orben {

// The mouse as the program polls it: the state as it is now. A press that
// came and went while the program waited is still seen once, pressed, by
// the poll after that wait; nothing older is replayed, so a click made
// while the program was busy elsewhere (or in an earlier wait) never
// chooses anything in a later one.
class MouseStates {
public:
    // One report, in screen cells; `pressed` and `released` hold the button
    // bits (1 left, 2 right) that changed. `duringWait`: it came while the
    // program waited (a device that does not tell its waits keeps a press
    // until it is polled).
    void Take(int column, int row, unsigned pressed, unsigned released, bool duringWait = true);
    MouseReport Poll();
    MouseReport Poll(std::int64_t /*nowMilliseconds*/) { return Poll(); }
    // True once after a report, so that it ends one wait.
    bool TakeNews();
    // A new wait begins, or a key was read: a press not polled yet is forgotten.
    void BeginWait() { press_.reset(); }
    // No release can be seen while the screen is away: buttons up.
    void ForgetButtons();
    // Reporting is off: back to the start.
    void Reset();

private:
    MouseReport mouse_{};  // the latest state the device reported
    std::optional<MouseReport> press_;  // the first press of the current wait, until polled
    MouseReport handedOut_{};           // what the latest poll gave
    bool news_ = false;
};

}  // namespace orben
