// The console on Windows. The program draws on a screen buffer of its own,
// 80 x 25 cells, so that the user's console comes back as it was when the
// program ends; cells go out with WriteConsoleOutputW, the attribute byte
// as the console's colour word. Keys and the mouse come from
// ReadConsoleInputW; every wait blocks on the console's input handle.
#pragma once

#include <memory>

#include "base/result.hpp"
#include "platform/system_console_device.hpp"

namespace orben {

class WindowsConsoleDevice final : public SystemConsoleDevice {
public:
    // Takes over the console the process is attached to, or says why there
    // is none.
    static Result<std::unique_ptr<WindowsConsoleDevice>> Open();
    ~WindowsConsoleDevice() override;
    WindowsConsoleDevice(const WindowsConsoleDevice&) = delete;
    WindowsConsoleDevice& operator=(const WindowsConsoleDevice&) = delete;

    WallClock Now() override;
    bool MouseDriverPresent() override;
    void DisableMouse() override;
    // There is no parallel port on Windows: nothing is written.
    void WriteParallelPort(unsigned, std::uint8_t) override {}
    void Finish() override;

    struct Console;  // the Windows side

private:
    explicit WindowsConsoleDevice(std::unique_ptr<Console> console);

    // Shows the current frame where it differs from what the buffer shows.
    void Present() override;
    // Reads the input records that wait.
    bool ReadPending(bool duringWait) override;
    // Blocks on the console's input handle.
    void SleepUntilInput(std::int64_t milliseconds) override;
    std::int64_t SystemMilliseconds() override;
    bool IsOpen() const override;

    std::unique_ptr<Console> console_;
};

}  // namespace orben
