// What every calculation page shares: asking one prompt of a page's table,
// and drawing a framed result page from its texts.
#pragma once

#include <string_view>

#include "calc/designs.hpp"

namespace orben {

// A cleared page with the title centred on line 2 in colour role 7, ready
// for the prompts.
void DrawCalculationPage(std::string_view title);

// The prompt box with the prompt's texts and limits; returns the accepted
// value. Esc throws CalculationAbort out of here.
double AskParameter(const ParameterPrompt& prompt);

// A fresh page: the heading centred on line 2 in role 7, the frame in
// role 21, and each line at ResultColumn of the frame in the page's order.
void DrawResultPage(const ResultPage& page);

}  // namespace orben
