// Menu item 6: a transmission-line UNUN wound two-, three- or four-fold on one core.
#pragma once

#include "calc/designs.hpp"

namespace orben {

// The result page, with the tap note when the ratio needs it, waiting on the end bar.
void ShowTransmissionLineUnun(const TransmissionLineDesign& design);

}  // namespace orben
