// A catalogue core under one of the classic designs that take an AL value
// (`orben calc toroid|unun|standard|line --core NAME`): the design takes the
// core's AL (computed where the maker publishes none, and said so), the core
// is named after the classic lines and, where the design winds a winding on
// it, that winding is checked at the lowest frequency and on every band
// above it, its high side at the design's output resistance, as text or as
// the member "check" of the JSON.
#pragma once

#include <string>
#include <vector>

#include "base/json.hpp"
#include "calc/core_model.hpp"
#include "report/calculations.hpp"
#include "report/check_words.hpp"

namespace orben {

struct DesignCore {
    const ToroidCore* core = nullptr;  // none: the calculation as it always was
    // The conditions of the check: the revision, power, duty, C_s, ambient,
    // wire, minutes; the design gives the turns, R, R_out and fold.
    CoreCheckInput conditions;
    DutyChoice duty;
};

// The lines after the classic ones: the core, and the check.
std::vector<std::string> DesignCoreText(const CalculationCommand& command, const NamedValues& values,
                                        const DesignCore& core);
// The members "core" and, where a winding is checked, "check" (null without
// a turn, or with "checkRefused" where the core cannot be checked).
void DesignCoreJson(const CalculationCommand& command, const NamedValues& values, const DesignCore& core,
                    JsonObject& members);

}  // namespace orben
