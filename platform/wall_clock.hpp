// The wall clock both devices show in the header: the real local time,
// and a virtual clock that starts at a given moment and advances with the
// milliseconds the program waits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/console_device.hpp"

namespace orben {

// Local time of the clock's start, from "YYYY-MM-DDTHH:MM:SS".
std::optional<WallClock> ParseClockStart(std::string_view text);
WallClock RealLocalTime();
// The wall clock `milliseconds` after `start`.
WallClock AdvanceClock(const WallClock& start, std::int64_t milliseconds);

}  // namespace orben
