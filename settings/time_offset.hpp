// The time-zone file "time.cfg": local time's offset from UTC.
#pragma once

namespace orben {

inline constexpr const char* kTimeOffsetFileName = "time.cfg";

// Reads the time-zone file, or creates it holding 0.0.
void LoadTimeOffset();
// Local time's offset from UTC in hours, as loaded.
double TimeOffsetHours();

}  // namespace orben
