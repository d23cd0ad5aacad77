/*
 * Turns the words of a ranking command into one RankSetup, has the cores ranked and prints the
 * result as text or JSON, with a picture on request. Material lists are taken out first, the
 * remaining words are read against the known options, and ReadSetup then settles the job before
 * the other values, because the job decides which options, defaults and turns limits hold. The
 * option tables serve the reading, the refusal of misplaced options and the usage line together.
 * Failures travel back as values carrying an exit code, and RunRankCommand prints them.
 */
#include "cli/rank_command.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/decimal_text.hpp"
#include "base/exit_codes.hpp"
#include "calc/choke_inputs.hpp"
#include "cli/choke_command.hpp"
#include "cli/command_options.hpp"
#include "cli/core_options.hpp"
#include "cli/transformer_command.hpp"
#include "platform/config_files.hpp"
#include "texts/rank_texts.hpp"

namespace orben {

namespace {

using namespace rank_texts;

constexpr std::string_view kPrefix = "orben calc rank: ";

// The limits of the ranking's own values; the jobs' are those of the
// transformer and choke commands. --np gives every core the same turns,
// within the range the transformer chooses them from.
constexpr CheckLimit kPrimaryTurnsLimit{1, kMostPrimaryTurns};
constexpr CheckLimit kOdLimit{1, 1000};  // mm

// The common options the jobs take from cli/core_options (the core and
// --srf are not among them: every core gets its turns, and a measured
// self-resonance belongs to one winding).
constexpr unsigned kSharedGroups = kPowerOption | kDutyOption | kAmbientOption | kWireOption | kFrequencyOption;

// Each option of a job and the jobs that take it.
struct JobOption {
    std::string_view name;
    unsigned jobs;
    std::string_view value;  // in the usage line
};
// The size has to match the rows: too small does not compile, too large adds rows with an empty
// name, which KnownOptions and the usage line would take up as well.
constexpr std::array<JobOption, 15> kJobOptions = {{
    {"ratio", kTransformerJob, "N"},
    {"rin", kTransformerJob, "OHM"},
    {"rout", kTransformerJob, "OHM"},
    {"np", kTransformerJob, "N|choose"},
    {"wiring", kTransformerJob, "auto|two"},
    {"leakage", kTransformerJob, "NH"},
    {"cap", kTransformerJob, "PF"},
    {"target-r", kChokeJob, "OHM"},
    {"turns", kChokeJob | kWindingJob, "N|choose"},
    {"cable-od", kChokeJob, "MM"},
    {"icm", kChokeJob, "A"},
    {"ucm", kChokeJob, "V"},
    {"zcm", kChokeJob, "OHM"},
    {"r", kWindingJob, "OHM"},
    {"cs", kEveryJob, "PF"},
}};
// The shared options that a job does not take.
constexpr std::array<JobOption, 2> kSharedExceptions = {{
    {"power", kTransformerJob | kWindingJob, ""},
    {"wire", kTransformerJob | kWindingJob, ""},
}};

// revision is listed although no ranking takes it: this way it gets as far as CheckJobOptions,
// which refuses it with a message of its own.
constexpr std::array<std::string_view, 8> kRankOptions = {"job", "max-od", "material", "stacks",
                                                          "by",  "json",   "svg",      "revision"};

std::vector<KnownOption> KnownOptions() {
    std::vector<KnownOption> known = CoreKnownOptions(kSharedGroups);
    for (const JobOption& option : kJobOptions) known.push_back({option.name, true});
    for (const std::string_view name : kRankOptions) known.push_back({name, name != "json"});
    return known;
}

// --material may be given again and again, each a name or a list ("43,61"):
// its words are taken out before the other options are read.
struct MaterialWords {
    std::vector<std::string> materials;
    std::vector<std::string> rest;
};

// Walks each value from comma to comma: in "43,61" the first comma is at 2, which gives "43", and
// the search goes on at 3, finds no further comma and takes the rest, "61". A name met before is
// skipped, so repeating it changes nothing.
Result<MaterialWords> TakeMaterials(const std::vector<std::string>& args) {
    const auto words = TakeRepeatedOption(args, "material");
    if (!words) return words.failure();
    MaterialWords taken;
    taken.rest = words->rest;
    for (const std::string& value : words->values) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = value.find(',', start);
            const std::string name =
                value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            // An empty piece is refused, as in "43,,61" or "43,": after a comma at the end start
            // equals the length, where substr still gives an empty string.
            if (name.empty()) return Failure{Filled(Tr(kMaterialMissing), {value})};
            if (std::find(taken.materials.begin(), taken.materials.end(), name) == taken.materials.end())
                taken.materials.push_back(name);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    return taken;
}

// "N" within the limits, or "choose" (none).
Result<std::optional<int>> ReadTurns(const CommandOptions& options, std::string_view name, const CheckLimit& limit) {
    const auto turns = ReadTurnsOption(options, name, {limit, true, Tr(kOrChoose)});
    if (!turns) return turns.failure();
    // Not given and choose come out the same here, as no number, which leaves the turns to be
    // chosen per core.
    if (!*turns || (*turns)->choose) return std::optional<int>{};
    return std::optional<int>{(*turns)->turns};
}

// "1-3", "2", "2-3".
Result<std::pair<int, int>> ReadStacks(const std::string& text) {
    const auto stack = [&](std::string_view part) -> std::optional<int> {
        if (part.size() != 1 || part[0] < '1' || part[0] > '3') return std::nullopt;
        return part[0] - '0';
    };
    const std::size_t dash = text.find('-');
    // Without a dash substr(0, npos) is the whole text and serves as both ends: "2" gives 2 to 2,
    // "1-3" gives 1 to 3. "3-1" is refused below because its ends are out of order.
    const auto fewest = stack(std::string_view(text).substr(0, dash));
    const auto most = dash == std::string::npos ? fewest : stack(std::string_view(text).substr(dash + 1));
    if (!fewest || !most || *fewest > *most)
        return Failure{Filled(Tr(kBadStacks), {text})};
    return std::pair{*fewest, *most};
}

// Runs before the job's values are read, so an option of another job is refused as such, even when
// its value is bad too.
Outcome CheckJobOptions(const CommandOptions& options, RankJob job) {
    for (const auto& list : {std::span<const JobOption>(kJobOptions), std::span<const JobOption>(kSharedExceptions)})
        for (const JobOption& option : list)
            if (options.Has(option.name) && !ShowsJob(option.jobs, job))
                return Failure{Filled(Tr(kNotForJob), {option.name, JobName(job)})};
    if (options.Has("revision")) return Failure{std::string(Tr(kRevisionForOneCore))};
    for (const auto& [a, b] : {std::pair{"ratio", "rout"}, std::pair{"icm", "ucm"}})
        if (options.Has(a) && options.Has(b)) return Failure{Filled(Tr(kExcludeEachOther), {a, b})};
    return Done{};
}

// The shared options' power, duty, ambient and wire into a transformer's or a winding's input.
template <class Input>
void TakeShared(const CoreOptionValues& shared, Input& in) {
    // A choke does not come through here: kSharedExceptions refuses power and wire for it, and
    // ReadChoke copies the duty and the ambient itself.
    in.power = shared.power;
    in.duty = shared.duty.duty;
    in.ambient = shared.ambient;
    in.wireMm = shared.wireMm;
}

// --cs: a choke's or a winding's self-capacitance, given rather than estimated.
template <class Input>
Outcome ReadGivenCapacitance(const CommandOptions& options, Input& in) {
    if (!options.Has("cs")) return Done{};
    // Set before the number is read; a bad number makes ReadSetup drop the whole setup, so a
    // half-filled input goes no further.
    in.capacitance = CapacitanceSource::Given;
    return ReadNumber(options, "cs", {kCapacitanceLimit}, in.capacitancePf);
}

// ReadTransformerValues fills a TransformerSetup, so the job's input goes into a temporary one and
// comes back only after all values were read. What is noted outside the input, such as
// selfCapacitanceGiven, is dropped with the temporary.
Outcome ReadTransformer(const CommandOptions& options, const CoreOptionValues& shared, RankSetup& setup) {
    TransformerSetup read;
    read.input = setup.input.transformer;
    TakeShared(shared, read.input);
    if (Outcome values = ReadTransformerValues(options, read); !values) return values;
    setup.input.transformer = read.input;
    return Done{};
}

// The defaults are written first and the options over them, since an option not given leaves its
// value alone. c refers into the setup, so nothing has to be copied back.
Outcome ReadChoke(const CommandOptions& options, const CoreOptionValues& shared, RankSetup& setup) {
    ChokeInput& c = setup.input.choke;
    c.duty = shared.duty.duty;
    c.ambient = shared.ambient;
    c.cableOdMm = kDefaultCableOd;
    setup.input.targetResistance = kDefaultTargetResistance;
    if (Outcome read = ReadNumber(options, "target-r", {kTargetResistanceLimit}, setup.input.targetResistance); !read)
        return read;
    if (Outcome read = ReadNumber(options, "cable-od", {kCableOdLimit}, c.cableOdMm); !read) return read;
    if (Outcome read = ReadGivenCapacitance(options, c); !read) return read;
    return ReadChokePathAndDrive(options, c.commonModeOhm, c.drive, c.driveValue);
}

Outcome ReadWinding(const CommandOptions& options, const CoreOptionValues& shared, RankSetup& setup) {
    CoreCheckInput& w = setup.input.winding;
    TakeShared(shared, w);
    if (Outcome read = ReadNumber(options, "r", {kResistanceLimit}, w.resistance); !read) return read;
    return ReadGivenCapacitance(options, w);
}

Result<RankSetup> ReadSetup(const CommandOptions& options, std::vector<std::string> materials) {
    RankSetup setup;
    RankInput& in = setup.input;
    if (const auto word = options.Value("job")) {
        const auto job = JobNamed(*word);
        if (!job) return Failure{Filled(Tr(kBadJob), {*word})};
        in.job = *job;
    }
    // Has to follow the job and precede ReadCoreOptions, which reads the shared options without
    // being told the job.
    if (const Outcome fits = CheckJobOptions(options, in.job); !fits) return fits.failure();
    CoreOptionDefaults defaults;
    // No default core is needed, as kSharedGroups leaves the core options out: the ranking goes
    // through the cores itself.
    defaults.core = {};
    defaults.bands = in.job == RankJob::Transformer ? "80-10" : "160-6";
    const auto shared = ReadCoreOptions(options, kSharedGroups, defaults);
    if (!shared) return shared.failure();
    setup.bands = shared->frequencies;
    setup.singleFrequency = shared->singleFrequency;
    setup.duty = shared->duty;
    in.frequenciesMhz = FrequenciesOf(setup.bands);
    Outcome read = Done{};
    switch (in.job) {
        case RankJob::Transformer: read = ReadTransformer(options, *shared, setup); break;
        case RankJob::Choke: read = ReadChoke(options, *shared, setup); break;
        case RankJob::Winding: read = ReadWinding(options, *shared, setup); break;
    }
    if (!read) return read.failure();
    // The turns every core gets, or none: chosen per core.
    const bool transformer = in.job == RankJob::Transformer;
    // The transformer's turns are the primary's and have their own option and range; choke and
    // winding share --turns. With --np 2 in.turns becomes 2 for all cores, with --np choose it
    // holds no number.
    const auto turns = ReadTurns(options, transformer ? "np" : "turns", transformer ? kPrimaryTurnsLimit : kTurnsLimit);
    if (!turns) return turns.failure();
    in.turns = *turns;

    if (options.Has("max-od")) {
        double od = 0;
        if (const Outcome odRead = ReadNumber(options, "max-od", {kOdLimit}, od); !odRead) return odRead.failure();
        in.limits.largestOdMm = od;
    }
    in.limits.materials = std::move(materials);
    if (const auto text = options.Value("stacks")) {
        const auto stacks = ReadStacks(*text);
        if (!stacks) return stacks.failure();
        in.limits.fewestStacked = stacks->first;
        in.limits.mostStacked = stacks->second;
    }
    if (const auto word = options.Value("by")) {
        const auto criterion = CriterionNamed(*word);
        if (!criterion) return Failure{Filled(Tr(kBadCriterion), {*word})};
        in.criterion = *criterion;
    }
    // Refused here, before the ranking is calculated, rather than when the picture is due.
    if (options.Value("svg") && options.Value("svg")->empty()) return Failure{std::string(Tr(kSvgNeedsFile))};
    return setup;
}

}  // namespace

// The job options come from kJobOptions, so a new row appears here by itself; kSharedExceptions is
// left out, because its options belong to the groups that CoreOptionsUsage covers.
std::string RankCommandUsage() {
    std::string usage = std::string(Tr(kUsage)) + " [--job transformer|choke|winding]";
    for (const JobOption& option : kJobOptions)
        usage += " [--" + std::string(option.name) + " " + std::string(option.value) + "]";
    usage += " " + CoreOptionsUsage(kSharedGroups);
    return usage + " [--max-od MM] [--material M]... [--stacks 1-3] [--by loss|rise|size] [--json] [--svg " +
           std::string(Tr(kFileWord)) + "]";
}

// Each step runs only if the one before succeeded, and the first failure ends the command with its
// message on err and its own exit code; only words that cannot be read bring the usage line too.
int RunRankCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto words = TakeMaterials(args);
    // A failure of TakeMaterials is passed on as a failure of options, so the one check below
    // covers both, and words may be used after it.
    const auto options = words ? CommandOptions::Read(words->rest, KnownOptions()) : words.failure();
    if (!options) {
        err << kPrefix << options.failure().message << '\n' << RankCommandUsage() << '\n';
        return options.failure().exitCode;
    }
    if (options->help()) {
        out << RankCommandUsage() << '\n';
        return FinishOutput(out, err, kPrefix);
    }
    const auto setup = ReadSetup(*options, words->materials);
    if (!setup) {
        err << kPrefix << setup.failure().message << '\n';
        return setup.failure().exitCode;
    }
    const auto ranking = RankCores(setup->input);
    if (!ranking) {
        err << kPrefix << ranking.failure().message << '\n';
        return ranking.failure().exitCode;
    }
    // The picture comes before the text, so that a failure to write it leaves out empty.
    if (const auto svg = options->Value("svg"))
        if (const Outcome written = WritePicture(*svg, RankPicture(*setup, *ranking)); !written) {
            err << kPrefix << written.failure().message << '\n';
            return written.failure().exitCode;
        }
    if (options->Has("json")) {
        out << RankJson(*setup, *ranking) << '\n';
    } else {
        for (const std::string& line : RankText(*setup, *ranking)) out << line << '\n';
    }
    return FinishOutput(out, err, kPrefix);
}

}  // namespace orben
