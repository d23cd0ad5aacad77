/*
 * Turns the words after "choke" into a ChokeSetup, has RunChoke calculate it and writes the report
 * as text or JSON, with a picture if asked for. The repeated --core words are taken out first, and
 * the remaining options are read in one pass. ReadRequest then makes its checks in a fixed order,
 * since later ones build on the cores and turns already read. The first failure ends the run
 * through BadUse.
 */
#include "cli/choke_command.hpp"

#include <algorithm>

#include "base/exit_codes.hpp"
#include "cli/command_options.hpp"
#include "cli/core_options.hpp"
#include "platform/config_files.hpp"
#include "report/choke_picture.hpp"
#include "report/choke_report.hpp"
#include "texts/check_texts.hpp"
#include "texts/choke_texts.hpp"

namespace orben {

namespace {

using namespace choke_texts;

constexpr std::string_view kPrefix = "orben calc choke: ";
// The same mask goes to the known options, to ReadCoreOptions and to the usage line. This keeps
// what is accepted, read and documented in step, so change the groups here and not at one of those
// places.
constexpr unsigned kSharedGroups = kDutyOption | kAmbientOption | kCapacitanceOption | kFrequencyOption;

std::string CableNames() {
    std::string names;
    for (const ChokeCable& cable : kChokeCables) names += (names.empty() ? "" : ", ") + std::string(cable.name);
    return names;
}

// The cores named, each with the revision given where it is one of its
// material's; a revision that fits none of them is refused.
Result<std::vector<ChokeCore>> ReadCores(const std::vector<std::string>& names, const std::string& revision) {
    std::vector<ChokeCore> cores;
    for (const std::string& name : names) {
        const auto core = ReadToroidName(name);
        if (!core) return core.failure();
        cores.push_back({*core, ""});
    }
    if (revision.empty()) return cores;
    // Keeps the first refusal while the loop goes on, because a mixed stack may hold several
    // materials. If the revision fits the second of two cores but not the first, taken becomes
    // true, the refusal is dropped and the first core keeps its empty revision.
    std::optional<Failure> refused;
    bool taken = false;
    for (ChokeCore& c : cores) {
        const auto chosen = ChooseRevision(*c.core, revision);
        if (chosen) {
            c.revision = (*chosen)->revision;
            taken = true;
        } else if (!refused) {
            refused = chosen.failure();
        }
    }
    if (!taken && refused) return *refused;
    return cores;
}

// Cores count as the same when they point at the same ToroidCore; the revision is not compared. A
// stack of A, A, B gives 2.
std::size_t DistinctCores(const std::vector<ChokeCore>& cores) {
    std::vector<const ToroidCore*> seen;
    for (const ChokeCore& c : cores)
        if (std::find(seen.begin(), seen.end(), c.core) == seen.end()) seen.push_back(c.core);
    return seen.size();
}

// What ReadRequest hands to RunChokeCommand. No svg value means that no picture was asked for; an
// empty name is refused before it gets here.
struct ChokeRequest {
    ChokeSetup setup;
    bool json = false;
    std::optional<std::string> svg;
};

// The flag tells whether an option takes a value. --core is absent because TakeRepeatedOption has
// removed it before these are read.
std::vector<KnownOption> KnownOptions() {
    std::vector<KnownOption> known = CoreKnownOptions(kSharedGroups);
    known.insert(known.end(), {{"revision", true},
                               {"stack", true},
                               {"turns", true},
                               {"target-r", true},
                               {"cable", true},
                               {"cable-od", true},
                               {"icm", true},
                               {"ucm", true},
                               {"zcm", true},
                               {"json", false},
                               {"svg", true}});
    return known;
}

// Relies on --core having been taken out already: names holds its values, and an empty list stands
// for the default core.
Result<ChokeRequest> ReadRequest(const std::vector<std::string>& names, const CommandOptions& options) {
    for (const auto& [a, b] : {std::pair{"cable", "cable-od"}, std::pair{"icm", "ucm"}})
        if (const Outcome both = NotBoth(options, a, b); !both) return both.failure();
    const auto shared = ReadCoreOptions(options, kSharedGroups);
    if (!shared) return shared.failure();

    ChokeRequest request;
    ChokeSetup& setup = request.setup;
    setup.revision = options.Value("revision").value_or("");
    const auto cores = ReadCores(names.empty() ? std::vector<std::string>{std::string(kDefaultChokeCore)} : names,
                                 setup.revision);
    if (!cores) return cores.failure();
    setup.cores = *cores;

    // Stays 1 when --stack is not given. It is read as a double, as the other numbers are, and
    // cast once its limits have been checked.
    double stack = 1;
    if (const Outcome read = ReadNumber(options, "stack", {kChokeStackLimit, true}, stack); !read)
        return read.failure();
    setup.stack = static_cast<int>(stack);
    if (DistinctCores(setup.cores) > static_cast<std::size_t>(kMostDistinctChokeCores))
        return Failure{Filled(Tr(kTooManyDistinct), {std::to_string(kMostDistinctChokeCores)})};
    // The product counts physical pieces: two cores named with --stack 3 make 6. The limit on
    // distinct cores above ignores the stack, since repeating a core adds no new kind.
    if (setup.cores.size() * static_cast<std::size_t>(setup.stack) > static_cast<std::size_t>(kMostChokePieces))
        return Failure{Filled(Tr(kTooManyPieces), {std::to_string(kMostChokePieces)})};

    const auto turns = ReadTurnsOption(options, "turns", {kChokeTurnsLimit, true, Tr(kTurnsNote)});
    if (!turns) return turns.failure();
    // Three cases: without --turns the setup's own default stands, "choose" empties the value, and
    // a number is stored.
    if (*turns) setup.turns = (*turns)->choose ? std::nullopt : std::optional<int>((*turns)->turns);
    // A self-resonance belongs to one winding, because the inductance changes with the turns. It
    // therefore cannot be combined with turns still to be chosen, and this check has to follow the
    // reading of --turns.
    if (!setup.turns && options.Has("srf")) return Failure{TrString(kResonanceNeedsTurns)};
    if (const Outcome read = ReadNumber(options, "target-r", {kTargetResistanceLimit}, setup.targetOhm); !read)
        return read.failure();
    if (const auto name = options.Value("cable")) {
        setup.cable = FindChokeCable(*name);
        if (setup.cable == nullptr) return Failure{Filled(Tr(kUnknownCable), {*name, CableNames()})};
        setup.cableOdMm = setup.cable->outerDiameterMm;
    }
    // Clears the cable so that no named cable stays beside a diameter given by hand. Both options
    // together were refused at the top.
    if (options.Has("cable-od")) {
        setup.cable = nullptr;
        if (const Outcome read = ReadNumber(options, "cable-od", {kCableOdLimit}, setup.cableOdMm); !read)
            return read.failure();
    }
    if (const Outcome read = ReadChokePathAndDrive(options, setup.commonModeOhm, setup.drive, setup.driveValue); !read)
        return read.failure();

    setup.capacitance = shared->capacitance;
    setup.capacitancePf = shared->capacitancePf;
    setup.resonanceMhz = shared->resonanceMhz;
    setup.duty = shared->duty;
    setup.ambient = shared->ambient;
    setup.places = shared->frequencies;
    // The frequencies themselves are in places; this is the band text as typed, and it is left
    // empty for a single frequency.
    setup.bands = shared->singleFrequency ? "" : options.Value("bands").value_or("160-6");

    request.json = options.Has("json");
    request.svg = options.Value("svg");
    if (request.svg && request.svg->empty()) return Failure{TrString(check_texts::kSvgNeedsName)};
    return request;
}

// The exit code comes from the failure, so a picture that cannot be written keeps its own code.
// The usage is added where the words themselves could not be read, not where a value was refused.
int BadUse(std::ostream& err, const Failure& failure, bool withUsage = false) {
    err << kPrefix << failure.message << '\n';
    if (withUsage) err << ChokeCommandUsage() << '\n';
    return failure.exitCode;
}

}  // namespace

// The kind of drive is set before its value is read, so after a failure the three references may
// be partly changed and the caller should drop them. With neither --icm nor --ucm, drive and
// driveValue keep what the caller put there.
Outcome ReadChokePathAndDrive(const CommandOptions& options, double& commonModeOhm, ChokeDrive& drive,
                              double& driveValue) {
    if (Outcome read = ReadNumber(options, "zcm", {kCommonModeImpedanceLimit}, commonModeOhm); !read) return read;
    if (options.Has("icm")) {
        drive = ChokeDrive::Current;
        return ReadNumber(options, "icm", {kCommonModeCurrentLimit}, driveValue);
    }
    if (options.Has("ucm")) {
        drive = ChokeDrive::Voltage;
        return ReadNumber(options, "ucm", {kCommonModeVoltageLimit}, driveValue);
    }
    return Done{};
}

std::string ChokeCommandUsage() {
    return UsageLine("orben calc choke [--core NAME]... [--stack K] [--turns N|choose] [--target-r OHM] "
                     "[--cable NAME | --cable-od MM] [--icm A | --ucm V] [--zcm OHM] [--revision REV] " +
                     CoreOptionsUsage(kSharedGroups) + " [--json] [--svg DATEI]");
}

int RunChokeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto words = TakeRepeatedOption(args, "core");
    if (!words) return BadUse(err, words.failure(), true);
    const auto options = CommandOptions::Read(words->rest, KnownOptions());
    if (!options) return BadUse(err, options.failure(), true);
    if (options->help()) {
        out << ChokeCommandUsage() << '\n';
        return FinishOutput(out, err, kPrefix);
    }
    const auto request = ReadRequest(words->values, *options);
    if (!request) return BadUse(err, request.failure());
    const auto report = RunChoke(request->setup);
    if (!report) return BadUse(err, report.failure());

    // Has to stay ahead of the printing, so that a picture that cannot be written leaves out
    // empty.
    if (request->svg)
        if (const Outcome written = WritePicture(*request->svg, ChokePicture(*report)); !written)
            return BadUse(err, written.failure());
    if (request->json)
        out << ChokeJson(*report) << '\n';
    else
        for (const std::string& line : ChokeText(*report)) out << line << '\n';
    return FinishOutput(out, err, kPrefix);
}

}  // namespace orben
