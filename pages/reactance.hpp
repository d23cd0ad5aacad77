// Menu items 4 and 5: a coil's reactance as inductance and back, each
// followed by the same conversion on the nine amateur bands.
#pragma once

#include "calc/designs.hpp"

namespace orben {

// The result box on the list bar, then the band table on the end bar.
void ShowReactanceToInductance(const ReactanceConversion& conversion);
void ShowInductanceToReactance(const InductanceConversion& conversion);

}  // namespace orben
