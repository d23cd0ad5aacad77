// Text from outside (a script's words, a file name, an argument) as a
// message quotes it: every control byte written as \xNN, so that the
// message reaches the terminal whole and shows what stood there.
#pragma once

#include <string>
#include <string_view>

namespace orben {

// The text with each byte below 0x20 and 0x7F as "\x" and two lower-case
// hex digits; every other byte as it is.
std::string ShownText(std::string_view text);

}  // namespace orben
