// Runs the orben binary as a child with a time limit, and reports how it
// ended and what it used. For tests that must survive a hang or a crash of
// the program (a plain waitpid would hang the suite with it).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orben::test {

struct ChildOptions {
    std::filesystem::path program;        // empty: the orben binary
    std::filesystem::path directory;      // working directory of the child
    std::vector<std::string> arguments;   // after the program name
    std::chrono::milliseconds timeLimit{10'000};
    std::optional<uid_t> runAs;           // drop to this user and group (needs root; its coverage
                                          // counts go where ORBEN_UNPRIVILEGED_GCOV_PREFIX says)
    std::filesystem::path errorsFile;     // stderr; empty: /dev/null
    std::filesystem::path outputFile;     // stdout; empty: /dev/null
    bool outputReaderGone = false;        // stdout a pipe whose reader has closed it (outputFile unused)
    std::vector<std::string> environment; // NAME=value, for the child on top of this process's
};

struct ChildResult {
    int exitCode = -1;      // when it exited
    int signal = 0;         // when a signal ended it
    bool timedOut = false;  // killed at the time limit
    long peakResidentKb = 0;
    std::string errors;     // its stderr, when errorsFile was given
    std::string output;     // its stdout, when outputFile was given
    bool Exited(int code) const { return !timedOut && signal == 0 && exitCode == code; }
    std::string Describe() const;
};

// Starts the child and calls `whileRunning` (if given) with its pid every few
// milliseconds until it ends; then reaps it.
ChildResult RunChild(const ChildOptions& options, const std::function<void(pid_t)>& whileRunning = {});

// True while the process sleeps in the open() of a fifo that has no reader:
// a `screen` line naming a fifo holds the program there until the test
// opens the other end.
bool WaitsForFifo(pid_t pid);

// The text of /proc/PID/NAME, empty where the process has gone (a read of
// a file of an ended process fails, which the stream would throw).
std::string ProcessFileText(pid_t pid, const std::string& name);

// An unprivileged user id for tests that need permission checks to apply
// while the suite runs as root.
inline constexpr uid_t kUnprivilegedUser = 65534;

// For checks that root would pass through file permissions: when the suite
// runs as root, runs the current test again in a test program of its own as
// kUnprivilegedUser, records how that went and returns true (the caller then
// returns). Otherwise returns false and the test goes on in this process.
bool RerunAsUnprivilegedUserWhenRoot();

}  // namespace orben::test
