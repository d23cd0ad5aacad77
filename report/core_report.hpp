// A catalogue core as every output shows it: the JSON object, the lines of
// `orben cores`, the core's line above a check, and its entry in the check
// page's list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/core_catalogue.hpp"
#include "report/forms.hpp"

namespace orben {

// "Ferrit" or "Eisenpulver": the German word, the same in UTF-8 and CP437.
std::string_view CoreKindText(CoreKind kind);

// "61 × 35.55 × 25.4" in the text, "61 x 35.55 x 25.4" on the screen (mm).
std::string SizeText(const Core& core, Form form);

// {"name","material","kind","partNumber","stacked","od","id","height","al","ae","le","ve"}
std::string CoreJson(const Core& core);
// One aligned line per core under a heading line.
std::vector<std::string> CoreListText(const std::vector<const Core*>& cores);
// The core above a check. Text: "Kern FT240-43x2: Ferrit, Material 43, 61 ×
// 35.55 × 25.4 mm, AL 2150 nH, Ae 316 mm², le 145 mm"; screen (CP437):
// "FT240-43x2, Material 43 (Ferrit), 61 x 35.55 x 25.4 mm, AL 2150 nH/N²".
std::string CoreLine(const Core& core, Form form);
// The core's line in the check page's list (CP437): name, size and AL.
std::string CoreListEntry(const Core& core);

}  // namespace orben
