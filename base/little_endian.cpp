/*
 * Converts integers to and from bytes by shifting, whatever the host's byte order; width is at
 * most 8.
 */
#include "base/little_endian.hpp"

namespace orben {

std::uint64_t ReadLittleEndian(std::string_view bytes, std::size_t offset, std::size_t width) {
    std::uint64_t value = 0;
    // From the highest byte down: 34 12 gives 0x12, then 0x1234.
    for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

void AppendLittleEndian(std::string& bytes, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace orben
