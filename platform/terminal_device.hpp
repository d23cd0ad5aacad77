// The console in a real terminal, on curses: the frame is shown in the
// terminal's colours, keys arrive as the PC keyboard delivers them, and the
// terminal's mouse reports stand in for the mouse driver. Output goes out
// only when the program is about to wait; every wait blocks in the kernel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/console_device.hpp"

namespace orben {

// True when standard input and output are both terminals.
bool StandardStreamsAreTerminals();

// How one attribute byte shows on a terminal with 16, 8 or no colours.
// Colours are terminal colour numbers (0 black, 1 red, 2 green, 3 yellow,
// 4 blue, 5 magenta, 6 cyan, 7 white, 8-15 their bright twins); -1 without
// colours.
struct TerminalLook {
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool operator==(const TerminalLook&) const = default;
};
TerminalLook LookOfAttribute(std::uint8_t attribute, bool brightBackgrounds, int terminalColours);

// The curses cursor visibility nearest to a video BIOS cursor shape:
// 0 hidden, 1 normal (a thin line), 2 very visible (a block).
int CursorVisibilityOf(const CursorState& cursor);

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

    struct Terminal;  // the curses side

private:
    explicit TerminalDevice(std::unique_ptr<Terminal> terminal);

    // Shows the current frame (or the too-small message) where it differs
    // from what the terminal shows.
    void Present();
    // Reads what the terminal has without waiting; true when a key or a
    // mouse report came for the program.
    bool ReadPending();
    // Presents, then blocks until input or the timeout (negative: none).
    // True when a key or a mouse report came.
    bool AwaitInput(int timeoutMilliseconds);
    void EnsureMouse();

    std::unique_ptr<Terminal> terminal_;
};

}  // namespace orben
