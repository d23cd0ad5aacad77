// A catalogue core for the classic calculations that take an AL value:
//     orben calc toroid|unun|standard|line --core NAME [--power W] [--duty D]
// The core gives the AL value and is named in the output. Where the design
// winds a winding on it, that winding is checked at the lowest frequency
// and on every band above it, after the classic lines (text) or as the
// member "check" (JSON).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/json.hpp"
#include "calc/calculations.hpp"
#include "calc/core_check.hpp"

namespace orben {

struct DesignCore {
    const Core* core = nullptr;  // none: the calculation as it always was
    CheckConditions conditions;
};

// Takes --core, --power and --duty out of args where the calculation has an
// AL value (--power and --duty only where it checks a winding); the other
// words stay for the calculation's own options. Returns false with a German
// error for an unknown core, --core with --al, --power or --duty without
// --core, a bad value or an option given twice.
bool TakeDesignCore(const CalculationCommand& command, std::vector<std::string>& args, DesignCore& into,
                    std::string& error);

// The index of the AL option among the calculation's options, or nullopt.
std::optional<std::size_t> AlOptionIndex(const CalculationCommand& command);

// The lines after the classic ones: the core, and the check.
std::vector<std::string> DesignCoreText(const CalculationCommand& command, std::span<const double> values,
                                        const DesignCore& core);
// The members "core" and, where a winding is checked, "check".
void DesignCoreJson(const CalculationCommand& command, std::span<const double> values, const DesignCore& core,
                    JsonObject& members);

}  // namespace orben
