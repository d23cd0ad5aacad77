/*
 * Runs the two core commands from argument words to exit code: one lists or removes cores, the
 * other calculates a check and prints it. Both follow the same path: parse the options, answer
 * help, turn the values into a selection or a setup, do the work, print text or JSON, and finish
 * by flushing. Each step returns a Result, and the first failure becomes a message on err and ends
 * the command. Results go to out only once all that can be refused has been read, so a refused
 * command leaves out empty.
 */
#include "cli/core_commands.hpp"

#include <algorithm>

#include "base/exit_codes.hpp"
#include "base/json.hpp"
#include "cli/command_options.hpp"
#include "cli/core_options.hpp"
#include "cli/measure_command.hpp"
#include "platform/config_files.hpp"
#include "report/check_picture.hpp"
#include "report/check_report.hpp"
#include "report/core_report.hpp"
#include "texts/check_texts.hpp"

namespace orben {

namespace {

using namespace check_texts;

std::string CoresUsage() {
    return UsageLine(
        "orben cores [--material M] [--kind ferrite|iron-powder] [--maker Fair-Rite|Amidon|Micrometals] [--json] "
        "| orben cores --remove NAME");
}

// The check takes every option the core pages share.
constexpr unsigned kCheckGroups = kAllCoreOptions;

// The exit code comes from the failure itself, so a picture that cannot be written and a bad
// option can end differently. Callers pass the usage line only when parsing the options failed; a
// refused value gets its message alone.
int BadUse(std::ostream& err, std::string_view prefix, const Failure& failure, std::string_view usage = {}) {
    err << prefix << failure.message << '\n';
    if (!usage.empty()) err << usage << '\n';
    return failure.exitCode;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// "43" is Fair-Rite's 43 and Amidon's (Amidon-43); case ignored.
bool MaterialMatches(std::string_view material, std::string_view wanted) {
    const std::string m = Lower(material);
    const std::string w = Lower(wanted);
    // The hyphen is part of the suffix, so "43" matches "Amidon-43" but "3" does not.
    return m == w || (m.size() > w.size() && m.ends_with("-" + w));
}

std::string MaterialNames() {
    std::vector<std::string> names;
    // Several revisions can carry the same material, so each name is kept once, in the order it
    // first appears.
    for (const MaterialRevision& r : MaterialRevisions())
        if (std::find(names.begin(), names.end(), r.material) == names.end()) names.emplace_back(r.material);
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The cores `orben cores` lists: the filters given, all of them where none is.
Result<std::vector<const ToroidCore*>> SelectedCores(const CommandOptions& options) {
    const auto material = options.Value("material");
    // A material no revision has is refused, with the known ones named. Filters that are valid but
    // fit no core together are no failure: the list is then empty.
    if (material && std::none_of(MaterialRevisions().begin(), MaterialRevisions().end(),
                                 [&](const MaterialRevision& r) { return MaterialMatches(r.material, *material); }))
        return Failure{TrString(kMaterialQuoted) + *material + TrString(kNotInCatalogueKnown) + MaterialNames() + ")"};
    std::optional<MaterialKind> kind;
    if (const auto name = options.Value("kind")) {
        for (const MaterialKind k : {MaterialKind::Ferrite, MaterialKind::IronPowder})
            if (Lower(*name) == MaterialKindName(k)) kind = k;
        if (!kind)
            return Failure{"--kind " + *name + TrString(kAllowedAre) + "ferrite" + TrString(kAnd) + "iron-powder"};
    }
    std::optional<Maker> maker;
    if (const auto name = options.Value("maker")) {
        for (const Maker m : {Maker::FairRite, Maker::Amidon, Maker::Micrometals})
            if (Lower(*name) == Lower(MakerName(m))) maker = m;
        if (!maker)
            return Failure{"--maker " + *name + TrString(kAllowedAre) + "Fair-Rite, Amidon" + TrString(kAnd) +
                           "Micrometals"};
    }
    // The result points into the catalogue and owns no cores. A filter not given lets every core
    // through, and the given ones must all hold.
    std::vector<const ToroidCore*> cores;
    for (const ToroidCore& core : ToroidCores())
        if ((!material || MaterialMatches(core.material, *material)) && (!kind || core.kind == *kind) &&
            (!maker || core.maker == *maker))
            cores.push_back(&core);
    return cores;
}

std::vector<KnownOption> CheckOptions() {
    // This list has to cover each name that ReadCheckSetup asks for: Read refuses an option
    // missing here before its value is looked at.
    std::vector<KnownOption> known = {{"turns", true}, {"r", true}, {"rout", true}, {"minutes", true}};
    for (const KnownOption& option : CoreKnownOptions(kCheckGroups)) known.push_back(option);
    known.insert(known.end(), {{"json", false}, {"svg", true}});
    return known;
}

// What `orben calc check` is asked.
Result<CheckSetup> ReadCheckSetup(const CommandOptions& options) {
    // The shared options come first, so when several values are bad, one of theirs is reported
    // before the turns or a resistance.
    const auto values = ReadCoreOptions(options, kCheckGroups);
    if (!values) return values.failure();
    CheckSetup setup{CheckInputOf(*values), values->duty, values->frequencies};
    CoreCheckInput& input = setup.input;
    // Held as a double because the table below writes through double pointers; the rule for turns
    // demands a whole number, so the later cast to int loses nothing.
    double turns = kDefaultCheckTurns;
    input.resistance = kDefaultCheckResistance;
    // Each number: its option, where it goes, its limits, whole or not.
    struct NumberOption {
        std::string_view name;
        double* into;
        NumberRule rule;
    };
    // These two have no default: the zeros are placeholders, copied into the input only when the
    // option was given. Without it the input keeps what the model set.
    double highSide = 0;
    double minutes = 0;
    const NumberOption numbers[] = {
        {"turns", &turns, {kTurnsLimit, true}},
        {"r", &input.resistance, {kResistanceLimit}},
        {"rout", &highSide, {kResistanceLimit}},
        {"minutes", &minutes, {kMinutesLimit}},
    };
    // The first bad number in table order ends the reading; an option not given leaves its target
    // as it was.
    for (const NumberOption& number : numbers) {
        const auto text = options.Value(number.name);
        if (!text) continue;
        const auto value = ReadLimitedNumber(number.name, *text, number.rule);
        if (!value) return value.failure();
        *number.into = *value;
    }
    // "--svg=" passes the parser with an empty value, so it is caught here, before the check is
    // calculated.
    if (options.Value("svg") && options.Value("svg")->empty()) return Failure{TrString(kSvgNeedsName)};
    input.turns = static_cast<int>(turns);
    if (options.Has("rout")) input.highSideResistance = highSide;
    if (options.Has("minutes")) input.minutes = minutes;
    return setup;
}

}  // namespace

std::string CheckCommandUsage() {
    return UsageLine("orben calc check [--turns N] [--r OHM] [--rout OHM] " + CoreOptionsUsage(kCheckGroups) +
                     " [--minutes T] [--json] [--svg DATEI]");
}

int RunCoresCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    constexpr std::string_view kPrefix = "orben cores: ";
    const auto options =
        CommandOptions::Read(args, {{"material", true}, {"kind", true}, {"maker", true}, {"json", false}, {"remove", true}});
    if (!options) return BadUse(err, kPrefix, options.failure(), CoresUsage());
    // Help comes ahead of the removal, so "--remove X --help" only prints the usage.
    if (options->help()) {
        out << CoresUsage() << '\n';
        return FinishOutput(out, err, kPrefix);
    }
    // A removal ends the command here, before the filters are read or a list is made.
    if (const auto name = options->Value("remove")) return RemoveMeasuredCoreCommand(*name, out, err);
    const auto cores = SelectedCores(*options);
    if (!cores) return BadUse(err, kPrefix, cores.failure());
    // The measured cores are picked from the same options, after SelectedCores has refused unknown
    // filter words.
    const MeasuredCoreList measured = MeasuredCoresFor(*options);
    if (options->Has("json")) {
        std::vector<std::string> items;
        items.reserve(cores->size());
        for (const ToroidCore* core : *cores) items.push_back(CoreJson(*core, *core->revision));
        // Catalogue and measured cores stay in separate arrays of one object, so a reader can tell
        // them apart.
        out << JsonObject().Raw("cores", JsonArray(items)).Raw("measured", measured.Json()).Text() << '\n';
    } else {
        for (const std::string& line : CoreListText(*cores)) out << line << '\n';
        for (const std::string& line : measured.Text()) out << line << '\n';
    }
    // Problems with stored cores go to err, which keeps the JSON on out a single object, and they
    // do not alter the exit code.
    ReportStoredCoreProblems(err);
    return FinishOutput(out, err, kPrefix);
}

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    constexpr std::string_view kPrefix = "orben calc check: ";
    const auto options = CommandOptions::Read(args, CheckOptions());
    if (!options) return BadUse(err, kPrefix, options.failure(), CheckCommandUsage());
    if (options->help()) {
        out << CheckCommandUsage() << '\n';
        return FinishOutput(out, err, kPrefix);
    }
    const auto setup = ReadCheckSetup(*options);
    if (!setup) return BadUse(err, kPrefix, setup.failure());
    const auto report = RunCheck(*setup);
    if (!report) return BadUse(err, kPrefix, CoreRefusal(*setup->input.core, setup->input.revision, report.failure()));

    // The picture is written before anything is printed, so a failed write leaves out empty and
    // its own exit code is returned.
    if (const auto svg = options->Value("svg"))
        if (const Outcome written = WritePicture(*svg, CheckPicture(*report)); !written)
            return BadUse(err, kPrefix, written.failure());
    if (options->Has("json")) {
        out << CheckJson(*report) << '\n';
    } else {
        for (const std::string& line : CheckText(Tr(kCoreCheck), *report)) out << line << '\n';
    }
    return FinishOutput(out, err, kPrefix);
}

}  // namespace orben
