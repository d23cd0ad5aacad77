// The configuration files hold little-endian numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orben {

// `width` bytes from `offset`, lowest byte first.
std::uint64_t ReadLittleEndian(std::string_view bytes, std::size_t offset, std::size_t width);
void AppendLittleEndian(std::string& bytes, std::uint64_t value, std::size_t width);

}  // namespace orben
