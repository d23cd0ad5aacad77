#include "platform/system_console_device.hpp"

#include <algorithm>
#include <climits>

namespace orben {

bool SystemConsoleDevice::AwaitInput(int timeoutMilliseconds) {
    const std::int64_t deadline = timeoutMilliseconds < 0 ? INT64_MAX : SystemMilliseconds() + timeoutMilliseconds;
    input_.mouse.BeginWait();
    for (;;) {
        Present();
        if (ReadPending(true)) return true;
        if (!IsOpen()) return false;
        std::int64_t wait = -1;
        if (timeoutMilliseconds >= 0) {
            wait = deadline - SystemMilliseconds();
            if (wait <= 0) return false;
        }
        SleepUntilInput(wait);
    }
}

bool SystemConsoleDevice::KeyAvailable() {
    Present();
    ReadPending(false);
    return KeysReachProgram() && !input_.keys.Empty();
}

PcKey SystemConsoleDevice::ReadKey() {
    while (!KeyAvailable()) AwaitInput(-1);
    input_.mouse.BeginWait();  // a click that came with the key chooses nothing after it
    return input_.keys.Pop();
}

void SystemConsoleDevice::WaitForInput(int timeoutMilliseconds) {
    if (KeyAvailable()) return;
    // A mouse state to hand out ends one wait only, so a loop that never
    // looks at the mouse still sleeps.
    if (input_.mouse.TakeNews()) return;
    AwaitInput(timeoutMilliseconds);
    input_.mouse.TakeNews();
}

void SystemConsoleDevice::Sleep(int milliseconds) {
    const std::int64_t deadline = SystemMilliseconds() + std::max(milliseconds, 0);
    if (milliseconds <= 0) Present();
    for (std::int64_t remaining = milliseconds; remaining > 0; remaining = deadline - SystemMilliseconds())
        AwaitInput(static_cast<int>(remaining));
}

MouseReport SystemConsoleDevice::PollMouse() {
    const bool reporting = MouseDriverPresent();
    Present();
    ReadPending(false);
    const MouseReport state = input_.mouse.Poll();
    return reporting ? state : MouseReport{};
}

}  // namespace orben
