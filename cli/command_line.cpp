/*
 * Sorts the program's arguments into options and plain words and fills a CommandLine with them. It
 * goes through them once from left to right; help and version return at once, and a faulty option
 * ends the parse with a Failure. Checks that depend on the whole line, the start page and the
 * options tied to --script, come after the loop, so the order of the arguments does not matter to
 * them.
 */
#include "cli/command_line.hpp"

#include <algorithm>

#include "base/german_text.hpp"
#include "texts/cli_texts.hpp"

namespace orben {

Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    std::vector<std::string> seen;  // every option may be given once
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            // The marker itself is dropped. A second "--" is then kept as a word.
            optionsEnded = true;
            continue;
        }
        // Help and version answer at once, whatever follows; -h and -V as users expect them.
        if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            line.mode = CommandLine::Mode::Help;
            return line;
        }
        if (!optionsEnded && (argument == "--version" || argument == "-V")) {
            line.mode = CommandLine::Mode::Version;
            return line;
        }
        // A single dash does not make an option: "-x" becomes a word, not an unknown option.
        if (optionsEnded || argument.size() < 3 || argument.compare(0, 2, "--") != 0) {
            line.words.push_back(argument);
            continue;
        }
        if (std::find(seen.begin(), seen.end(), argument) != seen.end())
            return Failure{argument + TrString(cli_texts::kGivenTwice)};
        seen.push_back(argument);
        if (argument == "--no-mouse-driver") {
            line.noMouseDriver = true;
            continue;
        }
        // Points at the field to fill, so that the value is fetched in one place below. That step
        // takes the next argument whatever it looks like: "--script --clock" makes "--clock" the
        // script's path.
        std::string* value = nullptr;
        if (argument == "--script") {
            line.mode = CommandLine::Mode::Script;
            value = &line.scriptPath;
        } else if (argument == "--clock") {
            value = &line.clockStart;
        } else if (argument == "--port-log") {
            value = &line.portLogPath;
        } else if (argument == "--trace-files") {
            value = &line.fileTracePath;
        } else {
            return Failure{TrString(cli_texts::kUnknownOption) + argument};
        }
        if (i + 1 >= arguments.size()) return Failure{argument + TrString(cli_texts::kNeedsValue)};
        *value = arguments[++i];
    }
    // `check` as the first word, wherever the options stand, starts on the check page.
    if (!line.words.empty() && UpperText(line.words.front()) == "CHECK") {
        line.startPage = StartPage::CoreCheck;
        // Removed so that the remaining words are the page's own: "check A B" leaves A and B.
        line.words.erase(line.words.begin());
    }
    // Tested only now because --script may stand after the options that need it.
    if (line.mode != CommandLine::Mode::Script &&
        (!line.clockStart.empty() || line.noMouseDriver || !line.portLogPath.empty() ||
         !line.fileTracePath.empty()))
        return Failure{TrString(cli_texts::kScriptOptionsAlone)};
    return line;
}

}  // namespace orben
