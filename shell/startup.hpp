// Start-up, the main menu loop and shutdown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/command_line.hpp"
#include "platform/console_device.hpp"

namespace orben {

// Runs the whole program on a device; returns the exit code.
int RunOrben(ConsoleDevice& device, const std::vector<std::string>& words,
             StartPage start = StartPage::MainMenu);

// The five command words: upper-cased and cut to three characters.
void ReadCommandWords(const std::vector<std::string>& words);
// True when the first word, upper-cased and taken whole, is "CFG".
bool WantsColourDialog(const std::vector<std::string>& words);

void MainMenuLoop();

}  // namespace orben
