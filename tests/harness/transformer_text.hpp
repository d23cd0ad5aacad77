// Reading the tables `orben calc transformer` prints, for the tests of the
// command and of the page: a table is its heading line ("Band  f MHz …")
// and the rows under it, each split where two or more blanks stand.
#pragma once

#include <string>
#include <vector>

namespace orben::test {

struct TextTable {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;

    // The cell under the heading in the row whose first cell is `band`;
    // a test failure and "" where either is missing.
    std::string Cell(const std::string& band, const std::string& heading) const;
};

// The words of a line, split at every blank: the page's rows, or a cell.
std::vector<std::string> WordsOf(const std::string& line);
// Every table of the text, in order: the match table, then the power table.
std::vector<TextTable> TablesOf(const std::vector<std::string>& lines);

// A page's row and the text's cells of it, as words that must be the same:
// every figure word for word; of a verdict (the last cell, where
// `lastIsVerdict`), which the screen shortens to its column, the German
// word alone.
struct ShownWords {
    std::vector<std::string> screen;
    std::vector<std::string> text;
};
ShownWords AsShown(const std::string& screenRow, const std::vector<std::string>& textCells, bool lastIsVerdict);

// Whether two printed figures say the same: they lie within half a unit of
// the last digit of each other's ("468" and "468.5", "1.24" and "1.245").
bool SameToTheirDigits(const std::string& a, const std::string& b);

}  // namespace orben::test
