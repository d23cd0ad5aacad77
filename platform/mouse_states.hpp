// The mouse as a device reports it, and the states PollMouse hands out:
// after each change of the buttons one state, so that a quick click is
// seen pressed, then released, even by a program that polls slowly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/console_device.hpp"

namespace orben {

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
    MouseReport mouse_{};  // the latest state reported
    // The states after each change of the buttons that Poll has not
    // handed out yet.
    std::deque<MouseReport> unseen_;
    bool news_ = false;  // wakes one wait for a state to hand out
    std::int64_t lastPoll_ = INT64_MIN / 2;
};

}  // namespace orben
