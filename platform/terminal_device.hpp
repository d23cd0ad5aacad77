// The console in a real terminal, on terminfo: the frame is shown in the
// terminal's colours, keys arrive as the PC keyboard delivers them, and the
// terminal's mouse reports stand in for the mouse driver. Output goes out
// only when the program is about to wait; every wait blocks in the kernel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/console_device.hpp"
#include "platform/terminal_look.hpp"

namespace orben {

// True when standard input and output are both terminals.
bool StandardStreamsAreTerminals();
// What the program says when it has no terminal to run on.
inline constexpr const char* kTerminalNeeded =
    "braucht ein Terminal; ohne Terminal ein Skript mit --script DATEI ausführen";

class TerminalDevice final : public ConsoleDevice {
public:
    // Takes over the terminal of standard input and output. Gives nullptr
    // and the reason when the terminal cannot be used.
    static std::unique_ptr<TerminalDevice> Open(std::string& error);
    ~TerminalDevice() override;
    TerminalDevice(const TerminalDevice&) = delete;
    TerminalDevice& operator=(const TerminalDevice&) = delete;

    bool KeyAvailable() override;
    std::uint8_t ReadKey() override;
    void WaitForInput(int timeoutMilliseconds) override;
    void Sleep(int milliseconds) override;
    std::int64_t MonotonicMilliseconds() override;
    WallClock Now() override;
    bool MouseDriverPresent() override;
    MouseReport PollMouse() override;
    void DisableMouse() override;
    void WriteParallelPort(unsigned index, std::uint8_t value) override;
    void Finish() override;

    struct Terminal;  // the terminal side

private:
    explicit TerminalDevice(std::unique_ptr<Terminal> terminal);

    // Shows the current frame (or the too-small message) where it differs
    // from what the terminal shows.
    void Present();
    // Reads what the terminal has without waiting; true when a key or a
    // mouse report came for the program. `duringWait`: inside a wait.
    bool ReadPending(bool duringWait);
    // Presents, then blocks until input or the timeout (negative: none).
    // True when a key or a mouse report came.
    bool AwaitInput(int timeoutMilliseconds);
    void EnsureMouse();

    std::unique_ptr<Terminal> terminal_;
};

}  // namespace orben
