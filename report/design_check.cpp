/*
 * Runs the core check for the winding that a classic design produces and puts the outcome into
 * text lines or JSON members. Both public functions go through CheckOf, which answers in three
 * ways: no value when there is nothing to check, a failure when the core is refused, or a finished
 * report. Both dereference the design's core and its revision, so those pointers must be set
 * before the call.
 */
#include "report/design_check.hpp"

#include <optional>

#include "report/check_report.hpp"
#include "report/core_report.hpp"
#include "texts/check_texts.hpp"

namespace orben {

namespace {

struct DesignCheck {
    std::string_view what;
    // A failure here means that a check was tried and refused; no check at all is the nullopt of
    // CheckOf.
    Result<CheckReport> report;
};

// The check of the design's winding; nullopt without a winding to check or
// when the design has no turns at all.
std::optional<DesignCheck> CheckOf(const CalculationCommand& command, const NamedValues& values,
                                   const DesignCore& core) {
    if (command.checkedWinding == nullptr) return std::nullopt;
    const CheckedWinding winding = command.checkedWinding(values);
    // The negated comparison is also true for NaN, so the cast to int below sees only 1 or more;
    // it cuts a fraction off, 12.7 becoming 12.
    if (!(winding.turns >= 1)) return std::nullopt;
    CheckSetup setup{core.conditions, core.duty, FromLowestFrequency(winding.lowestFrequency)};
    setup.input.core = core.core;
    setup.input.turns = static_cast<int>(winding.turns);
    setup.input.resistance = winding.resistance;
    setup.input.highSideResistance = winding.highSideResistance;
    setup.input.fold = winding.fold;
    return DesignCheck{winding.what, RunCheck(setup)};
}

std::vector<std::string> CoreLines(const ToroidCore& core) {
    // The empty first line sets the core apart from the lines above it.
    return {"", CoreIdentity(core, *core.revision, Form::Text), CoreSize(core, Form::Text)};
}

}  // namespace

std::vector<std::string> DesignCoreText(const CalculationCommand& command, const NamedValues& values,
                                        const DesignCore& core) {
    const auto check = CheckOf(command, values, core);
    if (!check) {
        std::vector<std::string> lines = CoreLines(*core.core);
        if (command.checkedWinding != nullptr) lines.push_back(TrString(check_texts::kNoTurnNothingToCheck));
        return lines;
    }
    if (!check->report) {
        std::vector<std::string> lines = CoreLines(*core.core);
        lines.push_back(TrString(check_texts::kCannotCheck) + check->report.failure().message);
        return lines;
    }
    std::vector<std::string> lines = {""};
    for (auto& line : CheckText(TrString(check_texts::kCoreCheck) + " " + std::string(check->what), *check->report))
        lines.push_back(std::move(line));
    return lines;
}

void DesignCoreJson(const CalculationCommand& command, const NamedValues& values, const DesignCore& core,
                    JsonObject& members) {
    members.Raw("core", CoreJson(*core.core, *core.core->revision));
    if (command.checkedWinding == nullptr) return;
    const auto check = CheckOf(command, values, core);
    if (check && check->report) {
        members.Raw("check", CheckJson(*check->report));
        return;
    }
    // A refusal and a design without a turn both give null; only the refusal adds its reason.
    members.Null("check");
    if (check) members.String("checkRefused", check->report.failure().message);
}

}  // namespace orben
