/*
 * Runs one calculation page from the command line: the first word picks the page, the rest become
 * its input values, and the result goes out as text lines or one JSON object. The word check is
 * handed on to RunCheckCommand. Otherwise TakeDesignCore takes the core options out of the words,
 * CommandOptions parses what is left against the page's own list, and ReadValues turns that into
 * numbers. values[i] belongs to command.options[i] all the way through; the AL replacement and the
 * JSON inputs rely on it. Bad input is reported on err before anything goes to out.
 */
#include "shell/calc_command.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/cp437.hpp"
#include "base/exit_codes.hpp"
#include "base/json.hpp"
#include "pages/calculation_pages.hpp"
#include "shell/command_options.hpp"
#include "shell/core_commands.hpp"
#include "shell/design_core.hpp"

namespace orben {

namespace {

// "toroid|unun|standard|line|x2l|l2x"
std::string PageNames() {
    std::string names;
    for (const auto& page : CalculationPages()) {
        if (!names.empty()) names += '|';
        names += page.command.name;
    }
    return names;
}

std::string Usage() { return "Aufruf: orben calc " + PageNames() + "|check [--OPTION WERT]... [--json]"; }

std::string PageUsage(const CalculationCommand& command) {
    std::string text = "Aufruf: orben calc " + std::string(command.name);
    for (const auto& option : command.options)
        text += " [--" + std::string(option.option) + " " + std::string(option.unit) + "]";
    // --core is offered where the page has an al option for the core to fill. --power and --duty
    // also need a winding to check. TakeDesignCore accepts the options under the same conditions,
    // so the two must change together.
    if (AlOptionIndex(command)) text += " [--core NAME]";
    if (AlOptionIndex(command) && command.checkedWinding != nullptr) text += " [--power W] [--duty D]";
    return text + " [--json]";
}

std::string TrimmedUtf8(std::string_view cp437Text) {
    std::string text = cp437::ToUtf8(cp437Text);
    // For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The four-iterator std::equal compares the lengths too, so "lin" does not match "line".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The page's values, its defaults where an option is not given; nullopt
// with the error for a value that is not a number or outside its prompt's
// limits (the defaults all lie within them).
std::optional<std::vector<double>> ReadValues(const CalculationCommand& command, const CommandOptions& options,
                                              std::string& error) {
    // One value is pushed per option, given or not, which keeps the result as long as
    // command.options and in its order.
    std::vector<double> values;
    for (const auto& option : command.options) {
        const auto text = options.Value(option.option);
        if (!text) {
            values.push_back(option.prompt.defaultValue);
            continue;
        }
        const CheckLimit limit{option.prompt.minimum, option.prompt.maximum};
        const auto value = ReadLimitedNumber(option.option, *text, limit, false, error);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "orben calc: welche Berechnung?\n" << Usage() << '\n';
        return kExitBadUse;
    }
    const auto& pages = CalculationPages();
    if (args[0] == "--help" || args[0] == "-h") {
        out << Usage() << '\n';
        for (const auto& page : pages) out << "  " << PageUsage(page.command) << '\n';
        out << "  " << CheckCommandUsage() << '\n';
        return kExitNormal;
    }
    // Page names, like the command words, match in capitals as well.
    if (SameLetters(args[0], "check")) return RunCheckCommand({args.begin() + 1, args.end()}, out, err);
    const auto page = std::find_if(pages.begin(), pages.end(),
                                   [&](const CalculationPage& p) { return SameLetters(p.command.name, args[0]); });
    if (page == pages.end()) {
        err << "orben calc: unbekannte Berechnung '" << args[0] << "'\n" << Usage() << '\n';
        return kExitBadUse;
    }
    const CalculationCommand& command = page->command;
    const std::string prefix = "orben calc " + std::string(command.name) + ": ";
    // A catalogue core stands in for --al; its options are taken out first.
    std::vector<std::string> words(args.begin() + 1, args.end());
    DesignCore core;
    // On a page without an al option this returns true and leaves the words alone; a --core typed
    // there is then judged by CommandOptions below.
    if (std::string error; !TakeDesignCore(command, words, core, error)) {
        err << prefix << error << '\n';
        return kExitBadUse;
    }

    std::vector<KnownOption> known;
    for (const auto& option : command.options) known.push_back({option.option, true});
    known.push_back({"json", false});
    const CommandOptions options(words, known);
    if (!options.error().empty()) {
        err << prefix << options.error() << '\n' << PageUsage(command) << '\n';
        return kExitBadUse;
    }
    if (options.help()) {
        out << PageUsage(command) << '\n';
        return kExitNormal;
    }
    std::string error;
    auto read = ReadValues(command, options, error);
    if (!read) {
        err << prefix << error << '\n';
        return kExitBadUse;
    }
    std::vector<double>& values = *read;
    // Replaces the default that ReadValues filled in for al; a typed --al cannot be lost here,
    // because TakeDesignCore refuses it together with --core. The index is present whenever a core
    // was taken.
    if (core.core) values[*AlOptionIndex(command)] = core.core->al;

    if (options.Has("json")) {
        JsonObject inputs;
        // Written after the replacement above, so with --core the input al shows the core's value.
        for (std::size_t i = 0; i < values.size(); ++i) inputs.Number(command.options[i].option, values[i]);
        JsonObject whole;
        whole.String("page", command.name).Raw("inputs", inputs.Text());
        command.json(whole, values);
        if (core.core) DesignCoreJson(command, values, core, whole);
        out << whole.Text() << '\n';
    } else {
        for (const auto& line : command.text(values)) out << TrimmedUtf8(line) << '\n';
        if (core.core)
            for (const auto& line : DesignCoreText(command, values, core)) out << line << '\n';
    }
    // Buffered output may fail only when it is flushed, for example on a full disk. Testing the
    // stream without the flush could report success for a result that was not written.
    out.flush();
    if (!out) {
        err << prefix << "die Ausgabe lässt sich nicht schreiben\n";
        return kExitFailure;
    }
    return kExitNormal;
}

}  // namespace orben
