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

// The rows of a screen, each ended by a new line.
std::string RowsOf(const Screen& screen, const std::vector<int>& rows);

// A screen as the German and as the English page show it.
struct ScreenInBoth {
    Screen german;
    Screen english;
};
// Runs the same keys in German and with --lang en, each after its own start
// (the menus' keys differ: "type w" and "type t" open the tools); each
// `screen NAME` line of `keys` whose NAME is in `screens` is kept for both.
std::vector<ScreenInBoth> RunInBoth(Scenario& scenario, const std::string& germanStart,
                                    const std::string& englishStart, const std::string& keys,
                                    const std::vector<std::string>& screens);
// Each English screen has its frames where the German one has them.
void ExpectSameFrames(const std::vector<ScreenInBoth>& screens);

}  // namespace orben::test
