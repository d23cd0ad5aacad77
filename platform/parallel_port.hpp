// The PC's parallel ports, reached through the Linux ppdev interface
// (/dev/parport0 to /dev/parport3). A port index comes from a file, so it
// is checked before anything is touched.
#pragma once

#include <cstdint>
#include <string>

namespace orben {

inline constexpr unsigned kParallelPortCount = 4;

// Only indexes 0 to 3 name a port; every device obeys this rule.
constexpr bool NamesParallelPort(unsigned index) { return index < kParallelPortCount; }

// "/dev/parportN" for a port index, empty for an index that names none.
std::string ParallelPortPath(unsigned index);

// Claims the port behind a ppdev device file, writes its data register and
// releases it. False when nothing was written: the file is missing, cannot
// be opened, is no ppdev device, or the port cannot be claimed.
bool WriteParallelPortDevice(const std::string& path, std::uint8_t value);

// Writes the data register of port `index`; any failure is silently ignored.
void WriteParallelPortData(unsigned index, std::uint8_t value);

}  // namespace orben
