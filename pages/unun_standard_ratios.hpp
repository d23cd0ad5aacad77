// Menu item 2: the autotransformer UNUN for the four standard output resistances.
#pragma once

#include "calc/designs.hpp"

namespace orben {

void CalcUnunStandardRatios();
// The result page: the four turn pairs under their fixed headings.
void ShowUnunStandardRatios(const StandardRatioDesign& design);

}  // namespace orben
