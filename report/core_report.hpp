// A catalogue core as every output shows it: the JSON object, the lines of
// `orben cores`, the core's line above a check, and its entry in the check
// page's list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/catalogue.hpp"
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

// ---------------------------------------------------------------- the makers' cores

// "Ferrit" or "Eisenpulver".
std::string_view KindText(MaterialKind kind);
// The maker and part: "Fair-Rite 5943003801", a stack "Fair-Rite 2 × 5943003801"
// (screen "2x"), and the maker alone where the part number is the name
// ("Micrometals" for T200-2).
std::string MakerPart(const ToroidCore& core, Form form);
// Who makes the core and which data the figures come from. Text: "Kern
// FT240-43x2: Fair-Rite 2 × 5943003801, Ferrit, Material 43, Revision
// FR-2020-02 (2020-02)"; screen (CP437): "FT240-43x2: Fair-Rite 2x5943003801,
// Ferrit 43 (FR-2020-02)".
std::string CoreIdentity(const ToroidCore& core, const MaterialRevision& revision, Form form);
// "AL 2150 nH ±20 %" (text), "AL 2150 nH/N²" (screen); a computed AL says
// so: "AL 2054 nH ±20 % (berechnet aus µi 1500: der Hersteller nennt
// keinen)", on the screen "AL 2054 nH/N² berechnet".
std::string AlText(const ToroidCore& core, Form form);
// The size: "61 × 35.55 × 25.4 mm, AL 2150 nH ±20 %, Ae 316 mm², le 145 mm,
// Ve 45600 mm³"; on the screen without Ve.
std::string CoreSize(const ToroidCore& core, Form form);

}  // namespace orben
