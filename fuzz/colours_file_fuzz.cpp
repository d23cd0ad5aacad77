// Any bytes as "farben.col": the two colours are the first two bytes, the
// defaults stand in for bytes the file lacks, and the file is left as it was.
#include <cstdint>
#include <cstdlib>

#include "private_directory.hpp"
#include "ui/colours.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orben::fuzz::EnterPrivateDirectory();
    const auto bytes = orben::fuzz::AsText(data, size);
    orben::fuzz::WriteFile(orben::kColourFileName, bytes);
    orben::LoadColours();
    const std::uint8_t text = size >= 1 ? data[0] : orben::kDefaultTextColour;
    const std::uint8_t background = size >= 2 ? data[1] : orben::kDefaultBackgroundColour;
    if (orben::TextColour() != text || orben::BackgroundColour() != background) std::abort();
    if (orben::fuzz::ReadFile(orben::kColourFileName) != bytes) std::abort();
    return 0;
}
