// The options of a command word (`orben cores`, `orben calc check`): each
// "--name value" or "--name=value", or a flag "--name" alone. Errors are one
// German line for the user, without the command's name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/core_check.hpp"

namespace orben {

struct KnownOption {
    std::string_view name;  // without "--"
    bool takesValue;
};

class CommandOptions {
public:
    // Reads args against the known. error() is set at the first word that is
    // not an option of the list, an option given twice, or a value missing.
    // "--help" and "-h" are always known.
    CommandOptions(const std::vector<std::string>& args, const std::vector<KnownOption>& known);

    const std::string& error() const { return error_; }
    bool help() const { return help_; }
    bool Has(std::string_view name) const;
    // The value given, or nullopt.
    std::optional<std::string> Value(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::string>> given_;
    std::string error_;
    bool help_ = false;
};

// "1 bis 1000", "über 0 bis 1".
std::string LimitText(const CheckLimit& limit);

// The number of an option within its limits: a point or a comma as the
// decimal sign, an exponent with E or e. Sets `error` and returns nullopt
// for a text that is not a number, not whole where it must be, or outside.
std::optional<double> ReadLimitedNumber(std::string_view option, const std::string& text, const CheckLimit& limit,
                                        bool whole, std::string& error);

// The core of that name, or nullopt with an error naming the three nearest.
const Core* ReadCoreName(const std::string& name, std::string& error);

}  // namespace orben
