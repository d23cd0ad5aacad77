// What the devices on a console of the system (a terminal, the Windows
// console) share: the keys and mouse reports that wait for the program, and
// the one wait loop. Each wait presents the frame, reads what the console
// has, and sleeps in the kernel until input comes or the time is up; the
// system's side only presents, reads and sleeps.
#pragma once

#include <cstdint>

#include "platform/console_device.hpp"
#include "platform/key_queue.hpp"
#include "platform/mouse_states.hpp"

namespace orben {

// What the console has delivered and the program has not yet taken.
struct ConsoleInput {
    KeyQueue keys;
    MouseStates mouse;
};

class SystemConsoleDevice : public ConsoleDevice {
public:
    bool KeyAvailable() final;
    PcKey ReadKey() final;
    void WaitForInput(int timeoutMilliseconds) final;
    void Sleep(int milliseconds) final;
    std::int64_t MonotonicMilliseconds() final { return SystemMilliseconds() - startMilliseconds_; }
    MouseReport PollMouse() final;

protected:
    // MonotonicMilliseconds counts from here.
    void StartClock() { startMilliseconds_ = SystemMilliseconds(); }
    ConsoleInput& Input() { return input_; }

    // The system's side.
    // Shows the current frame where it differs from what the console shows.
    virtual void Present() = 0;
    // Reads what the console has, without waiting, into Input(); true when a
    // key or a mouse report came for the program. `duringWait`: inside a
    // wait, which ends on it.
    virtual bool ReadPending(bool duringWait) = 0;
    // Sleeps until the console may have input, or at most `milliseconds`
    // (negative: no limit). Waking early does no harm.
    virtual void SleepUntilInput(std::int64_t milliseconds) = 0;
    // A clock that never jumps.
    virtual std::int64_t SystemMilliseconds() = 0;
    // False once the console is given back: nothing is waited for then.
    virtual bool IsOpen() const = 0;
    // Whether waiting keys reach the program now.
    virtual bool KeysReachProgram() const { return true; }

private:
    // Presents, then waits until input or the timeout (negative: none).
    // True when a key or a mouse report came.
    bool AwaitInput(int timeoutMilliseconds);

    ConsoleInput input_;
    std::int64_t startMilliseconds_ = 0;
};

}  // namespace orben
