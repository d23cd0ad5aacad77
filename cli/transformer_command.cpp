/*
 * Calculates one transformer from the command's words and prints it as text or JSON, with a
 * picture on request. The options shared with other commands are read first, then the defaults are
 * put into a TransformerSetup, and the transformer's own options are read over them.
 * ReadTransformerValues stands apart from the rest because the ranking calls it as well; it leaves
 * out --np, which each command reads for itself. A refused option or design and a picture that
 * cannot be written end in BadUse, which prints the failure and hands on its exit code.
 */
#include "cli/transformer_command.hpp"

#include <algorithm>

#include "base/decimal_text.hpp"
#include "base/exit_codes.hpp"
#include "cli/command_options.hpp"
#include "cli/core_options.hpp"
#include "report/transformer_picture.hpp"
#include "texts/check_texts.hpp"
#include "texts/transformer_texts.hpp"

namespace orben {

namespace {

using namespace transformer_texts;

constexpr std::string_view kPrefix = "orben calc transformer: ";

constexpr unsigned kSharedOptions =
    kCoreOption | kRevisionOption | kPowerOption | kDutyOption | kAmbientOption | kWireOption | kFrequencyOption;

// The command's own options, with their words in the usage line.
struct OwnOption {
    std::string_view name;
    std::string_view usage;  // empty: a flag
};
// An empty usage keeps a row out of the usage line: --rout is shown in the words of --ratio. All
// rows are read with a value; json, which has none, is added in TransformerKnownOptions.
constexpr OwnOption kOwnOptions[] = {
    {"ratio", "[--ratio N | --rout OHM]"},
    {"rout", ""},
    {"rin", "[--rin OHM]"},
    {"np", "[--np N|choose]"},
    {"wiring", "[--wiring auto|two]"},
    {"leakage", "[--leakage NH]"},
    {"cs", "[--cs PF]"},
    {"cap", "[--cap PF]"},
    {"svg", "[--svg DATEI]"},
};

// --ratio 49, or as the ratio is written, 1:49.
Outcome ReadRatio(const CommandOptions& options, double& ratio) {
    const auto text = options.Value("ratio");
    if (!text) return Done{};
    std::string number = *text;
    const std::size_t blank = number.find_first_not_of(" \t");
    // Leading blanks are stepped over: " 1:49" has its first non-blank at 1, so the text from 3
    // on, "49", is read. The npos test comes first because compare throws for a position past the
    // end.
    if (blank != std::string::npos && number.compare(blank, 2, "1:") == 0) number = number.substr(blank + 2);
    const auto value = ReadLimitedNumber("ratio", number, {kRatioLimit, false, Tr(kRatioNote)});
    if (!value) {
        // The message shows the value as it was given.
        std::string message = value.failure().message;
        // If "1:0" is refused with a message opening "--ratio 0", that opening is swapped for
        // "--ratio 1:0". A message that opens otherwise is passed on unchanged.
        const std::string shown = "--ratio " + number;
        if (message.starts_with(shown)) message = "--ratio " + *text + message.substr(shown.size());
        return Failure{message};
    }
    ratio = *value;
    return Done{};
}

Outcome ReadTurns(const CommandOptions& options, TransformerSetup& setup) {
    const auto turns = ReadTurnsOption(options, "np", {kPrimaryTurnsLimit, true, Tr(kTurnsNote)});
    if (!turns) return turns.failure();
    if (!*turns) return Done{};
    // choose leaves primaryTurns at the default set before; without --np both fields stay as they
    // were.
    if ((*turns)->choose)
        setup.choosePrimary = true;
    else
        setup.input.primaryTurns = (*turns)->turns;
    return Done{};
}

// auto stands for the autotransformer, not for a choice made by the program.
Outcome ReadWiring(const CommandOptions& options, Wiring& wiring) {
    const auto word = options.Value("wiring");
    if (!word) return Done{};
    if (SameLetters(*word, "auto"))
        wiring = Wiring::Autotransformer;
    else if (SameLetters(*word, "two"))
        wiring = Wiring::TwoWindings;
    else
        return Failure{Filled(Tr(kBadWiring), {*word})};
    return Done{};
}

int BadUse(std::ostream& err, const Failure& failure, bool withUsage = false) {
    err << kPrefix << failure.message << '\n';
    if (withUsage) err << TransformerCommandUsage() << '\n';
    return failure.exitCode;
}

}  // namespace

// Values go into the setup as they are read, so after a failure it may be half filled; both
// callers then drop it.
Outcome ReadTransformerValues(const CommandOptions& options, TransformerSetup& setup) {
    TransformerInput& in = setup.input;
    if (options.Has("ratio") && options.Has("rout")) return Failure{TrString(kRatioOrRout)};
    struct NumberOption {
        std::string_view name;
        double* into;
        NumberRule rule;
    };
    // leakage starts at 0 and is stored below even when the option is not given; outputResistance
    // is used further down only if --rout was given.
    double leakage = 0;
    double outputResistance = 0;
    const NumberOption numbers[] = {
        {"rin", &in.inputResistance, {kResistanceLimit}},
        {"rout", &outputResistance, {kResistanceLimit}},
        {"leakage", &leakage, {kLeakageLimit, false, Tr(kLeakageNote)}},
        {"cs", &in.selfCapacitancePf, {kCapacitanceLimit}},
    };
    for (const NumberOption& number : numbers)
        if (Outcome read = ReadNumber(options, number.name, number.rule, *number.into); !read) return read;
    if (Outcome read = ReadRatio(options, in.ratio); !read) return read;
    if (options.Has("rout")) {
        // R_in is final by now, given or default, because the loop above has read it. An R_in of
        // 50 and an R_out of 2450 give the ratio 2450 / 50 = 49; equal values are refused.
        if (!(outputResistance > in.inputResistance))
            return Failure{
                Filled(Tr(kRoutNotAbove), {options.Value("rout").value_or(""), ShortestPlainText(in.inputResistance)})};
        setup.outputResistance = outputResistance;
        in.ratio = outputResistance / in.inputResistance;
    }
    if (Outcome read = ReadWiring(options, in.wiring); !read) return read;
    in.leakageNh = leakage;
    setup.selfCapacitanceGiven = options.Has("cs");
    if (options.Has("cap")) {
        double capacitor = 0;
        if (Outcome read = ReadNumber(options, "cap", {kCapacitorLimit, false, Tr(kCapacitorNote)}, capacitor); !read)
            return read;
        in.capacitorPf = capacitor;
    }
    return Done{};
}

std::vector<KnownOption> TransformerKnownOptions() {
    std::vector<KnownOption> known = CoreKnownOptions(kSharedOptions);
    for (const OwnOption& option : kOwnOptions) known.push_back({option.name, true});
    known.push_back({"json", false});
    return known;
}

// The core and revision options open the line, and the mask keeps them from coming again with the
// other shared ones; svg is skipped in the loop because it is written at the end.
std::string TransformerCommandUsage() {
    std::string usage = "orben calc transformer " + CoreOptionsUsage(kCoreOption | kRevisionOption);
    for (const OwnOption& option : kOwnOptions)
        if (!option.usage.empty() && option.name != "svg") usage += " " + std::string(option.usage);
    usage += " " + CoreOptionsUsage(kSharedOptions & ~(kCoreOption | kRevisionOption));
    return UsageLine(usage + " [--json] [--svg DATEI]");
}

Result<TransformerSetup> ReadTransformerSetup(const CommandOptions& options) {
    const auto shared =
        ReadCoreOptions(options, kSharedOptions,
                        {kDefaultTransformerCore, kDefaultCheckPower, kDefaultWireDiameter, kDefaultTransformerBands});
    if (!shared) return shared.failure();
    TransformerSetup setup;
    TransformerInput& in = setup.input;
    in.core = shared->core;
    in.revision = shared->chosenRevision->revision;
    in.power = shared->power;
    in.duty = shared->duty.duty;
    in.ambient = shared->ambient;
    in.wireMm = shared->wireMm;
    // The default ratio and turns have to be in place before the two calls below, which change
    // them only where an option says so.
    in.ratio = kDefaultTransformerRatio;
    in.primaryTurns = kDefaultPrimaryTurns;
    setup.duty = shared->duty;
    setup.places = shared->frequencies;

    if (const Outcome read = ReadTransformerValues(options, setup); !read) return read.failure();
    if (const Outcome read = ReadTurns(options, setup); !read) return read.failure();
    if (options.Value("svg") && options.Value("svg")->empty()) return Failure{TrString(check_texts::kSvgNeedsName)};
    return setup;
}

int RunTransformerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto options = CommandOptions::Read(args, TransformerKnownOptions());
    if (!options) return BadUse(err, options.failure(), true);
    if (options->help()) {
        out << TransformerCommandUsage() << '\n';
        return FinishOutput(out, err, kPrefix);
    }
    const auto setup = ReadTransformerSetup(*options);
    if (!setup) return BadUse(err, setup.failure());
    const auto report = RunTransformer(*setup);
    if (!report) return BadUse(err, CoreRefusal(*setup->input.core, setup->input.revision, report.failure()));

    // Written before the text, so that nothing else has been printed when the picture fails.
    if (const auto svg = options->Value("svg"))
        if (const Outcome written = WritePicture(*svg, TransformerPicture(*report)); !written)
            return BadUse(err, written.failure());
    if (options->Has("json")) {
        out << TransformerJson(*report) << '\n';
    } else {
        for (const std::string& line : TransformerText(*report)) out << line << '\n';
    }
    return FinishOutput(out, err, kPrefix);
}

}  // namespace orben
