// The texts of `orben --help` and `orben --version`, in UTF-8 for the
// terminal the program was started from.
#pragma once

#include <string>
#include <string_view>

namespace orben {

// The calculations of `orben calc` are listed from their table.
std::string UsageText();
std::string VersionText();

// Writes the text to standard output; exit code 0, or 1 when it cannot be written.
int PrintToStandardOutput(std::string_view text);

}  // namespace orben
