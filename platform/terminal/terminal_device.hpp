// The console in a real terminal, on terminfo: the frame is shown in the
// terminal's colours, keys arrive as the PC keyboard delivers them, and the
// terminal's mouse reports stand in for the mouse driver. Output goes out
// only when the program is about to wait; every wait blocks in the kernel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/result.hpp"
#include "platform/system_console_device.hpp"
#include "platform/terminal/terminal_look.hpp"
#include "texts/cli_texts.hpp"

namespace orben {

// True when standard input and output are both terminals.
bool StandardStreamsAreTerminals();
// What the program says when it has no terminal to run on.
inline std::string TerminalNeeded() { return TrString(cli_texts::kNeedsTerminal); }

class TerminalDevice final : public SystemConsoleDevice {
public:
    // Takes over the terminal of standard input and output, or says why
    // the terminal cannot be used.
    static Result<std::unique_ptr<TerminalDevice>> Open();
    ~TerminalDevice() override;
    TerminalDevice(const TerminalDevice&) = delete;
    TerminalDevice& operator=(const TerminalDevice&) = delete;

    WallClock Now() override;
    bool MouseDriverPresent() override;
    void DisableMouse() override;
    void WriteParallelPort(unsigned index, std::uint8_t value) override;
    void Finish() override;

    struct Terminal;  // the terminal side

private:
    explicit TerminalDevice(std::unique_ptr<Terminal> terminal);

    // Shows the current frame (or the too-small message) where it differs
    // from what the terminal shows.
    void Present() override;
    bool ReadPending(bool duringWait) override;
    // Blocks in the kernel until input, a signal (a resize, a continue) or
    // the timeout; a held Esc wakes it when its delay is over.
    void SleepUntilInput(std::int64_t milliseconds) override;
    std::int64_t SystemMilliseconds() override;
    bool IsOpen() const override;
    // At the too-small message keys do not reach the page behind it.
    bool KeysReachProgram() const override;
    void EnsureMouse();

    std::unique_ptr<Terminal> terminal_;
};

}  // namespace orben
