// What the English tests of an area check alike: no German word left in
// its English output.
#pragma once

#include <string>
#include <vector>

namespace orben::test {

// Those of `words` that stand in the text as whole words (UTF-8).
std::vector<std::string> WordsIn(const std::string& text, const std::vector<std::string>& words);

}  // namespace orben::test
