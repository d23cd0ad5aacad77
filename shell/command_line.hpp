// The program's arguments: options for script mode, then the command words.
#pragma once

#include <string>
#include <vector>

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
    std::string error;               // non-empty: bad arguments
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace orben
