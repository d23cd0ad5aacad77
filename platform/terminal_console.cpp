// The system console on Unix: the terminal of standard input and output.
#include <cstdlib>

#include "platform/system_console.hpp"
#include "platform/terminal_device.hpp"

namespace orben {

std::unique_ptr<ConsoleDevice> OpenSystemConsole(std::string& error) {
    if (!StandardStreamsAreTerminals()) {
        error = kTerminalNeeded;
        return nullptr;
    }
    // Without a terminal type terminfo knows nothing to draw with.
    if (const char* type = std::getenv("TERM"); type == nullptr || *type == '\0') {
        error = "die Umgebungsvariable TERM ist nicht gesetzt; sie nennt den Terminaltyp, etwa TERM=xterm";
        return nullptr;
    }
    return TerminalDevice::Open(error);
}

// Terminals take UTF-8 as the locale says; nothing to prepare.
void PrepareConsoleText() {}

}  // namespace orben
