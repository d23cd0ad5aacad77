// Inside the terminal device: its state on curses and the pieces of curses
// glue that the device's files share. Only the terminal device includes it.
#pragma once

#include <array>
#include <cstdint>

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/console_device.hpp"
#include "platform/terminal_device.hpp"
#include "platform/terminal_input.hpp"
#include "platform/terminal_output.hpp"

namespace orben {

struct TerminalDevice::Terminal {
    SCREEN* screen = nullptr;
    bool open = false;
    bool utf8 = false;

    // What the terminal shows.
    int lines = -1, columns = -1;
    bool fits = false;
    int left = 0, top = 0;
    TerminalOutput output;

    // Input.
    KeyInput keys;
    bool mouseTried = false;
    bool mouseOn = false;
    bool mouseDisabled = false;
    bool buttonMotion = false;  // the xterm mode switched on by hand
    MouseStates mouse;

    std::int64_t startMilliseconds = 0;
};

namespace terminal {

using Terminal = TerminalDevice::Terminal;

// A terminfo string capability, or nullptr when the terminal lacks it.
const char* StringCapability(const char* name);
// Writes a mode switch curses has no call for, after what curses holds back.
void SendAfterCurses(const char* text);

// The xterm mouse mode that also reports motion while a button is held.
// curses switches only press and release reporting on by itself.
inline constexpr const char* kButtonMotionOn = "\033[?1002h";
inline constexpr const char* kButtonMotionOff = "\033[?1002l";

// Output (terminal_screen.cpp).
// Reads what the terminal can do from terminfo.
void SetUpScreen(Terminal& t);
// The terminal's contents are no longer known (after a stop, say): the
// next update draws everything.
void ForgetScreen(Terminal& t);
// Before curses ends: the cursor shown, the colours and character set reset.
void ReleaseScreen(Terminal& t);
// Follows a change of the window's size; true when it changed.
bool FollowSize(Terminal& t);
// Shows the too-small message as drawn.
void RefreshTooSmall(Terminal& t);
// Shows the frame where it differs from what the terminal shows.
void ShowFrame(Terminal& t, const Frame& frame);

// Input (terminal_mouse.cpp).
// The restore sequence for the current settings.
void PrepareRestore(const Terminal& t);
// Switches the terminal's mouse reporting on; false when it has none.
bool MouseOn(Terminal& t);
void MouseOff(Terminal& t);
// One read of the terminal; true when it gave the program a key or a mouse report.
bool TakeInput(Terminal& t, int result, wint_t value);

}  // namespace terminal
}  // namespace orben
