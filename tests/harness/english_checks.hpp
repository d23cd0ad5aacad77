// What the English tests of an area check alike: no German word left in
// its English output, and an English screen laid out as the German one.
#pragma once

#include <string>
#include <vector>

#include "scenario.hpp"

namespace orben::test {

// Those of `words` that stand in the text as whole words (UTF-8).
std::vector<std::string> WordsIn(const std::string& text, const std::vector<std::string>& words);

// The screen's frames and boxes: one string a row, '#' where a cell holds
// a corner, a joint or an upright line of a frame, a box or a button, ' '
// elsewhere. The lines across are left out: a caption stands on them, and
// the corners give their ends.
std::vector<std::string> FrameMask(const Screen& screen);

}  // namespace orben::test
