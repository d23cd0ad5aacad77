// Inside the terminal device: its state and the pieces of terminfo glue
// that the device's files share. Only the terminal device includes it.
#pragma once

#include <signal.h>

#include <array>
#include <cstdint>
#include <vector>

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/console_device.hpp"
#include "platform/system_console_device.hpp"
#include "platform/terminal/input_decoder.hpp"
#include "platform/terminal/terminal_device.hpp"
#include "platform/terminal/terminal_output.hpp"

namespace orben {

struct TerminalDevice::Terminal {
    bool open = false;
    bool utf8 = false;

    // What the terminal shows.
    int lines = -1, columns = -1;
    bool fits = false;
    int left = 0, top = 0;
    TerminalOutput output;

    // Input.
    InputDecoder decoder;
    std::int64_t heldSince = 0;  // when the decoder began to hold bytes (an Esc)
    bool mouseTried = false;
    bool mouseOn = false;
    bool mouseDisabled = false;
    sigset_t waitMask{};  // the signal mask while waiting; outside waits the resize signal is blocked
    struct sigaction previousResize{};
    bool hungUp = false;
};

namespace terminal {

using Terminal = TerminalDevice::Terminal;

// A terminfo string capability, or nullptr when the terminal lacks it.
const char* StringCapability(const char* name);
// Writes a mode switch straight to the terminal.
void SendToTerminal(const char* text);

// Mouse reports of every press, release and movement, in the SGR encoding.
inline constexpr const char* kMouseReportsOn = "\033[?1000h\033[?1003h\033[?1006h";
inline constexpr const char* kMouseReportsOff = "\033[?1006l\033[?1003l\033[?1000l";
// How long an Esc waits for the rest of a sequence.
inline constexpr int kEscapeDelayMilliseconds = 25;

// Output (terminal_screen.cpp).
// Reads what the terminal can do from terminfo.
void SetUpScreen(Terminal& t);
// The terminal's contents are no longer known (after a stop, say): the
// next update draws everything.
void ForgetScreen(Terminal& t);
// Before the terminal is given back: the colours and character set reset,
// the cursor on the bottom line.
void ReleaseScreen(Terminal& t);
// Follows a change of the window's size; true when it changed.
bool FollowSize(Terminal& t);
// Shows the too-small message as drawn.
void RefreshTooSmall(Terminal& t);
// Shows the frame where it differs from what the terminal shows.
void ShowFrame(Terminal& t, const Frame& frame);

// Input (terminal_reading.cpp).
// The restore sequence for the current settings.
void PrepareRestore(const Terminal& t);
// Switches the terminal's mouse reporting on; false when it has none.
bool MouseOn(Terminal& t);
void MouseOff(Terminal& t);
// Reads and decodes what the terminal has, without waiting, into `input`;
// settles a held Esc once its delay has passed. True when a key or a mouse
// report came for the program. `duringWait`: the bytes came while the
// program waited.
bool ReadTerminal(Terminal& t, ConsoleInput& input, std::int64_t now, bool duringWait);

}  // namespace terminal
}  // namespace orben
