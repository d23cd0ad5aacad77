// The options the core pages share on the command line (`orben calc check`,
// the designs' --core, and the pages built on the same model): which of
// them a command takes, their defaults and limits (calc/check_limits.hpp),
// and one line for each value refused, in the language in use.
//     --core NAME [--revision REV]   a catalogue core, by name or alias
//     --power W
//     --mode key|ssb|cw|ft8|ft4|rtty|am|fm  or  --duty D (up to 1 a factor, above a per cent)
//     --ambient C
//     --cs PF  or  --srf MHZ         the winding's self-capacitance, or its measured self-resonance
//     --wire MM
//     --bands 80-10|80,40,20  or  --f MHZ
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "calc/bands.hpp"
#include "calc/catalogue.hpp"
#include "calc/check_limits.hpp"
#include "calc/core_model.hpp"
#include "cli/command_options.hpp"
#include "report/check_words.hpp"

namespace orben {

// The groups of options, to be or-ed together.
inline constexpr unsigned kCoreOption = 1u << 0;         // --core
inline constexpr unsigned kPowerOption = 1u << 1;        // --power
inline constexpr unsigned kDutyOption = 1u << 2;         // --mode, --duty
inline constexpr unsigned kAmbientOption = 1u << 3;      // --ambient
inline constexpr unsigned kCapacitanceOption = 1u << 4;  // --cs, --srf
inline constexpr unsigned kWireOption = 1u << 5;         // --wire
inline constexpr unsigned kFrequencyOption = 1u << 6;    // --bands, --f
inline constexpr unsigned kRevisionOption = 1u << 7;     // --revision, with --core
inline constexpr unsigned kAllCoreOptions = (1u << 8) - 1;

struct CoreOptionDefaults {
    std::string_view core = kDefaultCheckCore;
    double power = kDefaultCheckPower;
    double wireMm = kDefaultWireDiameter;
    std::string_view bands = "160-6";  // every band; the transformer's are 80-10
};

struct CoreOptionValues {
    const ToroidCore* core = nullptr;
    std::string revision;                           // as given; empty: the core's default
    const MaterialRevision* chosenRevision = nullptr;  // the given one, or the core's default
    double power = kDefaultCheckPower;
    DutyChoice duty{TransmitMode::Key, 1};          // --mode, or --duty (no mode)
    double ambient = kDefaultAmbient;
    CapacitanceSource capacitance = CapacitanceSource::Estimate;
    double capacitancePf = kDefaultSelfCapacitancePf;  // --cs
    double resonanceMhz = 0;                           // --srf
    double wireMm = kDefaultWireDiameter;
    std::vector<BandFrequency> frequencies;  // the bands, or {"f", --f}
    bool singleFrequency = false;            // --f was given
};

// The options of the groups, to add to a command's own.
std::vector<KnownOption> CoreKnownOptions(unsigned groups);
// Whether any option of the groups was given.
bool AnyCoreOptionGiven(const CommandOptions& options, unsigned groups);

// The values of the groups, the defaults where an option is not given (the
// core too: `defaults.core`, unless that is empty and then none). Fails
// with one line: an unknown core (naming the nearest), a revision of
// another material or an unknown one, a number outside its limits, an
// unknown mode or band, and --mode with --duty, --cs with --srf or --bands
// with --f.
Result<CoreOptionValues> ReadCoreOptions(const CommandOptions& options, unsigned groups,
                                         const CoreOptionDefaults& defaults = {});

// The check's input from the values: the core and its revision, the power,
// duty, self-capacitance, ambient and wire (the turns, R and the rest keep
// the model's defaults).
CoreCheckInput CheckInputOf(const CoreOptionValues& values);

// "[--core NAME] [--revision REV] [--power W] [--mode key|…|fm | --duty D] …"
std::string CoreOptionsUsage(unsigned groups);

// The core of that name or alias; failing, the message names the three nearest.
Result<const ToroidCore*> ReadToroidName(const std::string& name);

// Refused where both options are given: "--cs und --srf schließen einander aus".
Outcome NotBoth(const CommandOptions& options, std::string_view a, std::string_view b);
// The number of an option within its rule into `into`, where the option is
// given; `into` stays as it is where not.
Outcome ReadNumber(const CommandOptions& options, std::string_view name, const NumberRule& rule, double& into);

// "--duty 50 ist …": the duty as typed (calc's DutyFromTyped) within kTypedDutyLimit.
Result<double> ReadTypedDuty(const std::string& text);

// What a command says when the model refuses a design on the core (of the
// revision named, empty: its default): for a material without permeability
// table, what is known of the core beside the reason; else the reason.
Failure CoreRefusal(const ToroidCore& core, std::string_view revision, const Failure& failure);
// The picture written whole to `path`; failing, the message names the file
// and the reason, with exit code 1 (nothing else is to be printed then).
Outcome WritePicture(const std::string& path, std::string_view svg);

}  // namespace orben
