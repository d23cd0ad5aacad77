// The time-zone file "time.cfg": local time's offset from UTC, read (or
// created) once at start-up. Nothing in the program uses it: the header
// clock shows the device's local time.
#pragma once

namespace orben {

inline constexpr const char* kTimeOffsetFileName = "time.cfg";

// Reads the time-zone file, or creates it holding 0.0.
void LoadTimeOffset();
// Local time's offset from UTC in hours, as loaded.
double TimeOffsetHours();

}  // namespace orben
