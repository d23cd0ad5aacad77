// Menu item 2: the autotransformer UNUN for the four standard output resistances.
#pragma once

#include "calc/designs.hpp"

namespace orben {

// The result page, the four turn pairs under their fixed headings, waiting on the end bar.
void ShowUnunStandardRatios(const StandardRatioDesign& design);

}  // namespace orben
