// The terminal device: opening and closing the terminal, and the waits.
// Output (by the renderer) and input (by the decoder) live in
// terminal_screen.cpp and terminal_reading.cpp, the terminal restore in
// terminal_restore.cpp.
#include "platform/terminal/terminal_device.hpp"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "base/exit_codes.hpp"
#include "platform/parallel_port.hpp"
#include "platform/terminal/terminal_caps.hpp"
#include "platform/terminal/terminal_curses.hpp"
#include "platform/terminal/terminal_restore.hpp"
#include "platform/terminal/terminfo_keys.hpp"
#include "platform/wall_clock.hpp"

namespace orben {
namespace {

using namespace terminal;

extern "C" void NoteResize(int) {}  // the wait it ends looks at the size

int TerminalFd() { return ::isatty(STDOUT_FILENO) ? STDOUT_FILENO : STDIN_FILENO; }

// The modes of a full-screen program: every key as it comes (Ctrl+C and
// Ctrl+S too), eight bits, no echo, CR stays CR.
void EnterRawModes(int fd) {
    termios modes{};
    if (::tcgetattr(fd, &modes) != 0) return;
    modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    modes.c_cflag |= CS8;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &modes);
}

std::int64_t MonotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace

bool StandardStreamsAreTerminals() { return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1; }

Result<std::unique_ptr<TerminalDevice>> TerminalDevice::Open() {
    if (TerminalRestoreArmed()) return Failure{TrString(cli_texts::kTerminalInUse), kExitFailure};
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    auto t = std::make_unique<Terminal>();
    const char* codeset = nl_langinfo(CODESET);
    t->utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;

    const int fd = TerminalFd();
    if (!SaveShellModes(fd)) return Failure{TerminalNeeded(), kExitFailure};
    const char* type = std::getenv("TERM");
    const std::string typeName = type != nullptr ? type : "";
    if (!LoadTerminfo(fd))
        return Failure{TrString(cli_texts::kUnknownTerminalType) + '"' + typeName + '"' +
                           TrString(cli_texts::kUnknownTerminalTypeEnd),
                       kExitFailure};
    if (StringCapability("cup") == nullptr) {
        // A terminal that cannot place the cursor cannot show a screen.
        UnloadTerminfo();
        return Failure{
            TrString(cli_texts::kTerminalType) + '"' + typeName + '"' + TrString(cli_texts::kCannotPlaceCursor),
            kExitFailure};
    }
    // What asks for memory comes first: once the terminal is taken, nothing
    // may fail before the restore is armed.
    SetUpScreen(*t);
    t->decoder = InputDecoder(t->utf8, TerminfoKeyStrings());
    PrepareRestore(*t);
    Terminal& terminal = *t;
    std::unique_ptr<TerminalDevice> device(new TerminalDevice(std::move(t)));

    EnterRawModes(fd);
    // The resize signal only ends a wait: blocked outside waits, it cannot
    // slip in between a look at the size and the sleep.
    struct sigaction onResize {};
    onResize.sa_handler = NoteResize;
    sigemptyset(&onResize.sa_mask);
    ::sigaction(SIGWINCH, &onResize, &terminal.previousResize);
    sigset_t resize;
    sigemptyset(&resize);
    sigaddset(&resize, SIGWINCH);
    ::sigprocmask(SIG_BLOCK, &resize, &terminal.waitMask);
    sigdelset(&terminal.waitMask, SIGWINCH);
    terminal.open = true;
    ArmTerminalRestore();
    device->StartClock();
    return device;
}

TerminalDevice::TerminalDevice(std::unique_ptr<Terminal> terminal) : terminal_(std::move(terminal)) {}

TerminalDevice::~TerminalDevice() { Finish(); }

void TerminalDevice::Finish() {
    Terminal& t = *terminal_;
    if (!t.open) return;
    try {
        // The last frame (shutdown leaves it cleared) stays on terminals
        // without an alternate screen.
        Present();
        MouseOff(t);
        ReleaseScreen(t);
    } catch (const std::bad_alloc&) {
        // Out of memory: the prepared restore sequence below, which needs
        // none, gives the terminal back all the same.
    }
    t.open = false;
    Input().mouse.Reset();
    GiveBackTerminal();  // the restore sequence and the shell's modes
    DisarmTerminalRestore();
    ::sigprocmask(SIG_SETMASK, &t.waitMask, nullptr);
    ::sigaction(SIGWINCH, &t.previousResize, nullptr);
    UnloadTerminfo();
}

void TerminalDevice::Present() {
    Terminal& t = *terminal_;
    if (!t.open) return;
    if (TakeResumed()) {
        // Back from a stop: the terminal may have been used in between,
        // in other modes, and may show anything.
        EnterRawModes(TerminalFd());
        SetUpScreen(t);
        if (t.mouseOn) SendToTerminal(kMouseReportsOn);
    }
    if (FollowSize(t) && !t.fits) Input().mouse.ForgetButtons();
    if (!t.fits) {
        RefreshTooSmall(t);
        return;
    }
    ShowFrame(t, CurrentFrame());
}

bool TerminalDevice::ReadPending(bool duringWait) {
    Terminal& t = *terminal_;
    if (!t.open) return false;
    const bool came = ReadTerminal(t, Input(), MonotonicNow(), duringWait);
    // Nothing more will come: the run cannot go on.
    if (duringWait && !came && t.hungUp) EndAsHangUp();
    return came;
}

void TerminalDevice::SleepUntilInput(std::int64_t milliseconds) {
    Terminal& t = *terminal_;
    std::int64_t wait = milliseconds;
    if (t.decoder.Waiting()) {
        // Wake when the Esc delay is over, to settle what the decoder holds.
        const std::int64_t escape =
            std::max<std::int64_t>(t.heldSince + kEscapeDelayMilliseconds - MonotonicNow(), 0);
        wait = wait < 0 ? escape : std::min(wait, escape);
    }
    timespec timeout{};
    if (wait >= 0) {
        timeout.tv_sec = static_cast<time_t>(wait / 1000);
        timeout.tv_nsec = static_cast<long>(wait % 1000) * 1'000'000;
    }
    // Sleeps until input, a signal (a resize, a continue) or the timeout;
    // the resize signal is let in only here.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    ::ppoll(&input, 1, wait >= 0 ? &timeout : nullptr, &t.waitMask);
}

std::int64_t TerminalDevice::SystemMilliseconds() { return MonotonicNow(); }

bool TerminalDevice::IsOpen() const { return terminal_->open; }

bool TerminalDevice::KeysReachProgram() const { return terminal_->fits; }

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

void TerminalDevice::DisableMouse() {
    Terminal& t = *terminal_;
    t.mouseDisabled = true;
    if (t.open) {
        MouseOff(t);
        Input().mouse.Reset();
    }
}

void TerminalDevice::WriteParallelPort(unsigned index, std::uint8_t value) { WriteParallelPortData(index, value); }

}  // namespace orben
