// The exit codes of orben, the same in every mode, and the way a run that
// cannot go on reaches main.
#pragma once

#include <string>

namespace orben {

inline constexpr int kExitNormal = 0;        // the program ended as the user asked
inline constexpr int kExitFailure = 1;       // it could not start, or an output could not be written
inline constexpr int kExitBadUse = 2;        // bad arguments or a bad script
inline constexpr int kExitScriptRanOut = 3;  // the script ended while the program awaited a key

// Thrown where a run cannot go on (the script ran out, an output could not
// be written); main prints the message and returns the code. Nothing between
// the device and main catches it.
struct RunEnd {
    int exitCode = kExitFailure;
    std::string message;
};

}  // namespace orben
