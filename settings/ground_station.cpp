/*
 * Fills one function-local static record of four doubles from the file, or writes the built-in
 * values out when the read gives nothing; until the load runs, Station returns the built-in
 * values.
 */
#include "settings/ground_station.hpp"

#include <array>
#include <cstdint>
#include <string>

#include "base/bit_cast.hpp"
#include "base/little_endian.hpp"
#include "platform/config_files.hpp"

namespace orben {
namespace {

constexpr std::size_t kStationRecords = 4;
constexpr double kThousand = 1000.0;

GroundStation& State() {
    static GroundStation station;
    return station;
}

std::array<double*, kStationRecords> StationFields(GroundStation& s) {
    return {&s.unknownAt0, &s.unknownAt8InThousands, &s.unknownAt16, &s.unknownAt24};
}

}  // namespace

const GroundStation& Station() { return State(); }

void LoadGroundStation() {
    GroundStation& station = State();
    station = GroundStation{};
    const auto fields = StationFields(station);
    const auto bytes = ReadConfigFile(kGroundStationFileName, kStationRecords * sizeof(double));
    if (!bytes) {
        std::string created;
        for (const double* field : fields) AppendLittleEndian(created, BitCast<std::uint64_t>(*field), 8);
        CreateConfigFile(kGroundStationFileName, created);
    } else {
        // Integer division drops a partial record: 20 bytes give 2 records, and the last two
        // fields keep their built-in values.
        const std::size_t records = bytes->size() / sizeof(double);
        for (std::size_t i = 0; i < records; ++i)
            *fields[i] = BitCast<double>(ReadLittleEndian(*bytes, i * sizeof(double), sizeof(double)));
    }
    // Scaled last, after a new file has been written, so the file holds the undivided value;
    // 2400.0 in the file becomes 2.4 here.
    station.unknownAt8InThousands /= kThousand;
}

}  // namespace orben
