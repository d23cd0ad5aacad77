// Esc in a parameter prompt abandons the calculation: the prompt throws
// this and the page's loop catches it (see base/result.hpp).
#pragma once

#include <exception>

namespace orben {

class CalculationAbort : public std::exception {
public:
    const char* what() const noexcept override { return "calculation abandoned"; }
};

}  // namespace orben
