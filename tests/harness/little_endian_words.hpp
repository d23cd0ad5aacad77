// The bytes of 16-bit words as the configuration files hold them, low byte
// first, written out by hand so that the tests do not lean on the codec
// they check.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace orben::test {

inline std::string Words(std::initializer_list<std::uint16_t> values) {
    std::string bytes;
    for (const std::uint16_t value : values) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    }
    return bytes;
}

}  // namespace orben::test
