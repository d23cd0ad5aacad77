// The terminal device: opening and closing the terminal, and the waits.
// Output (by the renderer) and input (on curses) live in terminal_screen.cpp
// and terminal_curses_input.cpp, the terminal restore in terminal_restore.cpp.
#include "platform/terminal_device.hpp"

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/parallel_port.hpp"
#include "platform/terminal_curses.hpp"
#include "platform/terminal_restore.hpp"
#include "platform/wall_clock.hpp"

namespace orben {
namespace {

using namespace terminal;

std::int64_t MonotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace

bool StandardStreamsAreTerminals() { return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1; }

std::unique_ptr<TerminalDevice> TerminalDevice::Open(std::string& error) {
    if (TerminalRestoreArmed()) {
        error = "the terminal is already in use";
        return nullptr;
    }
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    auto t = std::make_unique<Terminal>();
    const char* codeset = nl_langinfo(CODESET);
    t->utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;

    if (!SaveShellModes(::isatty(STDOUT_FILENO) ? STDOUT_FILENO : STDIN_FILENO)) {
        error = "a terminal is needed";
        return nullptr;
    }
    t->screen = newterm(nullptr, stdout, stdin);
    if (t->screen == nullptr) {
        const char* type = std::getenv("TERM");
        error = std::string("cannot work with the terminal type \"") + (type != nullptr ? type : "") + "\"";
        return nullptr;
    }
    set_term(t->screen);
    if (StringCapability("cup") == nullptr) {
        // A terminal that cannot place the cursor cannot show a screen.
        endwin();
        delscreen(t->screen);
        const char* type = std::getenv("TERM");
        error = std::string("the terminal type \"") + (type != nullptr ? type : "") + "\" cannot place the cursor";
        return nullptr;
    }
    raw();  // Ctrl+C, Ctrl+S and the like arrive as keys
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    set_escdelay(25);
    // curses sets the terminal up (alternate screen, keypad) in its first
    // refresh; after that it draws nothing, so its reads never write.
    refresh();
    SetUpScreen(*t);
    t->open = true;
    t->startMilliseconds = MonotonicNow();

    PrepareRestore(*t);
    ArmTerminalRestore();
    return std::unique_ptr<TerminalDevice>(new TerminalDevice(std::move(t)));
}

TerminalDevice::TerminalDevice(std::unique_ptr<Terminal> terminal) : terminal_(std::move(terminal)) {}

TerminalDevice::~TerminalDevice() { Finish(); }

void TerminalDevice::Finish() {
    Terminal& t = *terminal_;
    if (!t.open) return;
    // The last frame (shutdown leaves it cleared) stays on terminals
    // without an alternate screen.
    Present();
    t.open = false;
    MouseOff(t);
    ReleaseScreen(t);
    endwin();
    DisarmTerminalRestore();
    delscreen(t.screen);
    t.screen = nullptr;
}

void TerminalDevice::Present() {
    Terminal& t = *terminal_;
    if (!t.open) return;
    if (TakeResumed()) {
        // Back from a stop: curses has set its own mouse mode again and
        // the terminal may show anything.
        if (t.buttonMotion) SendAfterCurses(kButtonMotionOn);
        ForgetScreen(t);
    }
    if (FollowSize(t) && !t.fits) t.mouse.ForgetButtons();
    if (!t.fits) {
        RefreshTooSmall(t);
        return;
    }
    ShowFrame(t, CurrentFrame());
}

bool TerminalDevice::ReadPending() {
    Terminal& t = *terminal_;
    if (!t.open) return false;
    bool came = false;
    for (;;) {
        wint_t value = 0;
        const int result = wget_wch(stdscr, &value);
        if (result == ERR) break;
        came = TakeInput(t, result, value) || came;
    }
    t.keys.SetAccepting(t.fits);
    return t.keys.EndOfReads() || came;
}

bool TerminalDevice::AwaitInput(int timeoutMilliseconds) {
    Terminal& t = *terminal_;
    const std::int64_t deadline = timeoutMilliseconds < 0 ? INT64_MAX : MonotonicNow() + timeoutMilliseconds;
    bool hungUp = false;
    for (;;) {
        Present();
        if (ReadPending()) return true;
        if (LINES != t.lines || COLS != t.columns) continue;  // show the new size before waiting on
        if (hungUp) EndAsHangUp();
        int wait = -1;
        if (timeoutMilliseconds >= 0) {
            const std::int64_t remaining = deadline - MonotonicNow();
            if (remaining <= 0) return false;
            wait = static_cast<int>(std::min<std::int64_t>(remaining, INT_MAX));
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, wait);
        if (ready == 0 && MonotonicNow() >= deadline) return false;
        if (ready > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) hungUp = true;
        // A signal (a resize) ends the poll early; the loop shows and reads what it brought.
    }
}

bool TerminalDevice::KeyAvailable() {
    Present();
    ReadPending();
    return terminal_->fits && !terminal_->keys.Empty();
}

std::uint8_t TerminalDevice::ReadKey() {
    Terminal& t = *terminal_;
    while (!KeyAvailable()) AwaitInput(-1);
    return t.keys.Pop();
}

void TerminalDevice::WaitForInput(int timeoutMilliseconds) {
    Terminal& t = *terminal_;
    if (KeyAvailable()) return;
    // A mouse state to hand out ends one wait only, so a loop that never
    // looks at the mouse still sleeps.
    if (t.mouse.TakeNews()) return;
    AwaitInput(timeoutMilliseconds);
    t.mouse.TakeNews();
}

void TerminalDevice::Sleep(int milliseconds) {
    const std::int64_t deadline = MonotonicNow() + std::max(milliseconds, 0);
    if (milliseconds <= 0) Present();
    for (std::int64_t remaining = milliseconds; remaining > 0; remaining = deadline - MonotonicNow())
        AwaitInput(static_cast<int>(remaining));
}

std::int64_t TerminalDevice::MonotonicMilliseconds() { return MonotonicNow() - terminal_->startMilliseconds; }

WallClock TerminalDevice::Now() { return RealLocalTime(); }

void TerminalDevice::EnsureMouse() {
    Terminal& t = *terminal_;
    if (t.mouseTried || t.mouseDisabled || !t.open) return;
    t.mouseTried = true;
    MouseOn(t);
}

bool TerminalDevice::MouseDriverPresent() {
    EnsureMouse();
    return terminal_->mouseOn;
}

MouseReport TerminalDevice::PollMouse() {
    Terminal& t = *terminal_;
    EnsureMouse();
    Present();
    ReadPending();
    const MouseReport state = t.mouse.Poll(MonotonicNow());
    return t.mouseOn ? state : MouseReport{};
}

void TerminalDevice::DisableMouse() {
    Terminal& t = *terminal_;
    t.mouseDisabled = true;
    if (t.open) MouseOff(t);
}

void TerminalDevice::WriteParallelPort(unsigned index, std::uint8_t value) { WriteParallelPortData(index, value); }

}  // namespace orben
