// Esc in a parameter prompt abandons the calculation: the prompt throws
// this and the main menu loop catches it. It carries no value.
#pragma once

namespace orben {

struct CalculationAbort {};

}  // namespace orben
