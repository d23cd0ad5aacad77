// A catalogue core under one of the classic designs that take an AL value
// (`orben calc toroid|unun|standard|line --core NAME`): the core is named
// after the classic lines and, where the design winds a winding on it, that
// winding is checked at the lowest frequency and on every band above it, as
// text or as the member "check" of the JSON.
#pragma once

#include <string>
#include <vector>

#include "base/json.hpp"
#include "calc/core_check.hpp"
#include "report/calculations.hpp"

namespace orben {

struct DesignCore {
    const Core* core = nullptr;  // none: the calculation as it always was
    CheckConditions conditions;
};

// The lines after the classic ones: the core, and the check.
std::vector<std::string> DesignCoreText(const CalculationCommand& command, const NamedValues& values,
                                        const DesignCore& core);
// The members "core" and, where a winding is checked, "check".
void DesignCoreJson(const CalculationCommand& command, const NamedValues& values, const DesignCore& core,
                    JsonObject& members);

}  // namespace orben
