// Menu item 1: an autotransformer UNUN for a chosen input and output resistance.
#pragma once

#include "calc/designs.hpp"

namespace orben {

// The result page of one design, waiting on the end bar; reads the record only.
void ShowUnunChosenRatio(const AutotransformerDesign& design);

}  // namespace orben
