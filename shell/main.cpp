// Program entry: picks the console device and runs ORBEN on it.
// It writes through stdio, not <iostream>: the standard stream objects
// would cost every start their set-up and their memory.
#include <cstdio>
#include <ostream>
#include <streambuf>

#include "base/exit_codes.hpp"
#include "base/german_text.hpp"
#include "base/shown_text.hpp"
#include "platform/config_files.hpp"
#include "platform/script/script_device.hpp"
#include "platform/system_console.hpp"
#include "platform/wall_clock.hpp"
#include "cli/calc_command.hpp"
#include "cli/command_line.hpp"
#include "cli/core_commands.hpp"
#include "cli/measure_command.hpp"
#include "cli/measured_core_store.hpp"
#include "shell/startup.hpp"
#include "shell/usage.hpp"

namespace {

constexpr std::size_t kLongestScript = 16 << 20;

// An output stream onto a stdio stream.
class StdioBuffer final : public std::streambuf {
public:
    explicit StdioBuffer(std::FILE* file) : file_(file) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        return std::fputc(c, file_) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        return static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<std::size_t>(count), file_));
    }
    int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

private:
    std::FILE* file_;
};

// The message whole, whatever bytes it holds.
void PrintError(const std::string& text) {
    const std::string line = "orben: " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// A command word's command on stdout and stderr.
using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

int RunCommand(Command command, const std::vector<std::string>& arguments) {
    StdioBuffer outBuffer(stdout);
    StdioBuffer errorBuffer(stderr);
    std::ostream out(&outBuffer);
    std::ostream errors(&errorBuffer);
    return command(arguments, out, errors);
}

int RunScript(const orben::CommandLine& line) {
    const orben::FileContents file = orben::ReadWholeFile(line.scriptPath, kLongestScript);
    const std::string shownPath = orben::ShownText(line.scriptPath);
    switch (file.outcome) {
        case orben::ReadOutcome::Read: break;
        case orben::ReadOutcome::Failed:
            PrintError("kann das Skript " + shownPath + " nicht lesen: " + orben::FileErrorText(file.error));
            return orben::kExitBadUse;
        case orben::ReadOutcome::Directory:
            PrintError("das Skript " + shownPath + " ist ein Verzeichnis");
            return orben::kExitBadUse;
        case orben::ReadOutcome::TooLarge:
            PrintError("das Skript " + shownPath + " ist größer als " + std::to_string(kLongestScript >> 20) + " MiB");
            return orben::kExitBadUse;
    }
    orben::ParsedScript script = orben::ParseScript(file.bytes);
    if (script.error) {
        PrintError(shownPath + ':' + std::to_string(script.error->line) + ": " + script.error->reason);
        return orben::kExitBadUse;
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
        PrintError("falsche Startzeit bei --clock: " + orben::ShownText(line.clockStart) + " (JJJJ-MM-TTTHH:MM:SS)");
        return orben::kExitBadUse;
    }
    orben::SetConfigFileTrace(line.fileTracePath);
    orben::ScriptDevice device(std::move(options), std::move(script.events));
    try {
        return orben::RunOrben(device, line.words, line.startPage);
    } catch (const orben::ProgramEnd& end) {
        PrintError(end.message());
        return end.exitCode();
    }
}

int RunOnConsole(const orben::CommandLine& line) {
    const auto opened = orben::OpenSystemConsole();
    if (!opened) {
        PrintError(opened.failure().message);
        return opened.failure().exitCode;
    }
    const auto& device = *opened;
    try {
        return orben::RunOrben(*device, line.words, line.startPage);
    } catch (const orben::ProgramEnd& end) {
        device->Finish();  // the terminal back before the message
        if (!end.message().empty()) PrintError(end.message());
        return end.exitCode();
    }
}

}  // namespace

int main(int argc, char** argv) {
    orben::PrepareConsoleText();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // A calculation from the command line needs no device and no file.
    // The command names match in capitals as well, as the command words do.
    const auto named = [&](std::size_t at, std::string_view name) {
        return arguments.size() > at && orben::UpperText(arguments[at]) == name;
    };
    // The user's measured cores join the catalogue for every command and page.
    orben::LoadMeasuredCores();
    if (named(0, "CALC")) return RunCommand(orben::RunCalcCommand, {arguments.begin() + 1, arguments.end()});
    if (named(0, "MEASURE")) return RunCommand(orben::RunMeasureCommand, {arguments.begin() + 1, arguments.end()});
    if (named(0, "CORES")) return RunCommand(orben::RunCoresCommand, {arguments.begin() + 1, arguments.end()});
    const auto parsed = orben::ParseCommandLine(arguments);
    if (!parsed) {
        PrintError(parsed.failure().message);
        return parsed.failure().exitCode;
    }
    const orben::CommandLine& line = *parsed;
    if (line.mode == orben::CommandLine::Mode::Help) return orben::PrintToStandardOutput(orben::UsageText());
    if (line.mode == orben::CommandLine::Mode::Version) return orben::PrintToStandardOutput(orben::VersionText());
    if (line.mode == orben::CommandLine::Mode::Script) return RunScript(line);
    return RunOnConsole(line);
}
