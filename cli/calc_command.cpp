/*
 * Runs one calculation from the words after "calc". The first word selects the help, one of four
 * commands that parse their own words, or a page from the CalculationCommands table. For a page,
 * the words naming a core are taken out first, the rest is read against the page's options, and
 * the resulting values pass through the page's refusal check before its text or JSON function sees
 * them. Each step of that path ends the run on failure, so a refused page has written nothing to
 * out.
 */
#include "cli/calc_command.hpp"

#include <algorithm>
#include <string_view>

#include "base/cp437.hpp"
#include "base/exit_codes.hpp"
#include "base/json.hpp"
#include "cli/choke_command.hpp"
#include "cli/command_options.hpp"
#include "cli/core_commands.hpp"
#include "cli/design_core.hpp"
#include "cli/rank_command.hpp"
#include "cli/transformer_command.hpp"
#include "report/calculations.hpp"
#include "texts/cli_texts.hpp"

namespace orben {

namespace {

// "toroid|unun|standard|line|x2l|l2x"
std::string PageNames() {
    std::string names;
    for (const CalculationCommand& command : CalculationCommands()) {
        if (!names.empty()) names += '|';
        names += command.name;
    }
    return names;
}

// The four words after the page names have parsers of their own and are not in the table. Another
// command of that kind has to be added here, in the help list and in the dispatch of
// RunCalcCommand.
std::string Usage() {
    return TrString(cli_texts::kCalcUsage) + PageNames() + "|check|transformer|choke|rank" +
           TrString(cli_texts::kOptionValue);
}

std::string PageUsage(const CalculationCommand& command) {
    std::string text = TrString(cli_texts::kCalcUsage) + std::string(command.name);
    for (const auto& option : command.options)
        text += " [--" + std::string(option.option) + " " + std::string(option.unit) + "]";
    if (AlOptionIndex(command)) text += " " + DesignCoreUsage(command);
    return text + " [--json]";
}

// For a text that is empty or all spaces, find_last_not_of gives npos, and npos + 1 wraps to 0, so
// the whole text is erased.
std::string TrimmedUtf8(std::string_view cp437Text) {
    std::string text = cp437::ToUtf8(cp437Text);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The page's values by name, its defaults where an option is not given and
// the core's AL value where a core stands in for it. Fails for a value that
// is not a number or outside its prompt's limits (the defaults all lie
// within them).
Result<NamedValues> ReadValues(const CalculationCommand& command, const CommandOptions& options,
                               const ToroidCore* core) {
    // Gets one entry per option of the page, given or not, in the table's order, so the page's
    // functions find each name they look up.
    NamedValues values;
    for (const auto& option : command.options) {
        double value = option.prompt.defaultValue;
        if (const auto text = options.Value(option.option)) {
            const auto read = ReadLimitedNumber(option.option, *text, {{option.prompt.minimum, option.prompt.maximum}});
            if (!read) return read.failure();
            value = *read;
        }
        // The core's AL in nH takes the place of the default, so the calculation and the "inputs"
        // of the JSON both show the core's value.
        if (core != nullptr && option.option == "al") value = AlOf(*core).nanohenry;
        values.push_back({option.option, value});
    }
    return values;
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "orben calc: " << Tr(cli_texts::kWhichCalculation) << '\n' << Usage() << '\n';
        return kExitBadUse;
    }
    const auto& commands = CalculationCommands();
    if (args[0] == "--help" || args[0] == "-h") {
        out << Usage() << '\n';
        for (const auto& command : commands) out << "  " << PageUsage(command) << '\n';
        out << "  " << CheckCommandUsage() << '\n';
        out << "  " << TransformerCommandUsage() << '\n';
        out << "  " << ChokeCommandUsage() << '\n';
        out << "  " << RankCommandUsage() << '\n';
        return kExitNormal;
    }
    // Page names, like the command words, match in capitals as well.
    if (SameLetters(args[0], "check")) return RunCheckCommand({args.begin() + 1, args.end()}, out, err);
    // These words are compared before the table is searched, so they would win over a page of the
    // same name. Each command gets the words after its own name, and its exit code is passed on
    // unchanged.
    if (SameLetters(args[0], "transformer")) return RunTransformerCommand({args.begin() + 1, args.end()}, out, err);
    if (SameLetters(args[0], "choke")) return RunChokeCommand({args.begin() + 1, args.end()}, out, err);
    if (SameLetters(args[0], "rank")) return RunRankCommand({args.begin() + 1, args.end()}, out, err);
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&](const CalculationCommand& c) { return SameLetters(c.name, args[0]); });
    if (found == commands.end()) {
        err << "orben calc: " << Tr(cli_texts::kUnknownCalculation) << '\'' << args[0] << "'\n" << Usage() << '\n';
        return kExitBadUse;
    }
    const CalculationCommand& command = *found;
    const std::string prefix = "orben calc " + std::string(command.name) + ": ";
    // A catalogue core stands in for --al; its options are taken out first.
    const auto words = TakeDesignCore(command, {args.begin() + 1, args.end()});
    if (!words) {
        err << prefix << words.failure().message << '\n';
        return words.failure().exitCode;
    }
    // Refers into words, which must stay alive until the output is done. Its core pointer is null
    // when no core was named.
    const DesignCore& core = words->core;

    std::vector<KnownOption> known;
    for (const auto& option : command.options) known.push_back({option.option, true});
    known.push_back({"json", false});
    const auto options = CommandOptions::Read(words->rest, known);
    if (!options) {
        err << prefix << options.failure().message << '\n' << PageUsage(command) << '\n';
        return options.failure().exitCode;
    }
    // Answered before ReadValues, so help beside a number outside its limits still prints the
    // usage.
    if (options->help()) {
        out << PageUsage(command) << '\n';
        return kExitNormal;
    }
    const auto read = ReadValues(command, *options, core.core);
    if (!read) {
        err << prefix << read.failure().message << '\n';
        return read.failure().exitCode;
    }
    const NamedValues& values = *read;
    // The limits were applied to one option at a time; this hook judges the values together. A
    // page without such a rule has a null pointer here.
    if (command.refusal != nullptr)
        if (const auto refusal = command.refusal(values)) {
            // The calculation that makes every ratio.
            err << prefix << cp437::ToUtf8(*refusal) << " (orben calc " << kUnunChosenRatioCalculation.name << ")\n";
            return kExitBadUse;
        }

    if (options->Has("json")) {
        JsonObject inputs;
        for (const NamedValue& value : values) inputs.Number(value.option, value.value);
        JsonObject whole;
        // The inputs are already JSON text, so they go in with Raw; String would turn the object
        // into a quoted string.
        whole.String("page", command.name).Raw("inputs", inputs.Text());
        command.json(whole, values);
        if (core.core) DesignCoreJson(command, values, core, whole);
        out << whole.Text() << '\n';
    } else {
        // The page's lines are in CP437 and are converted and trimmed here, while the core's lines
        // below are written as they come.
        for (const auto& line : command.text(values)) out << TrimmedUtf8(line) << '\n';
        if (core.core)
            for (const auto& line : DesignCoreText(command, values, core)) out << line << '\n';
    }
    // Buffered output may fail only when it is written out. Without the flush, a full disk could
    // still end with the exit code for success.
    out.flush();
    if (!out) {
        err << prefix << Tr(cli_texts::kOutputNotWritten) << '\n';
        return kExitFailure;
    }
    return kExitNormal;
}

}  // namespace orben
