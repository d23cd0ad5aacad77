#include "platform/terminal/terminal_restore.hpp"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/file_primitives.hpp"

namespace orben {
namespace {

// The terminal is given back before the process ends as any signal whose
// default action ends it: every signal but these (which stop, continue or
// are ignored by default, or cannot be caught).
constexpr int kSignalsThatDoNotEnd[] = {SIGCHLD, SIGCONT, SIGSTOP, SIGTSTP, SIGTTIN,
                                        SIGTTOU, SIGURG,  SIGWINCH, SIGKILL};
// The signals that stop the process: the terminal is given back before it
// stops and taken again once it goes on in the foreground.
constexpr int kStopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};
// Faults of the program itself: handled even where the caller ignores them.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT};
// Real-time signals run up to SIGRTMAX (not a constant).
constexpr int kSignalLimit = NSIG;

bool Among(int number, const int* begin, const int* end) { return std::find(begin, end, number) != end; }
bool EndsTheProcess(int number) {
    return !Among(number, std::begin(kSignalsThatDoNotEnd), std::end(kSignalsThatDoNotEnd));
}

// The shell's terminal modes and the strings that undo the program's screen
// settings. The strings are double-buffered, so a handler never sees one
// half-built.
struct TerminalRestore {
    int fd = -1;
    termios shellModes{};
    std::array<std::array<char, 512>, 2> reset{};
    std::array<std::size_t, 2> length{};
    volatile std::sig_atomic_t current = 0;
    volatile std::sig_atomic_t active = 0;
    volatile std::sig_atomic_t resumed = 0;  // the process was stopped and continued
    std::array<struct sigaction, kSignalLimit> previous{};
    std::array<bool, kSignalLimit> installed{};
    struct sigaction previousContinue{};
    bool atExitRegistered = false;
};
TerminalRestore gRestore;

// A signal that ends the program: the temporary file it is writing goes
// (the file it replaces stays as it was), the terminal is given back if it
// was taken, then the process ends as this signal.
extern "C" void CleanUpAndEnd(int signalNumber) {
    files::RemoveTemporaryInFlight();
    GiveBackTerminal();
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);  // delivered once the handler returns
}

bool IsCrash(int number) { return Among(number, std::begin(kCrashSignals), std::end(kCrashSignals)); }

struct sigaction EndingAction() {
    struct sigaction action {};
    action.sa_handler = CleanUpAndEnd;
    sigemptyset(&action.sa_mask);
    return action;
}

extern "C" void NoteContinued(int) { gRestore.resumed = 1; }

// True while the process group of the program owns the terminal (or when
// that cannot be told: then it goes on as before).
bool InForeground() {
    const pid_t owner = ::tcgetpgrp(gRestore.fd);
    return owner < 0 || owner == ::getpgrp();
}

// Stops the process as `signalNumber` stops it by default; returns once it
// is continued. Async-signal-safe.
void StopAs(int signalNumber) {
    struct sigaction stop {}, ours {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    ::sigaction(signalNumber, &stop, &ours);
    sigset_t only, before;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    ::raise(signalNumber);                       // held while its handler runs
    ::sigprocmask(SIG_UNBLOCK, &only, &before);  // the process stops here
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    ::sigaction(signalNumber, &ours, nullptr);
}

// A stop (kill -TSTP, a read or write from the background): the shell gets
// its terminal back first. Continued in the foreground, the terminal is
// the program's again and the device draws it whole at its next update;
// continued in the background (bg), the process stops again until it is
// in the foreground.
extern "C" void GiveBackTerminalAndStop(int signalNumber) {
    const int savedErrno = errno;
    const bool taken = gRestore.active != 0;
    GiveBackTerminal();
    StopAs(signalNumber);
    while (taken && !InForeground()) StopAs(SIGTTOU);
    if (taken) {
        gRestore.active = 1;
        gRestore.resumed = 1;
    }
    errno = savedErrno;
}

extern "C" void GiveBackTerminalAtExit() { GiveBackTerminal(); }

void InstallSignalHandlers() {
    const struct sigaction action = EndingAction();
    for (int number = 1; number < kSignalLimit && number <= SIGRTMAX; ++number) {
        const auto i = static_cast<std::size_t>(number);
        gRestore.installed[i] = false;
        if (!EndsTheProcess(number) || ::sigaction(number, nullptr, &gRestore.previous[i]) != 0) continue;
        // A request to end that the caller ignores (nohup) stays ignored.
        if (!IsCrash(number) && gRestore.previous[i].sa_handler == SIG_IGN) continue;
        gRestore.installed[i] = ::sigaction(number, &action, nullptr) == 0;
    }
    struct sigaction onStop {};
    onStop.sa_handler = GiveBackTerminalAndStop;
    sigemptyset(&onStop.sa_mask);
    for (const int number : kStopSignals) sigaddset(&onStop.sa_mask, number);
    onStop.sa_flags = SA_RESTART;
    for (const int number : kStopSignals) {
        const auto i = static_cast<std::size_t>(number);
        gRestore.installed[i] = false;
        // Stops the caller ignores (a shell without job control) stay ignored.
        if (::sigaction(number, nullptr, &gRestore.previous[i]) != 0 || gRestore.previous[i].sa_handler == SIG_IGN)
            continue;
        gRestore.installed[i] = ::sigaction(number, &onStop, nullptr) == 0;
    }
    struct sigaction onContinue {};
    onContinue.sa_handler = NoteContinued;
    sigemptyset(&onContinue.sa_mask);
    onContinue.sa_flags = SA_RESTART;
    ::sigaction(SIGCONT, &onContinue, &gRestore.previousContinue);
}

void RemoveSignalHandlers() {
    for (int number = 1; number < kSignalLimit; ++number) {
        const auto i = static_cast<std::size_t>(number);
        if (gRestore.installed[i]) ::sigaction(number, &gRestore.previous[i], nullptr);
        gRestore.installed[i] = false;
    }
    ::sigaction(SIGCONT, &gRestore.previousContinue, nullptr);
}

}  // namespace

