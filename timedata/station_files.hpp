// The ground-station record "ao40.cfg" and the rotor setting "Rotor.cfg",
// read (or created) once at start-up and kept for the whole run. Only the
// rotor's port index is ever used: it names the parallel port set low.
#pragma once

#include <cstdint>

namespace orben {

inline constexpr const char* kGroundStationFileName = "ao40.cfg";
inline constexpr const char* kRotorFileName = "Rotor.cfg";

// Four little-endian doubles. In memory the second is the file's value / 1000.
struct GroundStation {
    double StationValue1 = 144.0;
    double StationValue2 = 0.0;
    double StationValue3 = 21.0;
    double StationValue4 = 1.0;
};

// Five little-endian 16-bit words; the first names the rotor's parallel port.
struct RotorSettings {
    std::uint16_t RotorPortIndex = 0;
    std::uint16_t RotorWord2 = 0;
    std::uint16_t RotorWord3 = 0;
    std::uint16_t RotorWord4 = 0;
    std::uint16_t RotorWord5 = 5;
};

const GroundStation& Station();
RotorSettings& Rotor();

// Reads "ao40.cfg", or creates it with the built-in values. A shorter file
// keeps the built-in values for the records it lacks and is left as it is.
void LoadGroundStation();

// Reads "Rotor.cfg"; a missing file is created, a file shorter than 10
// bytes is replaced by the words read followed by the built-in values.
// Ends with ResetRotorPort.
void LoadRotorSettings();
// Writes the five words held to "Rotor.cfg", replacing what is there.
void WriteRotorSettings();
// All eight data lines of the rotor's parallel port low.
void ResetRotorPort();

}  // namespace orben
