#include "cli/design_core.hpp"

#include <algorithm>
#include <tuple>

#include "cli/command_options.hpp"

namespace orben {

namespace {

// The option's name in an argument "--name" or "--name=value", or empty.
std::string OptionName(const std::string& arg) {
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) return {};
    return arg.substr(2, arg.find('=') == std::string::npos ? std::string::npos : arg.find('=') - 2);
}

}  // namespace

std::optional<std::size_t> AlOptionIndex(const CalculationCommand& command) {
    const auto al = std::find_if(command.options.begin(), command.options.end(),
                                 [](const CalculationOption& o) { return o.option == "al"; });
    if (al == command.options.end()) return std::nullopt;
    return static_cast<std::size_t>(al - command.options.begin());
}

Result<DesignCoreWords> TakeDesignCore(const CalculationCommand& command, const std::vector<std::string>& args) {
    if (!AlOptionIndex(command)) return DesignCoreWords{{}, args};
    std::vector<KnownOption> known = {{"core", true}};
    if (command.checkedWinding != nullptr) known.insert(known.end(), {{"power", true}, {"duty", true}});
    // Ours out, the rest back; the calculation's own options are read later.
    std::vector<std::string> ours;
    DesignCoreWords taken;
    bool alGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string name = OptionName(args[i]);
        alGiven = alGiven || name == "al";
        const bool isOurs =
            std::any_of(known.begin(), known.end(), [&](const KnownOption& s) { return s.name == name; });
        std::vector<std::string>& to = isOurs ? ours : taken.rest;
        to.push_back(args[i]);
        if (isOurs && args[i].find('=') == std::string::npos && i + 1 < args.size()) to.push_back(args[++i]);
    }
    const auto options = CommandOptions::Read(ours, known);
    if (!options) return options.failure();
    if (!options->Has("core")) {
        if (options->Has("power") || options->Has("duty"))
            return Failure{std::string(options->Has("power") ? "--power" : "--duty") + " gilt nur mit --core"};
        return taken;
    }
    if (alGiven) return Failure{"--core und --al schließen einander aus: der Kern bringt seinen AL-Wert mit"};
    const auto core = ReadCoreName(*options->Value("core"));
    if (!core) return core.failure();
    taken.core.core = *core;
    for (const auto& [name, limit, target] : {std::tuple{"power", kPowerLimit, &taken.core.conditions.power},
                                              std::tuple{"duty", kDutyLimit, &taken.core.conditions.duty}}) {
        const auto text = options->Value(name);
        if (!text) continue;
        const auto value = ReadLimitedNumber(name, *text, {limit});
        if (!value) return value.failure();
        *target = *value;
    }
    return taken;
}

}  // namespace orben
