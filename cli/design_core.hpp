// The options that put a catalogue core under a classic design:
//     orben calc toroid --core NAME
//     orben calc unun|standard|line --core NAME [--revision REV] [--power W]
//         [--mode M | --duty D] [--ambient C] [--cs PF | --srf MHZ] [--wire MM] [--minutes T]
// The core gives the AL value; report/design_check.hpp writes what follows
// from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/result.hpp"
#include "report/calculations.hpp"
#include "report/design_check.hpp"

namespace orben {

// The core options taken out of a calculation's words, and the words left
// for the calculation's own options.
struct DesignCoreWords {
    DesignCore core;
    std::vector<std::string> rest;
};

// Takes the core's options out of args where the calculation has an AL
// value (those of the check only where it checks a winding). Fails with a
// message for an unknown core, --core with --al, a check option
// without --core, a bad value or an option given twice.
Result<DesignCoreWords> TakeDesignCore(const CalculationCommand& command, const std::vector<std::string>& args);
// "[--core NAME]" or "[--core NAME] [--revision REV] [--power W] ..." for the usage line.
std::string DesignCoreUsage(const CalculationCommand& command);

// The index of the AL option among the calculation's options, or nullopt.
std::optional<std::size_t> AlOptionIndex(const CalculationCommand& command);

}  // namespace orben
