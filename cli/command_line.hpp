// The program's arguments: options for script mode, then the command words.
#pragma once

#include <string>
#include <vector>

#include "base/result.hpp"

namespace orben {

// Where the full-screen program starts: the title and the main menu, or
// straight on the core check page (`orben check`).
enum class StartPage { MainMenu, CoreCheck };

struct CommandLine {
    enum class Mode { Interactive, Script, Help, Version };
    Mode mode = Mode::Interactive;
    StartPage startPage = StartPage::MainMenu;
    std::string scriptPath;
    std::string clockStart;  // empty: the real local time
    bool noMouseDriver = false;
    std::string portLogPath;
    std::string fileTracePath;
    std::vector<std::string> words;  // command words, in order
};

// The options may stand before, between or after the words. The first
// word `check` (any case) names the start page and is not a command word.
// Fails for bad arguments: an option unknown, given twice or without its
// value, or a script option without --script.
Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace orben
