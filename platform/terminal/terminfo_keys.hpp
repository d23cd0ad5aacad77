// The key strings of the terminal that terminfo describes (after newterm
// or setupterm), for the input decoder: the cursor, editing, keypad and
// function keys the program maps, modified ones included.
#pragma once

#include <optional>
#include <vector>

#include "platform/terminal/input_decoder.hpp"

namespace orben {

std::vector<KeyString> TerminfoKeyStrings();
// The key strings of the terminal type `term`, read on the side; nothing
// when terminfo does not know it.
std::optional<std::vector<KeyString>> TerminfoKeyStringsOf(const char* term);

}  // namespace orben
