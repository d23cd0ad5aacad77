// The time-zone file: local time's offset from UTC.
#pragma once

namespace orben {

inline constexpr const char* kTimeConfigFileName = "time.cfg";

// Reads the time-zone file, or creates it holding 0.0.
void LoadTimeConfig();
// Local time's offset from UTC in hours, as loaded.
double TimeOffsetHours();

}  // namespace orben
