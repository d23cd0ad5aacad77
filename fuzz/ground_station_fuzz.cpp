// Any bytes as "ao40.cfg": each whole record replaces its built-in value,
// the second is divided by 1000 in memory, and the file is never rewritten.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "private_directory.hpp"
#include "settings/ground_station.hpp"

namespace {

// NaN is unequal even to itself, so a record holding one would otherwise count as a mismatch.
bool Same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// Byte 7 goes in first and is shifted up, so the lowest byte comes first in the file whatever the
// machine's own order; the caller makes sure that all eight bytes are there.
double Record(const std::uint8_t* data, std::size_t index) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | data[index * 8 + static_cast<std::size_t>(i)];
    return std::bit_cast<double>(bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orben::fuzz::EnterPrivateDirectory();
    const auto bytes = orben::fuzz::AsText(data, size);
    orben::fuzz::WriteFile(orben::kGroundStationFileName, bytes);
    orben::LoadGroundStation();
    double expected[4] = {144.0, 0.0, 21.0, 1.0};
    // 20 bytes hold two whole records: for the third 24 <= 20 fails, so the last four bytes are
    // ignored.
    for (std::size_t i = 0; i < 4 && (i + 1) * 8 <= size; ++i) expected[i] = Record(data, i);
    expected[1] /= 1000.0;
    const orben::GroundStation& station = orben::Station();
    if (!Same(station.unknownAt0, expected[0]) || !Same(station.unknownAt8InThousands, expected[1]) ||
        !Same(station.unknownAt16, expected[2]) || !Same(station.unknownAt24, expected[3]))
        std::abort();
    if (orben::fuzz::ReadFile(orben::kGroundStationFileName) != bytes) std::abort();
    return 0;
}
