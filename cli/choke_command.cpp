#include "cli/choke_command.hpp"

#include <algorithm>

#include "base/exit_codes.hpp"
#include "cli/command_options.hpp"
#include "cli/core_options.hpp"
#include "platform/config_files.hpp"
#include "report/choke_picture.hpp"
#include "report/choke_report.hpp"
#include "texts/choke_texts.hpp"

namespace orben {

namespace {

using namespace choke_texts;

constexpr std::string_view kPrefix = "orben calc choke: ";
constexpr unsigned kSharedGroups = kDutyOption | kAmbientOption | kCapacitanceOption | kFrequencyOption;

// The option's name in an argument "--name" or "--name=value", or empty.
std::string OptionName(const std::string& arg) {
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) return {};
    const std::size_t equals = arg.find('=');
    return arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
}

// --core may stand several times: its values out, the other words back.
struct CoreWords {
    std::vector<std::string> names;
    std::vector<std::string> rest;
};
Result<CoreWords> TakeCores(const std::vector<std::string>& args) {
    CoreWords words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (OptionName(args[i]) != "core") {
            words.rest.push_back(args[i]);
            continue;
        }
        const std::size_t equals = args[i].find('=');
        if (equals != std::string::npos)
            words.names.push_back(args[i].substr(equals + 1));
        else if (i + 1 < args.size())
            words.names.push_back(args[++i]);
        else
            return Failure{std::string(Tr(kCoreNeedsValue))};
    }
    return words;
}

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

std::size_t DistinctCores(const std::vector<ChokeCore>& cores) {
    std::vector<const ToroidCore*> seen;
    for (const ChokeCore& c : cores)
        if (std::find(seen.begin(), seen.end(), c.core) == seen.end()) seen.push_back(c.core);
    return seen.size();
}

struct ChokeRequest {
    ChokeSetup setup;
    bool json = false;
    std::optional<std::string> svg;
};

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

    double stack = 1;
    if (const Outcome read = ReadNumber(options, "stack", {kChokeStackLimit, true}, stack); !read)
        return read.failure();
    setup.stack = static_cast<int>(stack);
    if (DistinctCores(setup.cores) > static_cast<std::size_t>(kMostDistinctChokeCores))
        return Failure{Filled(Tr(kTooManyDistinct), {std::to_string(kMostDistinctChokeCores)})};
    if (setup.cores.size() * static_cast<std::size_t>(setup.stack) > static_cast<std::size_t>(kMostChokePieces))
        return Failure{Filled(Tr(kTooManyPieces), {std::to_string(kMostChokePieces)})};

    if (const auto turns = options.Value("turns")) {
        std::string lower = *turns;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        if (lower == "choose") {
            setup.turns = std::nullopt;
        } else {
            const auto value = ReadLimitedNumber("turns", *turns, {kChokeTurnsLimit, true, Tr(kTurnsNote)});
            if (!value) return value.failure();
            setup.turns = static_cast<int>(*value);
        }
    }
    if (!setup.turns && options.Has("srf")) return Failure{std::string(Tr(kResonanceNeedsTurns))};
    if (const Outcome read = ReadNumber(options, "target-r", {kTargetResistanceLimit}, setup.targetOhm); !read)
        return read.failure();
    if (const auto name = options.Value("cable")) {
        setup.cable = FindChokeCable(*name);
        if (setup.cable == nullptr) return Failure{Filled(Tr(kUnknownCable), {*name, CableNames()})};
        setup.cableOdMm = setup.cable->outerDiameterMm;
    }
    if (options.Has("cable-od")) {
        setup.cable = nullptr;
        if (const Outcome read = ReadNumber(options, "cable-od", {kCableOdLimit}, setup.cableOdMm); !read)
            return read.failure();
    }
    if (const Outcome read = ReadNumber(options, "zcm", {kCommonModeImpedanceLimit}, setup.commonModeOhm); !read)
        return read.failure();
    if (options.Has("icm")) {
        setup.drive = ChokeDrive::Current;
        if (const Outcome read = ReadNumber(options, "icm", {kCommonModeCurrentLimit}, setup.driveValue); !read)
            return read.failure();
    } else if (options.Has("ucm")) {
        setup.drive = ChokeDrive::Voltage;
        if (const Outcome read = ReadNumber(options, "ucm", {kCommonModeVoltageLimit}, setup.driveValue); !read)
            return read.failure();
    }

    setup.capacitance = shared->capacitance;
    setup.capacitancePf = shared->capacitancePf;
    setup.resonanceMhz = shared->resonanceMhz;
    setup.duty = shared->duty;
    setup.ambient = shared->ambient;
    setup.places = shared->frequencies;
    setup.bands = shared->singleFrequency ? "" : options.Value("bands").value_or("160-6");

    request.json = options.Has("json");
    request.svg = options.Value("svg");
    if (request.svg && request.svg->empty()) return Failure{std::string(Tr(kSvgNeedsName))};
    return request;
}

int Finish(std::ostream& out, std::ostream& err) {
    out.flush();
    if (!out) {
        err << kPrefix << Tr(kCannotWriteOutput) << '\n';
        return kExitFailure;
    }
    return kExitNormal;
}

int BadUse(std::ostream& err, const Failure& failure, bool withUsage = false) {
    err << kPrefix << failure.message << '\n';
    if (withUsage) err << ChokeCommandUsage() << '\n';
    return failure.exitCode;
}

}  // namespace

std::string ChokeCommandUsage() {
    return UsageLine("orben calc choke [--core NAME]... [--stack K] [--turns N|choose] [--target-r OHM] "
                     "[--cable NAME | --cable-od MM] [--icm A | --ucm V] [--zcm OHM] [--revision REV] " +
                     CoreOptionsUsage(kSharedGroups) + " [--json] [--svg DATEI]");
}

int RunChokeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto words = TakeCores(args);
    if (!words) return BadUse(err, words.failure(), true);
    const auto options = CommandOptions::Read(words->rest, KnownOptions());
    if (!options) return BadUse(err, options.failure(), true);
    if (options->help()) {
        out << ChokeCommandUsage() << '\n';
        return Finish(out, err);
    }
    const auto request = ReadRequest(words->names, *options);
    if (!request) return BadUse(err, request.failure());
    const auto report = RunChoke(request->setup);
    if (!report) return BadUse(err, report.failure());

    if (request->svg) {
        if (const int failure = WriteFileWhole(*request->svg, ChokePicture(*report)); failure != 0) {
            err << kPrefix << Filled(Tr(kCannotWritePicture), {*request->svg, FileErrorText(failure)}) << '\n';
            return kExitFailure;
        }
    }
    if (request->json)
        out << ChokeJson(*report) << '\n';
    else
        for (const std::string& line : ChokeText(*report)) out << line << '\n';
    return Finish(out, err);
}

}  // namespace orben
