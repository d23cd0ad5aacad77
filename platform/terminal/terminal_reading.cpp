// The terminal device's input: the terminal's key strings, its mouse
// reporting, and the reads of its bytes through the decoder.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "base/exit_codes.hpp"
#include "platform/terminal/terminal_curses.hpp"
#include "platform/terminal/terminal_restore.hpp"

namespace orben::terminal {
namespace {

// Keys typed at the too-small message are dropped, except the two that end
// the program there: Esc and Ctrl+C.
constexpr std::uint8_t kCtrlC = 3;
bool EndsAtTooSmall(const PcKey& key) { return key.Is(keys::kEscape) || key.Is(kCtrlC); }

bool Deliver(Terminal& t, ConsoleInput& input, const std::vector<InputEvent>& events, bool duringWait) {
    bool came = false;
    for (const InputEvent& event : events) {
        if (event.kind == InputEvent::Kind::Key) {
            if (t.fits) {
                came = input.keys.Push(event.key) || came;
            } else if (EndsAtTooSmall(event.key)) {
                throw ProgramEnd(kExitNormal, "");
            }
            continue;
        }
        if (!t.mouseOn || !t.fits) continue;
        input.mouse.Take(std::clamp(event.mouse.column - t.left, 1, kScreenColumns),
                     std::clamp(event.mouse.row - t.top, 1, kScreenRows), event.mouse.pressed, event.mouse.released,
                     duringWait);
        came = true;
    }
    return came;
}

}  // namespace

const char* StringCapability(const char* name) {
    char* value = tigetstr(name);
    return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

void SendToTerminal(const char* text) { WriteToTerminal(text, std::strlen(text)); }

void PrepareRestore(const Terminal& t) {
    std::string text;
    if (t.mouseOn) text += kMouseReportsOff;
    for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) text += Unpadded(StringCapability(name));
    SetRestoreSequence(text);
}

bool MouseOn(Terminal& t) {
    // Terminals that report the mouse say so with their mouse key string.
    if (StringCapability("kmous") == nullptr && StringCapability("XM") == nullptr) return false;
    // The restore turns the reports off again before they are on.
    t.mouseOn = true;
    PrepareRestore(t);
    SendToTerminal(kMouseReportsOn);
    return true;
}

void MouseOff(Terminal& t) {
    if (!t.mouseOn) return;
    SendToTerminal(kMouseReportsOff);
    t.mouseOn = false;
    PrepareRestore(t);
}

bool ReadTerminal(Terminal& t, ConsoleInput& input, std::int64_t now, bool duringWait) {
    bool came = false;
    std::vector<InputEvent> events;
    for (;;) {
        pollfd terminalInput{STDIN_FILENO, POLLIN, 0};
        if (::poll(&terminalInput, 1, 0) <= 0) break;
        if ((terminalInput.revents & POLLIN) == 0) {
            if ((terminalInput.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) t.hungUp = true;
            break;
        }
        char buffer[512];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (count <= 0) {
            t.hungUp = true;  // end of input, or the terminal is gone
            break;
        }
        events.clear();
        t.decoder.Add(std::string_view(buffer, static_cast<std::size_t>(count)), events);
        if (t.decoder.Waiting()) t.heldSince = now;  // the delay counts from the latest byte
        came = Deliver(t, input, events, duringWait) || came;
    }
    if (t.decoder.Waiting() && now - t.heldSince >= kEscapeDelayMilliseconds) {
        events.clear();
        t.decoder.Timeout(events);
        came = Deliver(t, input, events, duringWait) || came;
    }
    return came;
}

}  // namespace orben::terminal
