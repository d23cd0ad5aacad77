// The system console on Unix: the terminal of standard input and output.
#include "platform/system_console.hpp"
#include "platform/terminal_device.hpp"

namespace orben {

std::unique_ptr<ConsoleDevice> OpenSystemConsole(std::string& error) {
    if (!StandardStreamsAreTerminals()) {
        error = "a terminal is needed; without one, run a script with --script FILE";
        return nullptr;
    }
    return TerminalDevice::Open(error);
}

}  // namespace orben
