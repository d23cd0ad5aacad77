/*
 * Loads two small binary settings files into one state object that lives for the whole run. Both
 * loaders first restore the built-in values, then lay the file's complete records over them, so a
 * short file still leaves every field defined. A missing file is created from those same values.
 * The rotor loader ends by setting the port, which needs the index it has just loaded.
 */
#include "timedata/station_files.hpp"

#include <array>
#include <string>
#include <string_view>

#include "base/bit_cast.hpp"
#include "platform/config_files.hpp"
#include "ui/console.hpp"
#include "base/little_endian.hpp"

namespace orben {
namespace {

constexpr std::size_t kStationRecords = 4;
constexpr std::size_t kRotorWords = 5;
constexpr double kStationValue2Scale = 1000.0;

struct StationFilesState {
    GroundStation station;
    RotorSettings rotor;
};

StationFilesState& State() {
    static StationFilesState state;
    return state;
}

// The order here is the order of the records in the file; swapping two entries changes the file's
// layout.
std::array<double*, kStationRecords> StationFields(GroundStation& s) {
    return {&s.StationValue1, &s.StationValue2, &s.StationValue3, &s.StationValue4};
}

std::array<std::uint16_t*, kRotorWords> RotorFields(RotorSettings& r) {
    return {&r.RotorPortIndex, &r.RotorWord2, &r.RotorWord3, &r.RotorWord4, &r.RotorWord5};
}

std::string RotorBytes() {
    std::string bytes;
    // Takes the words from the shared state, so a change must be stored there before the bytes are
    // built.
    for (const std::uint16_t* field : RotorFields(State().rotor)) AppendLittleEndian(bytes, *field, 2);
    return bytes;
}

}  // namespace

const GroundStation& Station() { return State().station; }
RotorSettings& Rotor() { return State().rotor; }

void LoadGroundStation() {
    GroundStation& station = State().station;
    // Also undoes the scaling of an earlier load, so a repeated call does not divide twice.
    station = GroundStation{};
    const auto fields = StationFields(station);
    // The loop below has no bound of its own: it relies on at most 32 bytes coming back, one
    // record per field.
    const auto bytes = ReadConfigFile(kGroundStationFileName, kStationRecords * sizeof(double));
    if (!bytes) {
        std::string created;
        for (const double* field : fields) AppendLittleEndian(created, BitCast<std::uint64_t>(*field), 8);
        CreateConfigFile(kGroundStationFileName, created);
    } else {
        // Only whole records count: 20 bytes give two, and the last four bytes are ignored.
        const std::size_t records = bytes->size() / sizeof(double);
        for (std::size_t i = 0; i < records; ++i)
            *fields[i] = BitCast<double>(ReadLittleEndian(*bytes, i * sizeof(double), sizeof(double)));
    }
    // Done after both branches, so a newly created file holds the unscaled value. A stored 500
    // becomes 0.5.
    station.StationValue2 /= kStationValue2Scale;
}

void LoadRotorSettings() {
    RotorSettings& rotor = State().rotor;
    rotor = RotorSettings{};
    const auto bytes = ReadConfigFile(kRotorFileName, kRotorWords * 2);
    if (!bytes) {
        CreateConfigFile(kRotorFileName, RotorBytes());
    } else {
        const auto fields = RotorFields(rotor);
        // Seven bytes give three words; the odd byte is dropped, and the file is then rewritten
        // with all five.
        const std::size_t words = bytes->size() / 2;
        for (std::size_t i = 0; i < words; ++i)
            *fields[i] = static_cast<std::uint16_t>(ReadLittleEndian(*bytes, i * 2, 2));
        if (words < kRotorWords) WriteRotorSettings();  // the rest keep their built-in values
    }
    ResetRotorPort();
}

void WriteRotorSettings() { ReplaceConfigFile(kRotorFileName, RotorBytes()); }

void ResetRotorPort() { Device().WriteParallelPort(State().rotor.RotorPortIndex, 0); }

}  // namespace orben
