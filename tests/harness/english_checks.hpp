// Checks of the English output against the German: words of German left
// in an English text, and screens whose frames stand elsewhere than the
// German page's.
#pragma once

#include <string>
#include <vector>

#include "scenario.hpp"

namespace orben::test {

// The German words of a short list (words the program writes, such as
// "und", "Windungen", "Kern", "Urteil", "Leistung", "Bänder") that stand in
// the text as whole words, each once.
std::vector<std::string> GermanWordsIn(const std::string& utf8);

// The cells where one screen has a frame's corner, side or joint (or the
// marker "[■]") and the other has not, or another one: "column,row". The
// plain horizontal lines are not compared, as a caption stands in them.
std::vector<std::string> FrameDifferences(const Screen& german, const Screen& english);

}  // namespace orben::test