void CleanUpOnEndingSignals() {
    const struct sigaction action = EndingAction();
    for (int number = 1; number < kSignalLimit && number <= SIGRTMAX; ++number) {
        struct sigaction current {};
        if (!EndsTheProcess(number) || IsCrash(number) || ::sigaction(number, nullptr, &current) != 0) continue;
        if (current.sa_handler != SIG_IGN) ::sigaction(number, &action, nullptr);
    }
}

void WriteAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

void WriteToTerminal(const char* data, std::size_t length) {
    sigset_t stops, before;
    sigemptyset(&stops);
    for (const int number : kStopSignals) sigaddset(&stops, number);
    ::sigprocmask(SIG_BLOCK, &stops, &before);
    WriteAll(STDOUT_FILENO, data, length);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

bool SaveShellModes(int fd) {
    gRestore.fd = fd;
    return ::tcgetattr(fd, &gRestore.shellModes) == 0;
}

void SetRestoreSequence(std::string_view text) {
    const int next = 1 - gRestore.current;
    auto& buffer = gRestore.reset[static_cast<std::size_t>(next)];
    const std::size_t length = std::min(text.size(), buffer.size());
    std::memcpy(buffer.data(), text.data(), length);
    gRestore.length[static_cast<std::size_t>(next)] = length;
    gRestore.current = next;
}

void ArmTerminalRestore() {
    gRestore.active = 1;
    InstallSignalHandlers();
    if (!gRestore.atExitRegistered) {
        std::atexit(GiveBackTerminalAtExit);
        gRestore.atExitRegistered = true;
    }
}

void DisarmTerminalRestore() {
    gRestore.active = 0;
    RemoveSignalHandlers();
}

bool TerminalRestoreArmed() { return gRestore.active != 0; }

void GiveBackTerminal() {
    if (!gRestore.active) return;
    gRestore.active = 0;
    const int which = gRestore.current;
    // CAN ends an escape sequence the program may have been cut off in.
    WriteAll(gRestore.fd, "\030", 1);
    WriteAll(gRestore.fd, gRestore.reset[static_cast<std::size_t>(which)].data(),
             gRestore.length[static_cast<std::size_t>(which)]);
    ::tcsetattr(gRestore.fd, TCSANOW, &gRestore.shellModes);
}

bool TakeResumed() {
    if (!gRestore.resumed) return false;
    gRestore.resumed = 0;
    return true;
}

void EndAsHangUp() {
    GiveBackTerminal();
    ::signal(SIGHUP, SIG_DFL);
    ::raise(SIGHUP);
    std::_Exit(129);
}

std::string Unpadded(const char* capability) {
    std::string text;
    if (capability == nullptr || capability == reinterpret_cast<const char*>(-1)) return text;
    for (const char* c = capability; *c != '\0'; ++c) {
        if (c[0] == '$' && c[1] == '<') {
            const char* end = std::strchr(c, '>');
            if (end != nullptr) {
                c = end;
                continue;
            }
        }
        text += *c;
    }
    return text;
}

}  // namespace orben
