// Figures held against a text that prints them: each to half a unit of
// the last digit printed.
#pragma once

#include <span>

namespace orben::test {

struct PrintedFigure {
    const char* what;
    double computed;
    const char* printed;  // as printed: "911.4" (± 0.05), "7.425e-4" (± 0.0005e-4), "-3814"
};

// One failure per figure that does not round to its printed text.
void ExpectAsPrinted(std::span<const PrintedFigure> figures);

}  // namespace orben::test
