// Menu item 3: the turns to wind on a toroid core for a wanted inductance.
#pragma once

namespace orben {

void CalcToroidWindingCount();

}  // namespace orben
