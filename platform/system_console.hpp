// The console of the system the program runs on: a terminal on curses, or
// the Windows console.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "platform/console_device.hpp"

namespace orben {

// Takes over the console the program was started from, or says why there
// is none that can be used.
Result<std::unique_ptr<ConsoleDevice>> OpenSystemConsole();

// The arguments the program was started with, after its name, as UTF-8
// text. On Windows they are read from the wide command line: the narrow
// one holds them in the ANSI code page, where "wählen" would arrive as
// bytes that are not UTF-8 and most of the world's letters as "?".
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Lets the text the program prints in UTF-8 (the usage, results, messages)
// show right in the console it was started from. On Windows the console's
// output code page is UTF-8 until the program ends.
void PrepareConsoleText();

// How a write that fails meets the program, from now on: past the
// file-size limit (ulimit -f) it fails with "Datei zu groß", which the
// program reports, instead of ending the program silently by a signal. With
// `commandLine` (`orben calc`, `orben cores`, --script, --help), a write into
// a closed pipe fails as well instead of ending it; without (the
// full-screen program) that signal acts as the program was started with.
// A signal that ends the program removes the temporary file it is writing
// first (Unix).
void PrepareSignals(bool commandLine);

}  // namespace orben
