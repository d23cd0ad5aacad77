// The transformer as an SVG picture: the insertion SWR at the input, with
// and without the capacitor, and below it the loss in dB, both against the
// frequency on a log axis with the amateur bands shaded (the chosen ones
// darker), the weakest core's curves dashed, and each chosen band's figures
// as a point in the colour of its verdict. A self-contained document for a
// browser or rsvg-convert.
#pragma once

#include <string>

#include "report/transformer_report.hpp"

namespace orben {

std::string TransformerPicture(const TransformerReport& report);

}  // namespace orben
