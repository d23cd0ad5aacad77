/*
 * Holds five words in one static object, which the loader fills from the file, completes on disk
 * where needed, and then uses to set the port. Both file writes serialise that object, so it must
 * hold the wanted values before either is made.
 */
#include "settings/rotor.hpp"

#include <array>
#include <string>

#include "base/little_endian.hpp"
#include "platform/config_files.hpp"

namespace orben {
namespace {

constexpr std::size_t kRotorWords = 5;
constexpr std::size_t kWordSize = 2;

RotorSettings& State() {
    static RotorSettings rotor;
    return rotor;
}

std::array<std::uint16_t*, kRotorWords> RotorFields(RotorSettings& r) {
    return {&r.portIndex, &r.unknownAt2, &r.unknownAt4, &r.unknownAt6, &r.unknownAt8};
}

std::string RotorBytes() {
    std::string bytes;
    for (const std::uint16_t* field : RotorFields(State())) AppendLittleEndian(bytes, *field, kWordSize);
    return bytes;
}

}  // namespace

const RotorSettings& Rotor() { return State(); }

RotorFileOutcome LoadRotorSettings(ConsoleDevice& device) {
    RotorSettings& rotor = State();
    rotor = RotorSettings{};
    RotorFileOutcome outcome = RotorFileOutcome::Read;
    const auto bytes = ReadConfigFile(kRotorFileName, kRotorWords * kWordSize);
    if (!bytes) {
        CreateConfigFile(kRotorFileName, RotorBytes());
        outcome = RotorFileOutcome::Written;
    } else {
        const auto fields = RotorFields(rotor);
        // An odd last byte is dropped: 7 bytes give 3 words, and the last two keep 0 and 5.
        const std::size_t words = bytes->size() / kWordSize;
        for (std::size_t i = 0; i < words; ++i)
            *fields[i] = static_cast<std::uint16_t>(ReadLittleEndian(*bytes, i * kWordSize, kWordSize));
        // The rest keep their built-in values, in the file too unless it is protected.
        if (words < kRotorWords && ConfigFileReadOnly(kRotorFileName)) {
            outcome = RotorFileOutcome::LeftReadOnly;
        } else if (words < kRotorWords) {
            // Serialises State(), the object rotor refers to, so the words just read go back
            // unchanged ahead of the built-in ones.
            WriteRotorSettings();
            outcome = RotorFileOutcome::Written;
        }
    }
    // Comes after the load because the port index is taken from the settings, and runs on every
    // outcome.
    ResetRotorPort(device);
    return outcome;
}

void WriteRotorSettings() { ReplaceConfigFile(kRotorFileName, RotorBytes()); }

void ResetRotorPort(ConsoleDevice& device) { device.WriteParallelPort(State().portIndex, 0); }

}  // namespace orben
