// The rotor setting "Rotor.cfg", read (or created) once at start-up and kept
// for the whole run. Only its port index is ever used: it names the parallel
// port set low at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/cp437.hpp"
#include "platform/console_device.hpp"

namespace orben {

inline constexpr const char* kRotorFileName = "Rotor.cfg";

// Five little-endian 16-bit words. Only the first is known; the others are
// named by their byte offset in the file.
struct RotorSettings {
    std::uint16_t portIndex = 0;  // the parallel port, 0 to 3; any other names none
    std::uint16_t unknownAt2 = 0;
    std::uint16_t unknownAt4 = 0;
    std::uint16_t unknownAt6 = 0;
    std::uint16_t unknownAt8 = 5;
};

const RotorSettings& Rotor();

// What LoadRotorSettings did with the file.
enum class RotorFileOutcome {
    Read,          // read whole (or longer) and left as it is
    Written,       // missing or short: created or completed (a failed write included)
    LeftReadOnly,  // short but read-only: left as it is, the built-in values fill in for this run
};

// Reads "Rotor.cfg"; a missing file is created, a file shorter than 10
// bytes is replaced by the words read followed by the built-in values,
// unless it is read-only (ConfigFileReadOnly). Ends with ResetRotorPort on
// the device.
RotorFileOutcome LoadRotorSettings(ConsoleDevice& device);
// Writes the five words held to "Rotor.cfg", replacing what is there.
void WriteRotorSettings();
// All eight data lines of the rotor's parallel port low.
void ResetRotorPort(ConsoleDevice& device);

}  // namespace orben
