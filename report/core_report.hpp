// A catalogue core as every output shows it: the JSON object, the lines of
// `orben cores`, the core's lines above a check, and its entry in the check
// page's list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/catalogue.hpp"
#include "report/forms.hpp"

namespace orben {

// "Ferrit" or "Eisenpulver" ("ferrite", "iron powder"): the same in UTF-8 and CP437.
std::string_view KindText(MaterialKind kind);
// " × " between the sides of a size in the text, " x " on the screen.
std::string_view SizeTimes(Form form);
// "61 × 35.55 × 25.4 mm" in the text, "61 x 35.55 x 25.4 mm" on the screen.
std::string RingText(const ToroidCore& core, Form form);
// The maker and part: "Fair-Rite 5943003801", a stack "Fair-Rite 2 × 5943003801"
// (screen "2x"), and the maker alone where the part number is the name
// ("Micrometals" for T200-2).
std::string MakerPart(const ToroidCore& core, Form form);
// Who makes the core and which data the figures come from. Text: "Kern
// FT240-43x2: Fair-Rite 2 × 5943003801, Ferrit, Material 43, Revision
// FR-2020-02 (2020-02)"; screen (CP437): "FT240-43x2: Fair-Rite 2x5943003801,
// 43 FR-2020-02".
std::string CoreIdentity(const ToroidCore& core, const MaterialRevision& revision, Form form);
// "AL 2150 nH ±20 %" (text), "AL 2150 nH/N²" (screen, CP437); a computed AL
// says so: "AL 4108 nH ±20 % (berechnet aus µi 1500: der Hersteller nennt
// keinen)", on the screen "AL 4108 nH/N² berechnet".
std::string AlText(const ToroidCore& core, Form form);
// The material's figures the check uses: "Ferrit, µi 800, Bsat 2500 G bei
// 100 °C, Curie 130 °C, Toleranz ±20 %".
std::string MaterialLine(const ToroidCore& core, const MaterialRevision& revision, Form form);
// The size: "61 × 35.55 × 25.4 mm, AL 2150 nH ±20 %, Ae 316 mm², le 145 mm,
// Ve 45600 mm³"; on the screen (CP437) without Ve.
std::string CoreSize(const ToroidCore& core, Form form);
// Why a core cannot be checked, with what is known of it, in one line:
// "FT-240-43 (Amidon, 61 × 35.55 × 12.7 mm, AL 1240 nH ±20 %): " and the
// reason, which says what to do (UTF-8).
std::string UncheckableCoreLine(const ToroidCore& core, const std::string& why);

// {"name","aliases","maker","partNumber","kind","material","revision","revisionDate",
//  "stack","od","id","height","ae","le","ve","al","alComputed","alTolerance","checkable"}
// with the revision the figures come from.
std::string CoreJson(const ToroidCore& core, const MaterialRevision& revision);
// One aligned line per core under a heading line.
std::vector<std::string> CoreListText(const std::vector<const ToroidCore*>& cores);
// The core's line in the check page's list (CP437): name, maker, size and AL.
std::string CoreListEntry(const ToroidCore& core);

}  // namespace orben
