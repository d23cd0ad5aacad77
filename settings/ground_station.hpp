// The ground-station record "ao40.cfg", read (or created) once at start-up
// and kept for the whole run. Nothing in the program uses its values.
#pragma once

namespace orben {

inline constexpr const char* kGroundStationFileName = "ao40.cfg";

// Four little-endian doubles. What they stand for is not known, so each is
// named by its byte offset in the file.
struct GroundStation {
    double unknownAt0 = 144.0;
    double unknownAt8InThousands = 0.0;  // in memory the file's value / 1000
    double unknownAt16 = 21.0;
    double unknownAt24 = 1.0;
};

const GroundStation& Station();

// Reads "ao40.cfg", or creates it with the built-in values. A shorter file
// keeps the built-in values for the records it lacks and is left as it is.
void LoadGroundStation();

}  // namespace orben
