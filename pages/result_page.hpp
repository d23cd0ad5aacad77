// What every calculation page shares: the flow from the prompts to the
// result, asking one prompt, and drawing a framed result page from its texts.
#pragma once

#include <string_view>

#include "report/calculations.hpp"
#include "report/classic_pages.hpp"

namespace orben {

// A cleared page with the title centred on line 2 in colour role 7, ready
// for the prompts.
void DrawCalculationPage(std::string_view title);

// The prompt box with the prompt's texts and limits; returns the accepted
// value. Esc throws CalculationAbort out of here.
double AskParameter(const ParameterPrompt& prompt);

// A fresh page: the heading centred on line 2 in role 7, the frame in
// role 21, and each line at kResultColumn of the frame in the page's order.
void DrawResultPage(const ResultPage& page);

// A calculation's page: its title, its prompts in order, then its result
// shown by showResult (which waits on the bar it needs). Esc in a prompt
// throws CalculationAbort out of here.
template <class Input, class Design, std::size_t FieldCount>
void RunCalculationPage(const Calculation<Input, Design, FieldCount>& calculation,
                        void (*showResult)(const Design&)) {
    DrawCalculationPage(Tr(calculation.title));
    Input input{};
    for (const auto& field : calculation.fields) input.*field.member = AskParameter(field.prompt.Shown());
    showResult(calculation.design(input));
}

}  // namespace orben
