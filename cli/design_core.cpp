/*
 * Splits a calculation's words into those that pick a catalogue core and its operating conditions,
 * and those the calculation reads itself. TakeDesignCore sorts the words by the option list from
 * KnownOf, parses only its own share and fills a DesignCore from it. The usage text and the
 * parsing both ask GroupsOf, so the two offer the same core options for a command. A command
 * without an "al" option gets its words back untouched.
 */
#include "cli/design_core.hpp"

#include <algorithm>

#include "cli/core_options.hpp"
#include "texts/check_texts.hpp"

namespace orben {

namespace {

// The option's name in an argument "--name" or "--name=value", or empty.
std::string OptionName(const std::string& arg) {
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) return {};
    // The search starts at the front of the argument, so the two dashes are taken off the length:
    // in "--al=40" the "=" is at 4, which leaves 2 characters, "al".
    return arg.substr(2, arg.find('=') == std::string::npos ? std::string::npos : arg.find('=') - 2);
}

// The groups a design takes: the core alone, or with the check's conditions.
unsigned GroupsOf(const CalculationCommand& command) {
    if (command.checkedWinding == nullptr) return kCoreOption;
    return kCoreOption | kRevisionOption | kPowerOption | kDutyOption | kAmbientOption | kCapacitanceOption |
           kWireOption;
}

std::vector<KnownOption> KnownOf(const CalculationCommand& command) {
    std::vector<KnownOption> known = CoreKnownOptions(GroupsOf(command));
    // The option groups do not supply minutes, so it is added here and read on its own in
    // TakeDesignCore.
    if (command.checkedWinding != nullptr) known.push_back({"minutes", true});
    return known;
}

}  // namespace

std::optional<std::size_t> AlOptionIndex(const CalculationCommand& command) {
    const auto al = std::find_if(command.options.begin(), command.options.end(),
                                 [](const CalculationOption& o) { return o.option == "al"; });
    if (al == command.options.end()) return std::nullopt;
    return static_cast<std::size_t>(al - command.options.begin());
}

std::string DesignCoreUsage(const CalculationCommand& command) {
    if (!AlOptionIndex(command)) return {};
    std::string usage = CoreOptionsUsage(GroupsOf(command));
    if (command.checkedWinding != nullptr) usage += " [--minutes T]";
    return usage;
}

Result<DesignCoreWords> TakeDesignCore(const CalculationCommand& command, const std::vector<std::string>& args) {
    if (!AlOptionIndex(command)) return DesignCoreWords{{}, args};
    const std::vector<KnownOption> known = KnownOf(command);
    // Ours out, the rest back; the calculation's own options are read later.
    std::vector<std::string> ours;
    DesignCoreWords taken;
    bool alGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string name = OptionName(args[i]);
        // Noted whichever list the word goes to, because the clash with --core can be judged only
        // after all words are sorted.
        alGiven = alGiven || name == "al";
        const bool isOurs =
            std::any_of(known.begin(), known.end(), [&](const KnownOption& s) { return s.name == name; });
        std::vector<std::string>& to = isOurs ? ours : taken.rest;
        to.push_back(args[i]);
        // Without "=" the value is the next word and must travel along: for "--core X --al 40",
        // "--core" and "X" both go to ours and the loop resumes at "--al".
        if (isOurs && args[i].find('=') == std::string::npos && i + 1 < args.size()) to.push_back(args[++i]);
    }
    const auto options = CommandOptions::Read(ours, known);
    if (!options) return options.failure();
    // Without a core the other options here have nothing to act on, so the first one found, in the
    // order of known, is an error. With none given, the default DesignCore goes back with the
    // rest.
    if (!options->Has("core")) {
        for (const KnownOption& option : known)
            if (options->Has(option.name))
                return Failure{"--" + std::string(option.name) + TrString(check_texts::kOnlyWithCore)};
        return taken;
    }
    if (alGiven) return Failure{TrString(check_texts::kCoreAndAl)};
    const unsigned groups = GroupsOf(command);
    const auto values = ReadCoreOptions(*options, groups, {""});
    if (!values) return values.failure();
    DesignCore& core = taken.core;
    core.core = values->core;
    core.conditions = CheckInputOf(*values);
    core.duty = values->duty;
    if (const auto text = options->Value("minutes")) {
        const auto minutes = ReadLimitedNumber("minutes", *text, {kMinutesLimit});
        if (!minutes) return minutes.failure();
        core.conditions.minutes = *minutes;
    }
    return taken;
}

}  // namespace orben
