// Upper-casing German text in code page 437.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orben {

// German upper case over CP437: a-z, and ä ö ü to Ä Ö Ü.
std::uint8_t UpCaseGerman(std::uint8_t c);
// The text cut to 80 characters and upper-cased.
std::string UpperText(std::string_view text);

}  // namespace orben
