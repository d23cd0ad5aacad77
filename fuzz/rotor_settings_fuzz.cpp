// Any bytes as "Rotor.cfg": the whole words read replace the built-in
// values, a file of fewer than five words is rewritten as the five words
// then held, a longer one is left as it is, and the port the first word
// names is set to 0 exactly once, whatever the index.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "private_directory.hpp"
#include "settings/rotor.hpp"
#include "tests/harness/fake_device.hpp"
#include "ui/console.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orben::fuzz::EnterPrivateDirectory();
    static orben::test::FakeDevice device;
    static const bool ready = (orben::InitConsole(device), true);
    (void)ready;
    device.portWrites.clear();

    const auto bytes = orben::fuzz::AsText(data, size);
    orben::fuzz::WriteFile(orben::kRotorFileName, bytes);
    orben::LoadRotorSettings(device);

    std::uint16_t expected[5] = {0, 0, 0, 0, 5};
    const std::size_t words = size / 2 < 5 ? size / 2 : 5;
    for (std::size_t i = 0; i < words; ++i)
        expected[i] = static_cast<std::uint16_t>(data[2 * i] | data[2 * i + 1] << 8);
    const orben::RotorSettings& rotor = orben::Rotor();
    const std::uint16_t held[5] = {rotor.portIndex, rotor.unknownAt2, rotor.unknownAt4, rotor.unknownAt6,
                                   rotor.unknownAt8};
    for (int i = 0; i < 5; ++i)
        if (held[i] != expected[i]) std::abort();

    std::string file(bytes);
    if (words < 5) {
        file.clear();
        for (const std::uint16_t word : expected) {
            file += static_cast<char>(word & 0xFF);
            file += static_cast<char>(word >> 8);
        }
    }
    if (orben::fuzz::ReadFile(orben::kRotorFileName) != file) std::abort();
    if (device.portWrites.size() != 1 || device.portWrites[0].first != expected[0] ||
        device.portWrites[0].second != 0)
        std::abort();
    return 0;
}
