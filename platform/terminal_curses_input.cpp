// The curses side of the terminal device's input: the terminal's mouse
// reporting, and the reads of keys and mouse events.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/terminal_curses.hpp"
#include "platform/terminal_restore.hpp"

namespace orben::terminal {
namespace {

// True when the terminal speaks the xterm mouse protocol, whose motion
// reporting curses does not switch on by itself.
bool XtermMouse() {
    const char* keyMouse = StringCapability("kmous");
    if (keyMouse == nullptr || std::strncmp(keyMouse, "\033[", 2) != 0) return false;
    const char* mouseMode = StringCapability("XM");
    return mouseMode == nullptr || (std::strstr(mouseMode, "1002") == nullptr && std::strstr(mouseMode, "1003") == nullptr);
}

void TakeMouseEvent(Terminal& t, const MEVENT& event) {
    const int column = std::clamp(event.x - t.left + 1, 1, kScreenColumns);
    const int row = std::clamp(event.y - t.top + 1, 1, kScreenRows);
    const mmask_t state = event.bstate;
    unsigned pressed = 0, released = 0;
    if (state & BUTTON1_PRESSED) pressed |= 1u;
    if (state & BUTTON1_RELEASED) released |= 1u;
    if (state & BUTTON3_PRESSED) pressed |= 2u;
    if (state & BUTTON3_RELEASED) released |= 2u;
    t.mouse.Take(column, row, pressed, released);
}

bool HandleMouse(Terminal& t) {
    // Events that came together are handed out newest first: take them
    // all, then in the order they happened.
    std::vector<MEVENT> events;
    for (MEVENT event{}; events.size() < 64 && getmouse(&event) == OK;) events.push_back(event);
    if (events.empty() || !t.mouseOn || !t.fits) return false;
    for (auto event = events.rbegin(); event != events.rend(); ++event) TakeMouseEvent(t, *event);
    return true;
}

}  // namespace

const char* StringCapability(const char* name) {
    char* value = tigetstr(name);
    return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

void SendAfterCurses(const char* text) {
    doupdate();
    WriteAll(STDOUT_FILENO, text, std::strlen(text));
}

void PrepareRestore(const Terminal& t) {
    std::string text;
    if (t.mouseOn && t.buttonMotion) {
        text += kButtonMotionOff;
        const char* mouseMode = StringCapability("XM");
        text += mouseMode != nullptr ? std::string(tiparm(mouseMode, 0)) : std::string("\033[?1000l");
    }
    for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) text += Unpadded(StringCapability(name));
    SetRestoreSequence(text);
}

bool MouseOn(Terminal& t) {
    mouseinterval(0);  // presses and releases as they come, no clicks made of them
    const mmask_t wanted =
        BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED | REPORT_MOUSE_POSITION;
    if (mousemask(wanted, nullptr) == 0 || !has_mouse()) {
        mousemask(0, nullptr);
        return false;
    }
    t.mouseOn = true;
    if (XtermMouse()) {
        SendAfterCurses(kButtonMotionOn);
        t.buttonMotion = true;
    }
    PrepareRestore(t);
    return true;
}

void MouseOff(Terminal& t) {
    if (!t.mouseOn) return;
    if (t.buttonMotion) SendAfterCurses(kButtonMotionOff);
    mousemask(0, nullptr);
    t.mouseOn = false;
    t.buttonMotion = false;
    t.mouse.Reset();
    PrepareRestore(t);
}

bool TakeInput(Terminal& t, int result, wint_t value) {
    t.keys.SetAccepting(t.fits);  // keys typed at the too-small message are dropped
    if (result == KEY_CODE_YES) {
        const int code = static_cast<int>(value);
        if (code == KEY_MOUSE) {
            const bool escape = t.keys.EndOfReads();
            return HandleMouse(t) || escape;
        }
        if (code == KEY_RESIZE) return t.keys.EndOfReads();
        const char* name = keyname(code);
        return t.keys.TakeKeyCode(code, name != nullptr ? name : "");
    }
    return t.keys.TakeCharacter(static_cast<char32_t>(value));
}

}  // namespace orben::terminal
