// Any bytes as "time.cfg": one whole record gives the offset, anything
// shorter leaves 0.0, and the file is never rewritten.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "private_directory.hpp"
#include "settings/time_offset.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orben::fuzz::EnterPrivateDirectory();
    const auto bytes = orben::fuzz::AsText(data, size);
    orben::fuzz::WriteFile("time.cfg", bytes);
    orben::LoadTimeOffset();
    double expected = 0.0;
    if (size >= 8) {
        std::uint64_t bits = 0;
        for (int i = 7; i >= 0; --i) bits = bits << 8 | data[i];
        expected = std::bit_cast<double>(bits);
    }
    const double offset = orben::TimeOffsetHours();
    if (std::bit_cast<std::uint64_t>(offset) != std::bit_cast<std::uint64_t>(expected)) std::abort();
    if (orben::fuzz::ReadFile("time.cfg") != bytes) std::abort();
    return 0;
}
