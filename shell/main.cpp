// Program entry: picks the console device and runs ORBEN on it.
// It writes through stdio, not <iostream>: the standard stream objects
// would cost every start their set-up and their memory.
#include <cerrno>
#include <cstdio>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

#include "base/exit_codes.hpp"
#include "base/german_text.hpp"
#include "base/shown_text.hpp"
#include "cli/calc_command.hpp"
#include "cli/command_line.hpp"
#include "cli/core_commands.hpp"
#include "cli/language_option.hpp"
#include "cli/measure_command.hpp"
#include "cli/measured_core_store.hpp"
#include "platform/config_files.hpp"
#include "platform/script/script_device.hpp"
#include "platform/system_console.hpp"
#include "platform/wall_clock.hpp"
#include "shell/startup.hpp"
#include "shell/usage.hpp"
#include "texts/cli_texts.hpp"

namespace {

using namespace orben::cli_texts;

constexpr std::size_t kLongestScript = 16 << 20;

// A command's standard output. A write that fails ends the command with
// exit code 1 (ProgramEnd, through the stream: see RunCommand): with the
// reason, or quietly when the reader has gone (`orben cores | head`), as
// other tools do.
class CommandOutput final : public std::streambuf {
protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (std::fputc(c, stdout) == EOF) Failed();
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        if (std::fwrite(text, 1, static_cast<std::size_t>(count), stdout) != static_cast<std::size_t>(count)) Failed();
        return count;
    }
    int sync() override {
        if (std::fflush(stdout) != 0) Failed();
        return 0;
    }

private:
    [[noreturn]] static void Failed() {
        const int error = errno;
        throw orben::ProgramEnd(
            orben::kExitFailure,
            error == EPIPE ? "" : TrString(orben::cli_texts::kCannotWriteOutput) + orben::FileErrorText(error));
    }
};

// Every message goes out here or through CommandErrors: written whole,
// whatever bytes it holds, and escaped, so that no byte of a file name or
// an argument in it can drive the terminal.
void WriteError(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

void PrintError(const std::string& text) { WriteError("orben: " + orben::ShownText(text) + "\n"); }

// A command's error stream: each line goes out escaped once it is complete
// (a line not ended goes at a flush).
class CommandErrors final : public std::streambuf {
protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char character = traits_type::to_char_type(c);
        xsputn(&character, 1);
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pending_.append(text, static_cast<std::size_t>(count));
        for (std::size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            WriteError(orben::ShownText(std::string_view(pending_).substr(0, end)) + '\n');
            pending_.erase(0, end + 1);
        }
        return count;
    }
    int sync() override {
        if (!pending_.empty()) WriteError(orben::ShownText(pending_));
        pending_.clear();
        return 0;
    }

private:
    std::string pending_;  // the line begun
};

// A command word's command on stdout and stderr.
using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

int RunCommand(Command command, const std::vector<std::string>& arguments) {
    CommandOutput outBuffer;
    CommandErrors errorBuffer;
    std::ostream out(&outBuffer);
    std::ostream errors(&errorBuffer);
    // What the buffers throw reaches here: CommandOutput's failure, and
    // either's std::bad_alloc (main's).
    out.exceptions(std::ios::badbit);
    errors.exceptions(std::ios::badbit);
    try {
        const int code = command(arguments, out, errors);
        out.flush();
        errors.flush();
        return code;
    } catch (const orben::ProgramEnd& end) {
        if (!end.message().empty()) PrintError(end.message());
        return end.exitCode();
    }
}

int RunScript(const orben::CommandLine& line) {
    orben::FileContents file = orben::ReadWholeFile(line.scriptPath, kLongestScript);
    const std::string shownPath = orben::ShownText(line.scriptPath);
    switch (file.outcome) {
        case orben::ReadOutcome::Read: break;
        case orben::ReadOutcome::Failed:
            PrintError(TrString(kCannotReadScript) + shownPath + TrString(kCannotReadScriptEnd) +
                       orben::FileErrorText(file.error));
            return orben::kExitBadUse;
        case orben::ReadOutcome::Directory:
            PrintError(TrString(kTheScript) + shownPath + TrString(kIsDirectory));
            return orben::kExitBadUse;
        case orben::ReadOutcome::TooLarge:
            PrintError(TrString(kTheScript) + shownPath + TrString(kIsLargerThan) +
                       std::to_string(kLongestScript >> 20) + " MiB");
            return orben::kExitBadUse;
    }
    // The file's bytes go once they are parsed: the run holds the script only.
    orben::ParsedScript script = orben::ParseScript(std::exchange(file.bytes, {}));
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
        PrintError(TrString(kBadClock) + orben::ShownText(line.clockStart) + TrString(kClockForm));
        return orben::kExitBadUse;
    }
    orben::SetConfigFileTrace(line.fileTracePath);
    orben::ScriptDevice device(std::move(options), std::move(script.script));
    try {
        return orben::RunOrben(device, line.words, line.startPage);
    } catch (const orben::ProgramEnd& end) {
        PrintError(end.message());
        return end.exitCode();
    }
}

int RunOnConsole(const orben::CommandLine& line) {
    orben::PrepareSignals(false);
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
    } catch (const std::bad_alloc&) {
        device->Finish();  // needs no memory when there is none
        throw;             // main says so
    }
}


}  // namespace

int main(int argc, char** argv) try {
    orben::PrepareConsoleText();
    orben::PrepareSignals(true);  // RunOnConsole changes it for the full-screen program
    std::vector<std::string> arguments = orben::ProgramArguments(argc, argv);
    // The language first, so that every message is in it: --lang, else the
    // environment; the command words EN and DE follow once they are read.
    const auto language = orben::TakeLanguageOption(arguments);
    orben::SetLanguage(language && *language ? **language : orben::LanguageOfEnvironment());
    if (!language) {
        PrintError(language.failure().message);
        return language.failure().exitCode;
    }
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
    if (!*language)
        if (const auto word = orben::LanguageOfCommandWords(line.words)) orben::SetLanguage(*word);
    if (line.mode == orben::CommandLine::Mode::Help) return orben::PrintToStandardOutput(orben::UsageText());
    if (line.mode == orben::CommandLine::Mode::Version) return orben::PrintToStandardOutput(orben::VersionText());
    if (line.mode == orben::CommandLine::Mode::Script) return RunScript(line);
    return RunOnConsole(line);
} catch (const std::bad_alloc&) {
    // Written as it stands, without asking for memory.
    WriteError(Tr(orben::cli_texts::kOutOfMemory));
    return orben::kExitFailure;
}
