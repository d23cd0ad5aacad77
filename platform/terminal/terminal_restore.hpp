// Giving the terminal back to the shell however the program ends: at exit,
// and on the signals that end it or crash it (which also remove the
// temporary file being written, as in the runs without a terminal); and
// while a signal stops it (SIGTSTP, SIGTTIN, SIGTTOU), until it goes on. Everything a signal handler
// needs is prepared in advance, so that the handler only calls write and
// tcsetattr.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orben {

// From now on a request to end the program (SIGTERM, SIGINT, SIGHUP and the
// other signals that end a process, but not a crash) removes the temporary
// file it is writing first, in every mode. Signals the program was started
// with ignored stay ignored.
void CleanUpOnEndingSignals();

// Keeps the terminal modes of `fd` as the shell had them; false when `fd`
// is no terminal.
bool SaveShellModes(int fd);

// The bytes that undo the program's screen settings (mouse modes, colours,
// the cursor, the alternate screen); set again whenever those settings change.
void SetRestoreSequence(std::string_view text);

// From now on, exit and the ending signals give the terminal back.
void ArmTerminalRestore();
// The program has given the terminal back itself.
void DisarmTerminalRestore();
bool TerminalRestoreArmed();

// Writes the restore sequence and the shell's modes back, once. Async-signal-safe.
void GiveBackTerminal();
// True once after the process was stopped and continued: the terminal
// must be taken again (its modes, the screen) and drawn whole.
bool TakeResumed();
// The terminal has gone away: give back what can be, then end as a hang-up.
[[noreturn]] void EndAsHangUp();

// Writes all of `data`, resuming after signals. Async-signal-safe.
void WriteAll(int fd, const char* data, std::size_t length);
// The program's output to the terminal (standard output), whole: a stop
// that comes meanwhile waits until it is written, so that no part of a
// frame lands on the shell's screen.
void WriteToTerminal(const char* data, std::size_t length);

// A terminfo string without its padding ("$<5>"), for writing it raw;
// empty for an absent capability.
std::string Unpadded(const char* capability);

}  // namespace orben
