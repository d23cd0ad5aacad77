// Program entry: picks the console device and runs ORBEN on it.
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/config_files.hpp"
#include "platform/script_device.hpp"
#include "platform/terminal_device.hpp"
#include "shell/calc_command.hpp"
#include "shell/command_line.hpp"
#include "shell/startup.hpp"
#include "shell/usage.hpp"

namespace {

constexpr int kExitStartFailure = 1;
constexpr int kExitBadArguments = 2;

int RunScript(const orben::CommandLine& line) {
    std::ifstream file(line.scriptPath, std::ios::binary);
    if (!file) {
        std::cerr << "orben: cannot read the script " << line.scriptPath << '\n';
        return kExitBadArguments;
    }
    std::ostringstream text;
    text << file.rdbuf();
    orben::ParsedScript script = orben::ParseScript(text.str());
    if (script.error) {
        std::cerr << "orben: " << line.scriptPath << ':' << script.error->line << ": " << script.error->reason
                  << '\n';
        return kExitBadArguments;
    }
    orben::ScriptOptions options;
    options.scriptPath = line.scriptPath;
    options.mouseDriver = !line.noMouseDriver;
    options.portLogPath = line.portLogPath;
    if (line.clockStart.empty()) {
        options.start = orben::RealLocalTime();
    } else if (const auto start = orben::ParseClockStart(line.clockStart)) {
        options.start = *start;
    } else {
        std::cerr << "orben: bad --clock " << line.clockStart << " (YYYY-MM-DDTHH:MM:SS)\n";
        return kExitBadArguments;
    }
    orben::SetConfigFileTrace(line.fileTracePath);
    orben::ScriptDevice device(std::move(options), std::move(script.events));
    return orben::RunOrben(device, line.words);
}

int RunInTerminal(const orben::CommandLine& line) {
    if (!orben::StandardStreamsAreTerminals()) {
        std::cerr << "orben: a terminal is needed; without one, run a script with --script FILE\n";
        return kExitStartFailure;
    }
    std::string error;
    const auto device = orben::TerminalDevice::Open(error);
    if (!device) {
        std::cerr << "orben: " << error << '\n';
        return kExitStartFailure;
    }
    return orben::RunOrben(*device, line.words);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // A calculation from the command line needs no device and no file.
    if (!arguments.empty() && arguments[0] == "calc")
        return orben::RunCalcCommand({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    const orben::CommandLine line = orben::ParseCommandLine(arguments);
    if (!line.error.empty()) {
        std::cerr << "orben: " << line.error << '\n';
        return kExitBadArguments;
    }
    if (line.mode == orben::CommandLine::Mode::Help) return orben::PrintToStandardOutput(orben::UsageText());
    if (line.mode == orben::CommandLine::Mode::Version) return orben::PrintToStandardOutput(orben::VersionText());
    if (line.mode == orben::CommandLine::Mode::Script) return RunScript(line);
    return RunInTerminal(line);
}
