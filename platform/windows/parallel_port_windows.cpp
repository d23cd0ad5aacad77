// Windows gives a program no parallel port of its own: the port is absent,
// and what would go to it is dropped.
#include "platform/parallel_port.hpp"

namespace orben {

std::string ParallelPortPath(unsigned) { return {}; }

bool WriteParallelPortDevice(const std::string&, std::uint8_t) { return false; }

void WriteParallelPortData(unsigned, std::uint8_t) {}

}  // namespace orben
