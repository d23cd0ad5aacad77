/*
 * Sorts the program's arguments in one pass into a CommandLine. Parsing ends early at the first
 * bad option, with error set, or at --help and --version; what was read up to there stays in the
 * result. The rule that some options need --script is tested after the loop, so the options may
 * come in any order.
 */
#include "shell/command_line.hpp"

#include "base/german_text.hpp"

namespace orben {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    std::size_t start = 0;
    if (!arguments.empty() && UpperText(arguments[0]) == "CHECK") {
        line.startPage = StartPage::CoreCheck;
        start = 1;
    }
    for (std::size_t i = start; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Short words such as "-h" become command words here, and so does everything after the
        // first "--", a second "--" included.
        if (optionsEnded || argument.size() < 3 || argument.compare(0, 2, "--") != 0) {
            line.words.push_back(argument);
            continue;
        }
        // Help and version answer at once, whatever follows.
        if (argument == "--help" || argument == "--version") {
            line.mode = argument == "--help" ? CommandLine::Mode::Help : CommandLine::Mode::Version;
            return line;
        }
        // Takes the next argument as the value whatever it looks like; ++i keeps the loop from
        // reading it again as an option.
        const auto value = [&](std::string& into) {
            if (i + 1 >= arguments.size()) {
                line.error = argument + " needs a value";
                return;
            }
            into = arguments[++i];
        };
        if (argument == "--script") {
            line.mode = CommandLine::Mode::Script;
            value(line.scriptPath);
        } else if (argument == "--clock") {
            value(line.clockStart);
        } else if (argument == "--port-log") {
            value(line.portLogPath);
        } else if (argument == "--trace-files") {
            value(line.fileTracePath);
        } else if (argument == "--no-mouse-driver") {
            line.noMouseDriver = true;
        } else {
            line.error = "unknown option " + argument;
        }
        if (!line.error.empty()) return line;
    }
    if (line.mode != CommandLine::Mode::Script &&
        (!line.clockStart.empty() || line.noMouseDriver || !line.portLogPath.empty() ||
         !line.fileTracePath.empty()))
        line.error = "--clock, --no-mouse-driver, --port-log and --trace-files go with --script";
    return line;
}

}  // namespace orben
