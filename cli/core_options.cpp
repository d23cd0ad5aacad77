/*
 * Reads the options that several commands share into one set of values, and builds their usage
 * text and messages. A bit mask of groups says which options a command takes, and one table ties
 * each option to its group, so the parser's list and the usage line follow from the same rows. A
 * command first passes the known options to CommandOptions::Read, then has the result read here,
 * and may turn the values into the model's input. Values start from defaults and are replaced only
 * by options that were given and passed their checks.
 */
#include "cli/core_options.hpp"

#include <array>

#include "base/exit_codes.hpp"
#include "platform/config_files.hpp"
#include "report/core_report.hpp"
#include "texts/check_texts.hpp"

namespace orben {

namespace {

// Each option of the groups: its group and its word in the usage line.
struct GroupOption {
    // One bit; the options of a pair carry the same one, so a command takes both or neither.
    unsigned group;
    std::string_view name;
    std::string_view value;  // in the usage line
};
// The row order is the order in the usage line. The two options of a pair have to stay next to
// each other, because CoreOptionsUsage opens a bracket at the first and closes it at the second.
constexpr std::array<GroupOption, 11> kGroupOptions = {{
    {kCoreOption, "core", "NAME"},
    {kRevisionOption, "revision", "REV"},
    {kPowerOption, "power", "W"},
    {kDutyOption, "mode", ""},  // the mode names
    {kDutyOption, "duty", "D"},
    {kAmbientOption, "ambient", "C"},
    {kCapacitanceOption, "cs", "PF"},
    {kCapacitanceOption, "srf", "MHZ"},
    {kWireOption, "wire", "MM"},
    {kFrequencyOption, "bands", "80-10|80,40,20"},
    {kFrequencyOption, "f", "MHZ"},
}};

}  // namespace

Outcome NotBoth(const CommandOptions& options, std::string_view a, std::string_view b) {
    if (options.Has(a) && options.Has(b))
        return Failure{"--" + std::string(a) + TrString(check_texts::kAndOption) + std::string(b) +
                       TrString(check_texts::kExcludeEachOther)};
    return Done{};
}

// A refused number also leaves `into` unchanged, since it is written only after the text was read
// and found within the rule.
Outcome ReadNumber(const CommandOptions& options, std::string_view name, const NumberRule& rule, double& into) {
    const auto text = options.Value(name);
    if (!text) return Done{};
    const auto value = ReadLimitedNumber(name, *text, rule);
    if (!value) return value.failure();
    into = *value;
    return Done{};
}

std::vector<KnownOption> CoreKnownOptions(unsigned groups) {
    std::vector<KnownOption> known;
    for (const GroupOption& option : kGroupOptions)
        if ((groups & option.group) != 0) known.push_back({option.name, true});
    return known;
}

bool AnyCoreOptionGiven(const CommandOptions& options, unsigned groups) {
    for (const GroupOption& option : kGroupOptions)
        if ((groups & option.group) != 0 && options.Has(option.name)) return true;
    return false;
}

Result<const ToroidCore*> ReadToroidName(const std::string& name) {
    // An exact name or alias ends here; the nearest names are looked up only to word the failure.
    if (const ToroidCore* core = FindToroid(name)) return core;
    std::string near;
    for (const std::string_view candidate : NearestToroidNames(name)) near += (near.empty() ? "" : ", ") + std::string(candidate);
    return Failure{TrString(check_texts::kCoreQuoted) + name + TrString(check_texts::kNotInCatalogueNearest) + near +
                   TrString(check_texts::kAllCoresShown)};
}

Result<double> ReadTypedDuty(const std::string& text) {
    // The limits apply to the figure as typed, before it becomes a factor, so one range has to
    // cover both 0.5 and 50, and the message quotes what the user wrote.
    const auto typed = ReadLimitedNumber("duty", text, {kTypedDutyLimit, false, Tr(check_texts::kDutyNote)});
    if (!typed) return typed.failure();
    // Within the limits DutyFromTyped always has a factor.
    return DutyFromTyped(*typed).value_or(1);
}

Result<CoreOptionValues> ReadCoreOptions(const CommandOptions& options, unsigned groups,
                                         const CoreOptionDefaults& defaults) {
    CoreOptionValues values;
    values.power = defaults.power;
    values.wireMm = defaults.wireMm;
    // Pairs are tested before any value is read, so "--cs x --srf 5" is refused for the pair and
    // not for the bad number.
    for (const auto& [a, b] : {std::pair{"mode", "duty"}, std::pair{"cs", "srf"}, std::pair{"bands", "f"}})
        if (const Outcome both = NotBoth(options, a, b); !both) return both.failure();

    if ((groups & kCoreOption) != 0) {
        // The default core goes through the same lookup as a typed one, so a default missing from
        // the catalogue fails like any other name.
        const std::string name = options.Value("core").value_or(std::string(defaults.core));
        if (!name.empty()) {
            const auto core = ReadToroidName(name);
            if (!core) return core.failure();
            values.core = *core;
            if ((groups & kRevisionOption) != 0) values.revision = options.Value("revision").value_or("");
            // An empty revision asks for the core's default, so chosenRevision is set whenever a
            // core is. `revision` keeps the text as given.
            const auto revision = ChooseRevision(**core, values.revision);
            if (!revision) return revision.failure();
            values.chosenRevision = *revision;
        } else if (options.Has("revision")) {
            return Failure{"--revision" + TrString(check_texts::kOnlyWithCore)};
        }
    }
    if ((groups & kPowerOption) != 0)
        if (const Outcome read = ReadNumber(options, "power", {kPowerLimit}, values.power); !read)
            return read.failure();
    if ((groups & kDutyOption) != 0) {
        if (const auto word = options.Value("mode")) {
            const auto mode = ModeNamed(*word);
            if (!mode) return Failure{"--mode " + *word + TrString(check_texts::kAllowedAre) + ModeNameList()};
            // A mode brings its own duty with it. With neither option given, the initial choice of
            // Key and 1 stays.
            values.duty = {*mode, DutyOf(*mode)};
        } else if (const auto text = options.Value("duty")) {
            const auto duty = ReadTypedDuty(*text);
            if (!duty) return duty.failure();
            // A typed duty belongs to no mode, so the mode is left empty.
            values.duty = {std::nullopt, *duty};
        }
    }
    if ((groups & kAmbientOption) != 0)
        if (const Outcome read = ReadNumber(options, "ambient", {kAmbientLimit}, values.ambient); !read)
            return read.failure();
    if ((groups & kCapacitanceOption) != 0) {
        if (options.Has("cs")) {
            if (const Outcome read = ReadNumber(options, "cs", {kCapacitanceLimit}, values.capacitancePf); !read)
                return read.failure();
            // The source tells the model which of the two numbers counts. It is set only after a
            // good read; with neither option it stays Estimate, although capacitancePf holds a
            // default.
            values.capacitance = CapacitanceSource::Given;
        } else if (options.Has("srf")) {
            if (const Outcome read = ReadNumber(options, "srf", {kResonanceLimit}, values.resonanceMhz); !read)
                return read.failure();
            values.capacitance = CapacitanceSource::FromResonance;
        }
    }
    if ((groups & kWireOption) != 0)
        if (const Outcome read = ReadNumber(options, "wire", {kWireLimit}, values.wireMm); !read)
            return read.failure();
    if ((groups & kFrequencyOption) != 0) {
        if (options.Has("f")) {
            // The zero does not get through: "f" is known to be given, so ReadNumber either
            // replaces it or fails.
            double frequency = 0;
            if (const Outcome read = ReadNumber(options, "f", {kFrequencyLimit}, frequency); !read)
                return read.failure();
            values.frequencies = {{"f", frequency}};
            values.singleFrequency = true;
        } else {
            // The default bands are text in the option's own form, so typed and default bands take
            // the same way through BandsNamed.
            const std::string text = options.Value("bands").value_or(std::string(defaults.bands));
            const auto bands = BandsNamed(text);
            if (!bands) return Failure{"--bands " + text + ": " + bands.failure().message};
            values.frequencies = *bands;
        }
    }
    return values;
}

CoreCheckInput CheckInputOf(const CoreOptionValues& values) {
    CoreCheckInput input;
    input.core = values.core;
    // Taken from the revision chosen and not from the typed text, so the input names a definite
    // revision even where the user gave none. The mode and the frequencies are not part of the
    // input; a caller that needs them takes them from the values.
    if (values.chosenRevision != nullptr) input.revision = values.chosenRevision->revision;
    input.power = values.power;
    input.duty = values.duty.duty;
    input.capacitance = values.capacitance;
    input.capacitancePf = values.capacitancePf;
    input.resonanceMhz = values.resonanceMhz;
    input.ambient = values.ambient;
    input.wireMm = values.wireMm;
    return input;
}

// Builds the brackets in table order. For kCapacitanceOption the "cs" row adds "[--cs PF" and the
// "srf" row " | --srf MHZ]", giving "[--cs PF | --srf MHZ]"; an option outside the pairs gets a
// bracket of its own.
std::string CoreOptionsUsage(unsigned groups) {
    std::string usage;
    const auto add = [&](const std::string& part) { usage += (usage.empty() ? "" : " ") + part; };
    for (std::size_t i = 0; i < kGroupOptions.size(); ++i) {
        const GroupOption& option = kGroupOptions[i];
        if ((groups & option.group) == 0) continue;
        // The mode names come from the list the refusal message also uses, so the two cannot
        // differ.
        const std::string value = option.name == "mode" ? ModeNameList() : std::string(option.value);
        const std::string word = "--" + std::string(option.name) + " " + value;
        // The two options of a pair that exclude each other share one bracket.
        const bool firstOfPair = option.name == "mode" || option.name == "cs" || option.name == "bands";
        const bool secondOfPair = option.name == "duty" || option.name == "srf" || option.name == "f";
        if (firstOfPair)
            usage += (usage.empty() ? "[" : " [") + word;
        else if (secondOfPair)
            usage += " | " + word + "]";
        else
            add("[" + word + "]");
    }
    return usage;
}

Failure CoreRefusal(const ToroidCore& core, std::string_view revision, const Failure& failure) {
    // The revision is chosen again because the name may be empty. If that fails, or the material
    // does have a table, the model's own failure goes back unchanged.
    const auto chosen = ChooseRevision(core, revision);
    if (chosen && SupportOf(**chosen) == ModelSupport::NoPermeabilityTable)
        return {UncheckableCoreLine(core, failure.message), failure.exitCode};
    return failure;
}

Outcome WritePicture(const std::string& path, std::string_view svg) {
    // Zero means the file was written; any other number is the error that FileErrorText puts into
    // words.
    if (const int failure = WriteFileWhole(path, svg); failure != 0)
        return Failure{TrString(check_texts::kThePicture) + path + TrString(check_texts::kCannotBeWritten) +
                           FileErrorText(failure),
                       kExitFailure};
    return Done{};
}

}  // namespace orben
