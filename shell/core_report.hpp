// The core catalogue and the core check as the commands print them: JSON
// objects and German text in aligned columns (UTF-8). `orben cores`,
// `orben calc check` and the designs' check with --core share these, so a
// core or a check reads the same everywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/core_check.hpp"

namespace orben {

// What was checked: a winding on a core, under conditions, and the wire
// the winding is wound with.
struct CheckSetup {
    const Core* core;
    int turns;
    CheckConditions conditions;
    double wireDiameter = kDefaultWireDiameter;  // mm
    int fold = 1;                                // wires laid side by side
};

// {"name","material","kind","partNumber","stacked","od","id","height","al","ae","le","ve"}
std::string CoreJson(const Core& core);
// {"core","turns","r","power","duty","rows":[...],"wire":{"perWinding","layerPlaces"}}
std::string CheckJson(const CheckSetup& setup, const std::vector<CheckRow>& rows);

// One aligned line per core under a heading line.
std::vector<std::string> CoreListText(const std::vector<const Core*>& cores);
// "Kern FT240-43x2: Ferrit, Material 43, 61 × 35.55 × 25.4 mm, AL 2150 nH, ..."
std::string CoreLine(const Core& core);
// The check as text: a title line (`title`, then the winding and the
// conditions), the core, the table of rows and the wire.
std::vector<std::string> CheckText(std::string_view title, const CheckSetup& setup, const std::vector<CheckRow>& rows);

}  // namespace orben
