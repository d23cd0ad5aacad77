/*
 * Lets a catalogue core stand in for a design's AL value and adds a check of the design's winding
 * on that core. TakeDesignCore has to run first, on the raw words: it keeps the core's options and
 * leaves the rest for the calculation's own parser. The caller then puts the core's AL into the
 * values at AlOptionIndex. DesignCoreText and DesignCoreJson expect those finished values and a
 * core that is set, and both get their check from CheckOf, so text and JSON report the same
 * result.
 */
#include "shell/design_core.hpp"

#include <algorithm>
#include <tuple>

#include "shell/command_options.hpp"
#include "shell/core_report.hpp"

namespace orben {

namespace {

// The option's name in an argument "--name" or "--name=value", or empty.
std::string OptionName(const std::string& arg) {
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) return {};
    // The length leaves out the two dashes: in "--al=100" the sign is at position 4, which gives
    // two characters, "al".
    return arg.substr(2, arg.find('=') == std::string::npos ? std::string::npos : arg.find('=') - 2);
}

// what names the winding in the report's title. It is a view, so the text behind it has to outlive
// the Check.
struct Check {
    CheckSetup setup;
    std::vector<CheckRow> rows;
    std::string_view what;
};

// The check of the design's winding; nullopt without a winding to check or
// when the design has no turns at all.
std::optional<Check> CheckOf(const CalculationCommand& command, std::span<const double> values,
                             const DesignCore& core) {
    if (command.checkedWinding == nullptr) return std::nullopt;
    const CheckedWinding winding = command.checkedWinding(values);
    // Less than one turn, such as 0.8, counts as no winding. In this negated form a NaN would end
    // here too, before the cast to int below.
    if (!(winding.turns >= 1)) return std::nullopt;
    CheckConditions conditions = core.conditions;
    // The resistance comes from the design itself; power and duty stay as TakeDesignCore left
    // them, typed or default.
    conditions.resistance = winding.resistance;
    const CheckSetup setup{core.core, static_cast<int>(winding.turns), conditions, kDefaultWireDiameter, winding.fold};
    return Check{setup, CheckFromLowestFrequency(*core.core, setup.turns, conditions, winding.lowestFrequency),
                 winding.what};
}

}  // namespace

std::optional<std::size_t> AlOptionIndex(const CalculationCommand& command) {
    const auto al = std::find_if(command.options.begin(), command.options.end(),
                                 [](const CalculationOption& o) { return o.option == "al"; });
    if (al == command.options.end()) return std::nullopt;
    return static_cast<std::size_t>(al - command.options.begin());
}

bool TakeDesignCore(const CalculationCommand& command, std::vector<std::string>& args, DesignCore& into,
                    std::string& error) {
    if (!AlOptionIndex(command)) return true;
    std::vector<KnownOption> known = {{"core", true}};
    // Power and duty matter only to a check. On a page without one they stay among the
    // calculation's own words.
    if (command.checkedWinding != nullptr) known.insert(known.end(), {{"power", true}, {"duty", true}});
    // Ours out, the rest back; the calculation's own options are read later.
    std::vector<std::string> ours;
    std::vector<std::string> rest;
    bool alGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string name = OptionName(args[i]);
        // --al itself stays in rest. It is only noted here, because --core may still follow it.
        alGiven = alGiven || name == "al";
        const bool taken = std::any_of(known.begin(), known.end(), [&](const KnownOption& s) { return s.name == name; });
        std::vector<std::string>& to = taken ? ours : rest;
        to.push_back(args[i]);
        // A name without "=" takes the next word along as its value: "--core FT240-43x2 --json"
        // puts two words into ours and "--json" into rest. As the last word it goes alone, and
        // CommandOptions reports the missing value.
        if (taken && args[i].find('=') == std::string::npos && i + 1 < args.size()) to.push_back(args[++i]);
    }
    const CommandOptions options(ours, known);
    if (!options.error().empty()) {
        error = options.error();
        return false;
    }
    if (!options.Has("core")) {
        if (options.Has("power") || options.Has("duty")) {
            error = std::string(options.Has("power") ? "--power" : "--duty") + " gilt nur mit --core";
            return false;
        }
        // args is replaced only on success; after an error the caller still has all its words.
        args = std::move(rest);
        return true;
    }
    if (alGiven) {
        error = "--core und --al schließen einander aus: der Kern bringt seinen AL-Wert mit";
        return false;
    }
    // From here on into is filled step by step, so after a false return it may hold a core but not
    // all the conditions.
    into.core = ReadCoreName(*options.Value("core"), error);
    if (into.core == nullptr) return false;
    // The targets point into the caller's DesignCore, so an option not given keeps the default
    // already there.
    for (const auto& [name, limit, target] : {std::tuple{"power", kPowerLimit, &into.conditions.power},
                                              std::tuple{"duty", kDutyLimit, &into.conditions.duty}}) {
        const auto text = options.Value(name);
        if (!text) continue;
        const auto value = ReadLimitedNumber(name, *text, limit, false, error);
        if (!value) return false;
        *target = *value;
    }
    args = std::move(rest);
    return true;
}

std::vector<std::string> DesignCoreText(const CalculationCommand& command, std::span<const double> values,
                                        const DesignCore& core) {
    const auto check = CheckOf(command, values, core);
    if (!check) {
        // Two cases arrive here. A page with no winding to check gets the core's line alone; a
        // design without a full turn also gets the sentence that there is nothing to check.
        std::vector<std::string> lines = {"", CoreLine(*core.core)};
        if (command.checkedWinding != nullptr) lines.push_back("Keine Windung, also nichts zu prüfen.");
        return lines;
    }
    std::vector<std::string> lines = {""};
    // CheckText already includes the core's line, so it is not added here as it is above.
    for (auto& line : CheckText("Kernprüfung " + std::string(check->what), check->setup, check->rows))
        lines.push_back(std::move(line));
    return lines;
}

void DesignCoreJson(const CalculationCommand& command, std::span<const double> values, const DesignCore& core,
                    JsonObject& members) {
    members.Raw("core", CoreJson(*core.core));
    // The member check is absent if the page has no winding to check, null if the winding has less
    // than one turn, and an object otherwise.
    if (command.checkedWinding == nullptr) return;
    if (const auto check = CheckOf(command, values, core))
        members.Raw("check", CheckJson(check->setup, check->rows));
    else
        members.Null("check");
}

}  // namespace orben
