/*
 * Runs the two catalogue commands: one lists cores filtered by material and kind, the other checks
 * a winding on one core. Both let CommandOptions parse the words, stop at the first bad value
 * through BadUse, and pass what they found to the report functions for JSON or text. The check
 * collects its input in a CheckSetup and computes its rows before it writes anything. Finish then
 * decides the exit code.
 */
#include "shell/core_commands.hpp"

#include <cmath>

#include "base/exit_codes.hpp"
#include "base/json.hpp"
#include "platform/config_files.hpp"
#include "shell/check_picture.hpp"
#include "shell/command_options.hpp"
#include "shell/core_report.hpp"

namespace orben {

namespace {

constexpr std::string_view kCoresUsage = "Aufruf: orben cores [--material M] [--kind ferrite|iron-powder] [--json]";
constexpr std::string_view kCheckUsage =
    "Aufruf: orben calc check [--core NAME] [--turns N] [--r OHM] [--power W] [--duty D] [--f MHZ] [--wire MM] "
    "[--json] [--svg DATEI]";

// Each path that has written to out ends here. The flush has to come before the test, since a
// buffered write may fail only then.
int Finish(std::ostream& out, std::ostream& err, std::string_view prefix) {
    out.flush();
    if (!out) {
        err << prefix << "die Ausgabe lässt sich nicht schreiben\n";
        return kExitFailure;
    }
    return kExitNormal;
}

// Errors in the options themselves come with the usage line; a bad value gets its own message
// alone, with usage left empty.
int BadUse(std::ostream& err, std::string_view prefix, const std::string& error, std::string_view usage = {}) {
    err << prefix << error << '\n';
    if (!usage.empty()) err << usage << '\n';
    return kExitBadUse;
}

std::string MaterialNames() {
    std::string names;
    for (const Material& m : Materials()) names += (names.empty() ? "" : ", ") + std::string(m.name);
    return names;
}

}  // namespace

std::string_view CheckCommandUsage() { return kCheckUsage; }

int RunCoresCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    constexpr std::string_view prefix = "orben cores: ";
    const CommandOptions options(args, {{"material", true}, {"kind", true}, {"json", false}});
    if (!options.error().empty()) return BadUse(err, prefix, options.error(), kCoresUsage);
    if (options.help()) {
        out << kCoresUsage << '\n';
        return Finish(out, err, prefix);
    }
    const std::string material = options.Value("material").value_or("");
    // The lookup runs only if --material was given. Without it the empty material goes on to
    // SelectCores, as does a kind of nullopt.
    if (options.Has("material") && FindMaterial(material) == nullptr)
        return BadUse(err, prefix,
                      "Material '" + material + "' ist nicht im Katalog (bekannt: " + MaterialNames() + ")");
    std::optional<CoreKind> kind;
    if (const auto name = options.Value("kind")) {
        kind = CoreKindFromName(*name);
        if (!kind) return BadUse(err, prefix, "--kind " + *name + ": erlaubt sind ferrite und iron-powder");
    }
    const std::vector<const Core*> cores = SelectCores(material, kind);
    if (options.Has("json")) {
        std::vector<std::string> items;
        items.reserve(cores.size());
        for (const Core* core : cores) items.push_back(CoreJson(*core));
        out << JsonObject().Raw("cores", JsonArray(items)).Text() << '\n';
    } else {
        // With no core selected the list still has its heading line, and the command ends
        // normally.
        for (const std::string& line : CoreListText(cores)) out << line << '\n';
    }
    return Finish(out, err, prefix);
}

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    constexpr std::string_view prefix = "orben calc check: ";
    const CommandOptions options(args, {{"core", true},
                                        {"turns", true},
                                        {"r", true},
                                        {"power", true},
                                        {"duty", true},
                                        {"f", true},
                                        {"wire", true},
                                        {"json", false},
                                        {"svg", true}});
    if (!options.error().empty()) return BadUse(err, prefix, options.error(), kCheckUsage);
    if (options.help()) {
        out << kCheckUsage << '\n';
        return Finish(out, err, prefix);
    }

    std::string error;
    // The default name goes through the same lookup as a typed one, so below this point core is
    // not null.
    const Core* core = ReadCoreName(options.Value("core").value_or(std::string(kDefaultCheckCore)), error);
    if (core == nullptr) return BadUse(err, prefix, error);
    // Each number: its option, where it goes, its limits, whole or not.
    double turns = kDefaultCheckTurns;
    CheckConditions conditions;
    double wire = kDefaultWireDiameter;
    // A placeholder: it is used only when --f was given, and then the loop below has replaced it.
    double frequency = 0;
    // A row of the table that drives the reading below. into points at the locals above, so a new
    // number option needs a variable, a row here and an entry in the known options.
    struct NumberOption {
        std::string_view name;
        double* into;
        const CheckLimit& limit;
        bool whole;
    };
    const NumberOption numbers[] = {
        {"turns", &turns, kTurnsLimit, true},
        {"r", &conditions.resistance, kResistanceLimit, false},
        {"power", &conditions.power, kPowerLimit, false},
        {"duty", &conditions.duty, kDutyLimit, false},
        {"f", &frequency, kFrequencyLimit, false},
        {"wire", &wire, kWireLimit, false},
    };
    // An option not given leaves its target at its default. Each value is checked against its
    // limits before it is stored, and the first bad one ends the command.
    for (const NumberOption& number : numbers) {
        const auto text = options.Value(number.name);
        if (!text) continue;
        const auto value = ReadLimitedNumber(number.name, *text, number.limit, number.whole, error);
        if (!value) return BadUse(err, prefix, error);
        *number.into = *value;
    }
    if (options.Value("svg") && options.Value("svg")->empty())
        return BadUse(err, prefix, "--svg braucht einen Dateinamen");

    // A typed --turns was read as a whole number within kTurnsLimit, so the cast cuts off no
    // fraction. fold is left at its default of 1, a single wire.
    const CheckSetup setup{core, static_cast<int>(turns), conditions, wire};
    // With --f there is a single row labelled "f": --f 7.1 checks 7.1 MHz alone. Without it
    // CheckAllBands supplies the rows.
    const std::vector<CheckRow> rows =
        options.Has("f") ? std::vector<CheckRow>{{"f", CheckWinding(*core, setup.turns, conditions, frequency)}}
                         : CheckAllBands(*core, setup.turns, conditions);

    // The picture comes before the report, so if the file cannot be written the command ends with
    // nothing on out. It is written in addition to the text or JSON, not instead of it.
    if (const auto svg = options.Value("svg")) {
        if (const int failure = WriteFileWhole(*svg, CheckPicture(setup)); failure != 0) {
            err << prefix << "das Bild " << *svg << " lässt sich nicht schreiben: " << FileErrorText(failure) << '\n';
            return kExitFailure;
        }
    }
    if (options.Has("json")) {
        out << CheckJson(setup, rows) << '\n';
    } else {
        for (const std::string& line : CheckText("Kernprüfung", setup, rows)) out << line << '\n';
    }
    return Finish(out, err, prefix);
}

}  // namespace orben
