/*
 * Turns a command's argument words into options with their values as text, and those texts into
 * numbers checked against limits. The work has two stages: Read settles which options are given
 * and keeps their values as typed, then the callers ask for a value by name and have it converted
 * under a rule. An option that may repeat has to be taken out before Read, which refuses a second
 * occurrence. Failures travel back as Result values, so the caller decides how to print them.
 */
#include "cli/command_options.hpp"

#include <algorithm>
#include <cmath>

#include "base/decimal_text.hpp"
#include "base/exit_codes.hpp"
#include "base/number_grammar.hpp"
#include "texts/cli_texts.hpp"

namespace orben {

Result<CommandOptions> CommandOptions::Read(const std::vector<std::string>& args,
                                            const std::vector<KnownOption>& known) {
    CommandOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help is only noted and reading goes on, so a bad word before or after it still fails the
        // whole call.
        if (arg == "--help" || arg == "-h") {
            options.help_ = true;
            continue;
        }
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0)
            return Failure{TrString(cli_texts::kUnexpectedArgument) + "'" + arg + "'"};
        const std::size_t equals = arg.find('=');
        // For "--turns=12" the sign stands at 7, so the name is the 5 characters from 2, "turns".
        const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const auto option =
            std::find_if(known.begin(), known.end(), [&](const KnownOption& s) { return s.name == name; });
        if (option == known.end()) return Failure{TrString(cli_texts::kUnknownOption) + "'--" + name + "'"};
        if (options.Has(name)) return Failure{"--" + name + TrString(cli_texts::kGivenTwice)};
        std::string value;
        if (!option->takesValue) {
            if (equals != std::string::npos) return Failure{"--" + name + TrString(cli_texts::kTakesNoValue)};
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next word is taken whatever it looks like, so "--ambient -10" reads as a value;
            // the ++i keeps the loop from reading it again as an option.
            value = args[++i];
        } else {
            return Failure{"--" + name + TrString(cli_texts::kNeedsValue)};
        }
        // A flag is stored with an empty value: Value then gives an empty string for it and not
        // nullopt, so flags are asked for with Has.
        options.given_.emplace_back(name, std::move(value));
    }
    return options;
}

bool CommandOptions::Has(std::string_view name) const {
    return std::any_of(given_.begin(), given_.end(), [&](const auto& g) { return g.first == name; });
}

std::optional<std::string> CommandOptions::Value(std::string_view name) const {
    for (const auto& [key, value] : given_)
        if (key == name) return value;
    return std::nullopt;
}

std::string LimitText(const CheckLimit& limit) {
    return (limit.minimumIncluded ? "" : TrString(cli_texts::kAbove)) + ShortestPlainText(limit.minimum) +
           TrString(cli_texts::kTo) + ShortestPlainText(limit.maximum);
}

std::string UsageLine(std::string_view synopsis) {
    constexpr std::string_view kFile = "DATEI";
    std::string line(Tr(cli_texts::kUsagePrefix));
    // Copies up to each DATEI, puts the translated word in its place and goes on behind it. With
    // "a DATEI b" the first round adds "a " and the word and sets at to 7; the second finds none,
    // adds " b" and stops. The npos length is cut to what is left.
    for (std::size_t at = 0; at < synopsis.size();) {
        const std::size_t file = synopsis.find(kFile, at);
        line += synopsis.substr(at, file - at);
        if (file == std::string_view::npos) break;
        line += Tr(cli_texts::kFileWord);
        at = file + kFile.size();
    }
    return line;
}

Result<double> ReadLimitedNumber(std::string_view option, const std::string& text, const NumberRule& rule) {
    // Blanks a user leaves around the value do not count.
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Only this copy is normalised, " 2,5e1 " becoming "2.5E1"; messages quote the text as typed.
    // A comma is a decimal sign here, so "1,000" is 1 and not a thousand.
    std::string normal = first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    std::replace(normal.begin(), normal.end(), ',', '.');
    std::replace(normal.begin(), normal.end(), 'e', 'E');
    const std::string given = "--" + std::string(option) + " " + text;
    std::string allowed =
        rule.whole ? TrString(cli_texts::kWholeNumberFrom) + LimitText(rule.limit) : LimitText(rule.limit);
    if (!rule.note.empty()) allowed += ", " + std::string(rule.note);
    const std::optional<double> value = ParseNumber(normal);
    if (!value) return Failure{given + TrString(cli_texts::kIsNoNumber) + allowed + ")"};
    // Wholeness is tested before the limits, so 2.5 is reported as not whole even where it also
    // lies outside them.
    if (rule.whole && std::floor(*value) != *value)
        return Failure{given + TrString(cli_texts::kIsNoWholeNumber) + allowed + ")"};
    if (!WithinLimit(*value, rule.limit)) return Failure{given + TrString(cli_texts::kOutsideLimits) + allowed + ")"};
    return *value;
}

int FinishOutput(std::ostream& out, std::ostream& err, std::string_view prefix) {
    // Buffered text may fail only when it is flushed, so the state is tested afterwards; an
    // earlier failed write still shows in it too.
    out.flush();
    if (!out) {
        err << prefix << Tr(cli_texts::kOutputNotWritten) << '\n';
        return kExitFailure;
    }
    return kExitNormal;
}

namespace {

// The option's name in an argument "--name" or "--name=value", or empty.
std::string_view OptionName(std::string_view arg) {
    if (arg.size() < 3 || !arg.starts_with("--")) return {};
    return arg.substr(2, arg.find('=') == std::string_view::npos ? std::string_view::npos : arg.find('=') - 2);
}

}  // namespace

// Needs no list of known options: "--core A --r 5 --core=B" gives the values A and B and leaves
// "--r", "5" for Read.
Result<RepeatedOption> TakeRepeatedOption(const std::vector<std::string>& args, std::string_view name) {
    RepeatedOption taken;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (OptionName(args[i]) != name) {
            taken.rest.push_back(args[i]);
            continue;
        }
        if (const std::size_t equals = args[i].find('='); equals != std::string::npos)
            taken.values.push_back(args[i].substr(equals + 1));
        else if (i + 1 < args.size())
            taken.values.push_back(args[++i]);
        else
            return Failure{"--" + std::string(name) + " braucht einen Wert"};
    }
    return taken;
}

Result<std::optional<TurnsOption>> ReadTurnsOption(const CommandOptions& options, std::string_view name,
                                                   const NumberRule& rule) {
    const auto text = options.Value(name);
    // An empty optional is a success, so callers have to test the Result first and then the
    // optional inside it.
    if (!text) return std::optional<TurnsOption>();
    if (SameLetters(*text, "choose")) return std::optional<TurnsOption>(TurnsOption{true, 0});
    const auto value = ReadLimitedNumber(name, *text, rule);
    if (!value) return value.failure();
    // The cast would drop a fraction or overflow, so the rule passed in has to be whole and its
    // limits have to fit an int.
    return std::optional<TurnsOption>(TurnsOption{false, static_cast<int>(*value)});
}

bool SameLetters(std::string_view a, std::string_view b) {
    // Works on ASCII alone, whatever the locale, so the bytes of UTF-8 letters compare unchanged.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace orben
