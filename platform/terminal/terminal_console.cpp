// The system console on Unix: the terminal of standard input and output.
#include <signal.h>

#include <cstdlib>

#include "base/exit_codes.hpp"
#include "platform/system_console.hpp"
#include "platform/terminal/terminal_device.hpp"
#include "platform/terminal/terminal_restore.hpp"
#include "texts/cli_texts.hpp"

namespace orben {

Result<std::unique_ptr<ConsoleDevice>> OpenSystemConsole() {
    if (!StandardStreamsAreTerminals()) return Failure{TerminalNeeded(), kExitFailure};
    // Without a terminal type terminfo knows nothing to draw with.
    if (const char* type = std::getenv("TERM"); type == nullptr || *type == '\0')
        return Failure{TrString(cli_texts::kNoTermVariable), kExitFailure};
    auto device = TerminalDevice::Open();
    if (!device) return device.failure();
    return std::unique_ptr<ConsoleDevice>(std::move(device).value());
}

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

// Terminals take UTF-8 as the locale says; nothing to prepare.
void PrepareConsoleText() {}

void PrepareSignals(bool commandLine) {
    static const struct sigaction startPipe = [] {
        struct sigaction action {};
        ::sigaction(SIGPIPE, nullptr, &action);
        return action;
    }();
    ::signal(SIGXFSZ, SIG_IGN);
    if (commandLine) {
        ::signal(SIGPIPE, SIG_IGN);
    } else {
        ::sigaction(SIGPIPE, &startPipe, nullptr);
    }
    CleanUpOnEndingSignals();
}

}  // namespace orben
