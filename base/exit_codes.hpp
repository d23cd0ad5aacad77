// The exit codes of orben, the same in every mode, and the way a run that
// cannot go on reaches main.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace orben {

inline constexpr int kExitNormal = 0;        // the program ended as the user asked
inline constexpr int kExitFailure = 1;       // it could not start, or an output could not be written
inline constexpr int kExitBadUse = 2;        // bad arguments or a bad script
inline constexpr int kExitScriptRanOut = 3;  // the script ended while the program awaited a key

// Thrown where a run cannot go on (the script ran out, an output could not
// be written); main prints the message and returns the code. Nothing between
// the device and main catches it (see base/result.hpp).
class ProgramEnd : public std::exception {
public:
    ProgramEnd(int exitCode, std::string message) : exitCode_(exitCode), message_(std::move(message)) {}
    int exitCode() const { return exitCode_; }
    // German, UTF-8; empty for a normal end.
    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int exitCode_;
    std::string message_;
};

}  // namespace orben
