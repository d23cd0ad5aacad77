#include "cli/core_commands.hpp"

#include "base/exit_codes.hpp"
#include "base/json.hpp"
#include "cli/command_options.hpp"
#include "cli/measure_command.hpp"
#include "platform/config_files.hpp"
#include "report/check_picture.hpp"
#include "report/check_report.hpp"
#include "report/core_report.hpp"

namespace orben {

namespace {

constexpr std::string_view kCoresUsage =
    "Aufruf: orben cores [--material M] [--kind ferrite|iron-powder] [--json] | orben cores --remove NAME";
constexpr std::string_view kCheckUsage =
    "Aufruf: orben calc check [--core NAME] [--turns N] [--r OHM] [--power W] [--duty D] [--f MHZ] [--wire MM] "
    "[--json] [--svg DATEI]";

int Finish(std::ostream& out, std::ostream& err, std::string_view prefix) {
    out.flush();
    if (!out) {
        err << prefix << "die Ausgabe lässt sich nicht schreiben\n";
        return kExitFailure;
    }
    return kExitNormal;
}

int BadUse(std::ostream& err, std::string_view prefix, const Failure& failure, std::string_view usage = {}) {
    err << prefix << failure.message << '\n';
    if (!usage.empty()) err << usage << '\n';
    return failure.exitCode;
}

std::string MaterialNames() {
    std::string names;
    for (const Material& m : Materials()) names += (names.empty() ? "" : ", ") + std::string(m.name);
    return names;
}

// What `orben calc check` is asked: the winding, and one frequency or none
// (every band).
struct CheckRequest {
    CheckSetup setup;
    std::optional<double> frequency;  // MHz
};

Result<CheckRequest> ReadCheckRequest(const CommandOptions& options) {
    const auto core = ReadCoreName(options.Value("core").value_or(std::string(kDefaultCheckCore)));
    if (!core) return core.failure();
    CheckRequest request{{*core, kDefaultCheckTurns, {}, kDefaultWireDiameter}, std::nullopt};
    CheckSetup& setup = request.setup;
    double turns = kDefaultCheckTurns;
    double frequency = 0;
    // Each number: its option, where it goes, its limits, whole or not.
    struct NumberOption {
        std::string_view name;
        double* into;
        NumberRule rule;
    };
    const NumberOption numbers[] = {
        {"turns", &turns, {kTurnsLimit, true}},
        {"r", &setup.conditions.resistance, {kResistanceLimit}},
        {"power", &setup.conditions.power, {kPowerLimit}},
        {"duty", &setup.conditions.duty, {kDutyLimit}},
        {"f", &frequency, {kFrequencyLimit}},
        {"wire", &setup.wireDiameter, {kWireLimit}},
    };
    for (const NumberOption& number : numbers) {
        const auto text = options.Value(number.name);
        if (!text) continue;
        const auto value = ReadLimitedNumber(number.name, *text, number.rule);
        if (!value) return value.failure();
        *number.into = *value;
    }
    if (options.Value("svg") && options.Value("svg")->empty()) return Failure{"--svg braucht einen Dateinamen"};
    setup.turns = static_cast<int>(turns);
    if (options.Has("f")) request.frequency = frequency;
    return request;
}

}  // namespace

std::string_view CheckCommandUsage() { return kCheckUsage; }

int RunCoresCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    constexpr std::string_view prefix = "orben cores: ";
    const auto options =
        CommandOptions::Read(args, {{"material", true}, {"kind", true}, {"json", false}, {"remove", true}});
    if (!options) return BadUse(err, prefix, options.failure(), kCoresUsage);
    if (options->help()) {
        out << kCoresUsage << '\n';
        return Finish(out, err, prefix);
    }
    if (const auto name = options->Value("remove")) return RemoveMeasuredCoreCommand(*name, out, err);
    const std::string material = options->Value("material").value_or("");
    if (options->Has("material") && FindMaterial(material) == nullptr)
        return BadUse(err, prefix,
                      {"Material '" + material + "' ist nicht im Katalog (bekannt: " + MaterialNames() + ")"});
    std::optional<CoreKind> kind;
    if (const auto name = options->Value("kind")) {
        kind = CoreKindFromName(*name);
        if (!kind) return BadUse(err, prefix, {"--kind " + *name + ": erlaubt sind ferrite und iron-powder"});
    }
    const std::vector<const Core*> cores = SelectCores(material, kind);
    const MeasuredCoreList measured = MeasuredCoresFor(*options);
    if (options->Has("json")) {
        std::vector<std::string> items;
        items.reserve(cores.size());
        for (const Core* core : cores) items.push_back(CoreJson(*core));
        out << JsonObject().Raw("cores", JsonArray(items)).Raw("measured", measured.Json()).Text() << '\n';
    } else {
        for (const std::string& line : CoreListText(cores)) out << line << '\n';
        for (const std::string& line : measured.Text()) out << line << '\n';
    }
    ReportStoredCoreProblems(err);
    return Finish(out, err, prefix);
}

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    constexpr std::string_view prefix = "orben calc check: ";
    const auto options = CommandOptions::Read(args, {{"core", true},
                                                     {"turns", true},
                                                     {"r", true},
                                                     {"power", true},
                                                     {"duty", true},
                                                     {"f", true},
                                                     {"wire", true},
                                                     {"json", false},
                                                     {"svg", true}});
    if (!options) return BadUse(err, prefix, options.failure(), kCheckUsage);
    if (options->help()) {
        out << kCheckUsage << '\n';
        return Finish(out, err, prefix);
    }
    const auto request = ReadCheckRequest(*options);
    if (!request) return BadUse(err, prefix, request.failure());
    const CheckSetup& setup = request->setup;
    const std::vector<CheckRow> rows =
        request->frequency ? std::vector<CheckRow>{{"f", CheckWinding(*setup.core, setup.turns, setup.conditions,
                                                                      *request->frequency)}}
                           : CheckAllBands(*setup.core, setup.turns, setup.conditions);

    if (const auto svg = options->Value("svg")) {
        if (const int failure = WriteFileWhole(*svg, CheckPicture(setup)); failure != 0) {
            err << prefix << "das Bild " << *svg << " lässt sich nicht schreiben: " << FileErrorText(failure) << '\n';
            return kExitFailure;
        }
    }
    if (options->Has("json")) {
        out << CheckJson(setup, rows) << '\n';
    } else {
        for (const std::string& line : CheckText("Kernprüfung", setup, rows)) out << line << '\n';
    }
    return Finish(out, err, prefix);
}

}  // namespace orben
