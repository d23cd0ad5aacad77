// The console of the system the program runs on: a terminal on curses, or
// the Windows console.
#pragma once

#include <memory>

#include "base/result.hpp"
#include "platform/console_device.hpp"

namespace orben {

// Takes over the console the program was started from, or says why there
// is none that can be used.
Result<std::unique_ptr<ConsoleDevice>> OpenSystemConsole();

// Lets the text the program prints in UTF-8 (the usage, results, messages)
// show right in the console it was started from. On Windows the console's
// output code page is UTF-8 until the program ends.
void PrepareConsoleText();

}  // namespace orben
