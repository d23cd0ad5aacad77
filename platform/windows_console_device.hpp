// The console on Windows. The program draws on a screen buffer of its own,
// 80 x 25 cells, so that the user's console comes back as it was when the
// program ends; cells go out with WriteConsoleOutputW, the attribute byte
// as the console's colour word. Keys and the mouse come from
// ReadConsoleInputW; every wait blocks on the console's input handle.
#pragma once

#include <memory>
#include <string>

#include "platform/console_device.hpp"

namespace orben {

class WindowsConsoleDevice final : public ConsoleDevice {
public:
    // Takes over the console the process is attached to. Gives nullptr and
    // the reason when there is none.
    static std::unique_ptr<WindowsConsoleDevice> Open(std::string& error);
    ~WindowsConsoleDevice() override;
    WindowsConsoleDevice(const WindowsConsoleDevice&) = delete;
    WindowsConsoleDevice& operator=(const WindowsConsoleDevice&) = delete;

    bool KeyAvailable() override;
    std::uint8_t ReadKey() override;
    void WaitForInput(int timeoutMilliseconds) override;
    void Sleep(int milliseconds) override;
    std::int64_t MonotonicMilliseconds() override;
    WallClock Now() override;
    bool MouseDriverPresent() override;
    MouseReport PollMouse() override;
    void DisableMouse() override;
    // There is no parallel port on Windows: nothing is written.
    void WriteParallelPort(unsigned, std::uint8_t) override {}
    void Finish() override;

    struct Console;  // the Windows side

private:
    explicit WindowsConsoleDevice(std::unique_ptr<Console> console);

    // Shows the current frame where it differs from what the buffer shows.
    void Present();
    // Reads the input records that wait; true when one gave the program a
    // key or a pointer state. `duringWait`: the program is waiting for them.
    bool ReadPending(bool duringWait);
    // Presents, then blocks until input or the timeout (negative: none).
    bool AwaitInput(int timeoutMilliseconds);

    std::unique_ptr<Console> console_;
};

}  // namespace orben
