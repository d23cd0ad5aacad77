// The options of a command word (`orben cores`, `orben calc check`): each
// "--name value" or "--name=value", or a flag "--name" alone. A failure is
// one German line for the user, without the command's name.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.hpp"
#include "calc/check_limits.hpp"

namespace orben {

struct KnownOption {
    std::string_view name;  // without "--"
    bool takesValue;
};

class CommandOptions {
public:
    // Reads args against the known. Fails at the first word that is not an
    // option of the list, an option given twice, or a value missing.
    // "--help" and "-h" are always known.
    static Result<CommandOptions> Read(const std::vector<std::string>& args, const std::vector<KnownOption>& known);

    bool help() const { return help_; }
    bool Has(std::string_view name) const;
    // The value given, or nullopt.
    std::optional<std::string> Value(std::string_view name) const;

private:
    CommandOptions() = default;

    std::vector<std::pair<std::string, std::string>> given_;
    bool help_ = false;
};

// "1 bis 1000", "über 0 bis 1".
std::string LimitText(const CheckLimit& limit);

// "Aufruf: " (or "Usage: ") before a command's synopsis, whose file
// arguments are written DATEI: in English FILE.
std::string UsageLine(std::string_view synopsis);

// What a number given to an option must be.
struct NumberRule {
    CheckLimit limit;
    bool whole = false;
    std::string_view note = {};  // after the limits in a message: what the number means
};

// The number of an option within its limits: a point or a comma as the
// decimal sign, an exponent with E or e. Fails for a text that is not a
// number, not whole where it must be, or outside the limits.
Result<double> ReadLimitedNumber(std::string_view option, const std::string& text, const NumberRule& rule);
// A command's end: the output flushed, and its exit code, 0, or 1 with one
// line after `prefix` on err where the output could not be written.
int FinishOutput(std::ostream& out, std::ostream& err, std::string_view prefix);


// The values of an option that may stand again and again ("--core A --core
// B", "--core=A"), taken out of the words before the others are read; the
// other words stay in their order. Fails for the option without its value.
struct RepeatedOption {
    std::vector<std::string> values;
    std::vector<std::string> rest;
};
Result<RepeatedOption> TakeRepeatedOption(const std::vector<std::string>& args, std::string_view name);

// Turns given as a whole number within the rule, or the word "choose" (any
// case) for the turns the command chooses.
struct TurnsOption {
    bool choose = false;
    int turns = 0;
};
// None where the option is not given.
Result<std::optional<TurnsOption>> ReadTurnsOption(const CommandOptions& options, std::string_view name,
                                                   const NumberRule& rule);

// Whether two words are the same, ASCII letters in either case.
bool SameLetters(std::string_view a, std::string_view b);

}  // namespace orben
