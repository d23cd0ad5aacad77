// The core check as an SVG picture: the winding's |Z|, R_s and X_s from 1 to
// 60 MHz on a log axis with the 4·R line and the bands, and below it ΔT on
// each band as a bar in the colour of its verdict. A self-contained document
// for a browser or rsvg-convert.
#pragma once

#include <string>

#include "report/check_report.hpp"

namespace orben {

std::string CheckPicture(const CheckSetup& setup);

}  // namespace orben
