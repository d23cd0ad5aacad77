// The clock and date texts of the page header, and timed waits.
#pragma once

#include <cstdint>
#include <string>

namespace orben {

// Waits n milliseconds: up to 20 ms as one plain delay, longer waits in
// 1 ms steps until the console's steady clock shows n ms gone, so a wait
// across midnight lasts its full length.
void ClockWait(std::int32_t milliseconds);

// Hours as hh:mm:ss, rounded to the nearest second (23.9999 gives 24:00:00).
std::string HoursToText(long double hours);
// The time of day brought into 0..24 hours first; at most 12 characters.
std::string TimeText(long double hours);
// "05.Mrz 2024 ": two-digit day, month name, the year and one blank.
std::string DateText(double day, double month, double year);

}  // namespace orben
