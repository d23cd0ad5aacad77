// The page frame every page of the program keeps while it waits for input:
// the outer single-line frame with its marker "[■]" top left and the two
// rulers on rows 4 and 21. Used by the tests that throw many inputs at the
// program and check that nothing draws over it.
#pragma once

#include <string>
#include <vector>

#include "scenario.hpp"

namespace orben::test {

struct FrameFault {
    int column;
    int row;
    char32_t expected;
    char32_t found;
};

// The frame cells that differ from the page frame. The mouse driver's text
// pointer shows the cell under it as "?" (it may rest on the frame), so when
// `pointerMayShow` one "?" on the frame is not a fault.
std::vector<FrameFault> PageFrameFaults(const Screen& screen, bool pointerMayShow);

bool IsBlankScreen(const Screen& screen);

std::string DescribeFaults(const std::vector<FrameFault>& faults);

}  // namespace orben::test
