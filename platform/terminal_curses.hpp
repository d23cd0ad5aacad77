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

namespace orben {

struct TerminalDevice::Terminal {
    struct Glyph {
        wchar_t character = L' ';
        attr_t extra = A_NORMAL;
    };

    SCREEN* screen = nullptr;
    bool open = false;
    bool utf8 = false;
    int colours = 0;  // 16, 8 or 0
    bool greyOnBlackIsPairZero = false;
    std::array<Glyph, 256> glyphs{};
    std::array<int, 256> pairs{};  // terminal foreground * 16 + background; -1: none yet
    int nextPair = 1;

    // What the terminal shows.
    int lines = -1, columns = -1;
    bool fits = false;
    int left = 0, top = 0;
    std::array<std::uint16_t, static_cast<std::size_t>(kScreenColumns * kScreenRows)> shown{};
    bool shownValid = false;
    bool brightShown = false;
    int cursorVisibility = -1;
    // The frame last presented, to skip all work while nothing changes.
    ScreenImage lastImage{};
    CursorState lastCursor{};
    PointerOverlay lastPointer{};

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
// The colours and the glyph for each code page 437 character.
void SetUpScreen(Terminal& t);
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
