// The choke as an SVG picture: R, X and |Z| of its sweep from 1 to 60 MHz
// on a log axis over the shaded bands, with the target R, the
// self-resonance and where R is largest; below it the rejection in the
// common-mode path, and where a drive heats the choke, ΔT on each band as a
// bar in the colour of its verdict. A self-contained document for a browser
// or rsvg-convert.
#pragma once

#include <string>

#include "report/choke_report.hpp"

namespace orben {

std::string ChokePicture(const ChokeReport& report);

}  // namespace orben
