// The core check as an SVG picture: the winding's |Z|, R_s and X_s (with its
// self-capacitance) from 1 to 60 MHz on a log axis with the 4·R line, the
// bands and the self-resonance, and below it ΔT on each row of the check as
// a bar in the colour of its verdict, with the weakest core's ΔT as a tick.
// A self-contained document for a browser or rsvg-convert.
#pragma once

#include <string>

#include "report/check_report.hpp"

namespace orben {

std::string CheckPicture(const CheckReport& report);

}  // namespace orben
