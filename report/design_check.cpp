#include "report/design_check.hpp"

#include <optional>

#include "report/check_report.hpp"
#include "report/core_report.hpp"

namespace orben {

namespace {

struct Check {
    CheckSetup setup;
    std::vector<CheckRow> rows;
    std::string_view what;
};

// The check of the design's winding; nullopt without a winding to check or
// when the design has no turns at all.
std::optional<Check> CheckOf(const CalculationCommand& command, const NamedValues& values, const DesignCore& core) {
    if (command.checkedWinding == nullptr) return std::nullopt;
    const CheckedWinding winding = command.checkedWinding(values);
    if (!(winding.turns >= 1)) return std::nullopt;
    CheckConditions conditions = core.conditions;
    conditions.resistance = winding.resistance;
    const CheckSetup setup{core.core, static_cast<int>(winding.turns), conditions, kDefaultWireDiameter, winding.fold};
    return Check{setup, CheckFromLowestFrequency(*core.core, setup.turns, conditions, winding.lowestFrequency),
                 winding.what};
}

}  // namespace

std::vector<std::string> DesignCoreText(const CalculationCommand& command, const NamedValues& values,
                                        const DesignCore& core) {
    const auto check = CheckOf(command, values, core);
    if (!check) {
        std::vector<std::string> lines = {"", CoreLine(*core.core, Form::Text)};
        if (command.checkedWinding != nullptr) lines.push_back("Keine Windung, also nichts zu prüfen.");
        return lines;
    }
    std::vector<std::string> lines = {""};
    for (auto& line : CheckText("Kernprüfung " + std::string(check->what), check->setup, check->rows))
        lines.push_back(std::move(line));
    return lines;
}

void DesignCoreJson(const CalculationCommand& command, const NamedValues& values, const DesignCore& core,
                    JsonObject& members) {
    members.Raw("core", CoreJson(*core.core));
    if (command.checkedWinding == nullptr) return;
    if (const auto check = CheckOf(command, values, core))
        members.Raw("check", CheckJson(check->setup, check->rows));
    else
        members.Null("check");
}

}  // namespace orben
