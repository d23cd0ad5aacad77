// Menu item 3: the turns to wind on a toroid core for a wanted inductance.
#pragma once

#include "calc/designs.hpp"

namespace orben {

// The result box, waiting on the end bar.
void ShowToroidWindingCount(const ToroidDesign& design);

}  // namespace orben
